#!/usr/bin/env bash
# Set-up, a Release build into build-bench/, then every figure of loading,
# stepping and starting measured side by side with its floor, ending with
# their table (figure, floor, ratio, target, met). Arguments go to the
# benchmark runner, e.g. --benchmark_filter=Load.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZT_BENCH=ON >/dev/null
cmake --build "$build" --target rzt_bench rzt_bench_app rzt_bench_bare rzt-workbook-reader
exec "$build/bin/rzt_bench" "$@"
