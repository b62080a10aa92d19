#!/usr/bin/env bash
# Every public header compiles on its own, as C99 and as C++11, and kpls.h includes each of the others once.
set -euo pipefail
cc=$1 cxx=$2
cd "$3"

strict=(-pedantic -Wall -Wextra -Werror -fsyntax-only -I.)
for header in $(find kpl -name '*.h'); do
  "$cc" -std=c99 "${strict[@]}" -x c - <<<"#include <$header>"
  "$cxx" -std=c++11 "${strict[@]}" -x c++ - <<<"#include <$header>"
done

diff <(sed -n 's/^#include <\(.*\)>$/\1/p' kpl/kpls.h | sort) <(find kpl -name '*.h' ! -name kpls.h | sort)
