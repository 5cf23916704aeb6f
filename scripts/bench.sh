#!/usr/bin/env bash
# Runs every benchmark of a build folder; each prints its ratio against its floor and fails
# when the target is missed.
set -euo pipefail
build=${1:-build}
status=0
"$build/bench/bench_chart" --benchmark_display_aggregates_only=true || status=1
exit $status
