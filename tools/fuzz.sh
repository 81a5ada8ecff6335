#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ (or
# $RZT_FUZZ_DIR) and runs each for SECONDS (default 60) from its seed corpus:
# the sample sessions and test fixtures (the alias workbook's target needs
# none), and what earlier runs in the same build folder found.
# $RZT_FUZZ_TARGETS names the targets to run (default: all). Extra arguments
# go to libFuzzer (e.g. -fork=3). Exits non-zero on a finding, whose input is
# left in the build folder's findings/.
#   bash tools/fuzz.sh [SECONDS] [LIBFUZZER-ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RZT_FUZZ_DIR:-$root/build-fuzz}
targets=${RZT_FUZZ_TARGETS:-session_fuzzer aliases_fuzzer}
seconds=${1:-60}
shift || true
bash "$root/tools/setup.sh"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

# Seeds of each target: fixtures by file pattern, copied beside the corpus
# that the runs grow.
seed() {
  local target=$1
  shift
  mkdir -p "$build/seeds/$target" "$build/corpus/$target"
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$build/seeds/$target/"
  done
  return 0
}
seed session_fuzzer "$root"/samples/*.txt "$root"/tests/sessions/* "$root"/tests/golden/files/*
seed aliases_fuzzer

mkdir -p "$build/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
[ -x /usr/bin/llvm-symbolizer-14 ] && export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
for target in $targets; do
  echo "== $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$@" \
    "$build/corpus/$target" "$build/seeds/$target"
done
