#!/usr/bin/env bash
# Inspects the built library. Usage: shared_object.sh <library> <file of declared exports>
set -u
library=$1 declared=$2 failed=0

expect_none() { [ -z "$2" ] || { printf '%s:\n%s\n' "$1" "$(head -n 20 <<<"$2")"; failed=1; }; }
expect_text() { grep -qE "$1" <<<"$2" || { echo "missing: $1"; failed=1; }; }

expect_none "exports that differ from the declared functions" \
  "$(diff <(nm -D --defined-only "$library" | cut -d' ' -f2- | sort) <(sed 's/^/T /' "$declared" | sort))"
expect_none "imports from outside the core library" "$(nm -D --undefined-only -j "$library" |
  grep -vxE 'kpl(Malloc|Malloc_L|Free|AlignPtr|SetFlushToZero|SetDenormAreZeros)|ownGetFeature|__stack_chk_fail(@.*)?')"

dynamic=$(readelf -dW "$library")
expect_text 'SONAME.*\[libkplsj5\.so\.10\]' "$dynamic"
expect_text 'BIND_NOW' "$dynamic"
expect_text 'IBT, SHSTK' "$(readelf -nW "$library")"
expect_none "needed libraries" "$(grep NEEDED <<<"$dynamic" | grep -vE '\[(libkplcore\.so\.10|lib[cm]\.so\.6)\]')"
expect_none "code that runs at load or unload" "$(grep -E '\((PRE)?(INIT|FINI)' <<<"$dynamic")"
expect_none "mutable global state" "$(nm "$library" | grep -E ' [bB] ')"

# Every instruction, behind the name of its function.
code=$(objdump -d --no-show-raw-insn "$library" | awk -F'\t' '
  /^[0-9a-f]+ <.*>:$/ { name = substr($0, index($0, "<") + 1); sub(/>:$/, "", name) }
  NF > 1 { print name, $2 }')

expect_none "stubs and implementations that do not begin with endbr64" "$(comm -23 \
  <(sed 'p; s/^/j5_/' "$declared" | sort) <(awk '!seen[$1]++ && $2 == "endbr64" { print $1 }' <<<"$code" | sort))"

# SSSE3, SSE4 and the bit-manipulation sets by name; everything from AVX on begins with a v.
newer='v[a-z0-9]+|pshufb|palignr|pabs[bwd]|psign[bwd]|ph(add|sub|minpos)[a-z]+|pmaddubsw|pmulhrsw|p?blend[a-z]+|ptest'
newer+='|round[ps][sd]|dpp[sd]|(insert|extract)ps|p(ins|ext)r[bdq]|pmov[sz]x[a-z]+|pm(in|ax)(sb|sd|uw|ud)|pmul(ld|dq)'
newer+='|packusdw|pcmp(eqq|gtq|[ei]str[im])|mpsadbw|movntdqa|crc32[a-z]?|popcnt|lzcnt|movbe|andn|bzhi|(sh[lr]|sar|ror|mul)x'
newer+='|bls(i|r|msk)|bextr|pdep|pext|ad[co]x|aes[a-z]*|pclmul[a-z]*|sha(1|256)[a-z0-9]+|rd(rand|seed)|extrq|insertq'
newer+='|movnts[sd]|k[a-z]+'  # not tzcnt: the disassembler's name for rep bsf, which older processors run as bsf
expect_none "instructions beyond SSE3" "$(grep -E "^[^ ]+ ($newer)( |\$)" <<<"$code" | grep -v qn_destroy_ssx)"

exit $failed
