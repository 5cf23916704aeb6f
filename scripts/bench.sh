#!/usr/bin/env bash
# Runs every benchmark of a build folder; each prints its ratio against its floor and fails
# when the target is missed.
set -uo pipefail
build=${1:-build}
status=0
"$build/bench/bench_chart" --benchmark_display_aggregates_only=true || status=1
"$build/bench/bench_seek" --benchmark_display_aggregates_only=true || status=1
"$build/bench/bench_settings" || status=1
"$build/bench/bench_longview" --benchmark_display_aggregates_only=true || status=1
"$build/bench/bench_startup_ratio" "$build/bench/bench_startup_ondulor" \
  "$build/bench/bench_startup_baseline" 15 || status=1
"$(dirname "$0")/../bench/idle_cpu.sh" "$build/ondulor" || status=1
"$(dirname "$0")/../bench/idle_cpu.sh" "$build/ondulor" 10 reminders || status=1
exit $status
