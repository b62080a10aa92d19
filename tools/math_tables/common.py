"""Rounding multi-precision numbers, and printing them as C++ tables."""

from mpmath import mp, mpf

mp.prec = 400

FLOAT, DOUBLE = 24, 53


def to_multiple(x, exponent, rounding=mp.nint):
    """x rounded to a multiple of 2^exponent."""
    return mp.ldexp(rounding(mp.ldexp(x, -exponent)), exponent)


def nearest(x, bits=DOUBLE):
    """x rounded to so many significant bits."""
    return to_multiple(x, mp.frexp(x)[1] - bits)


def truncated(x, bits=DOUBLE):
    """x cut to so many significant bits."""
    return mp.sign(x) * to_multiple(abs(x), mp.frexp(x)[1] - bits, mp.floor)


def head_tail(x, bits=DOUBLE):
    """x rounded to so many bits, and the rest."""
    return nearest(x, bits), x - nearest(x, bits)


def literal(value, bits=DOUBLE):
    """The initialiser of an integer, of a real number rounded to float or double, or of a row of them."""
    if isinstance(value, (tuple, list)):
        return "{" + ", ".join(literal(item, bits) for item in value) + "}"
    if isinstance(value, int):
        return hex(value)
    if value == 0:
        return "0"
    significand, exponent = float(nearest(mpf(value), bits)).hex().split("p")
    return f"{significand.rstrip('0').rstrip('.')}p{int(exponent)}{'f' if bits == FLOAT else ''}"


def table(comment, element_type, name, rows, bits=DOUBLE):
    """The definition of an array."""
    entries = [literal(row, bits) for row in rows]
    lines = [f"/// {line}" for line in comment.splitlines()]
    lines.append(f"alignas(16) inline constexpr {element_type} {name}[{len(entries)}] = {{")
    per_line = max(1, 117 // (max(map(len, entries)) + 2))
    lines += ["    " + ", ".join(entries[i : i + per_line]) + "," for i in range(0, len(entries), per_line)]
    return "\n".join(lines + ["};"])
