#!/usr/bin/env python3
"""Writes the constant tables of src/math/tables/. Needs mpmath.

    generate.py [NAME...]

Each module NAME.py beside this file becomes the header NAME.h: its docstring the opening comment, and the
definitions that its function tables() yields the contents. HEADER, if it has one, declares the types of the rows.
"""

import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "src" / "math" / "tables"


def write_header(name):
    module = importlib.import_module(name)
    comment = module.__doc__.strip().splitlines() + [f"Written by tools/math_tables/generate.py from {name}.py."]
    sections = [
        "".join(f"// {line}\n" for line in comment) + "#pragma once",
        f'#include "{getattr(module, "HEADER", "math/double_double.h")}"',
        "namespace kpl::math {",
        *module.tables(),
        "}  // namespace kpl::math\n",
    ]
    (OUTPUT / f"{name}.h").write_text("\n\n".join(sections))


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    for name in sys.argv[1:] or sorted({path.stem for path in HERE.glob("*.py")} - {"generate", "common"}):
        write_header(name)
