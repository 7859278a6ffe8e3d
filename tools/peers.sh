#!/usr/bin/env bash
# The two roads as whole processes beside the open tools, on one 3 x 24 MP JPEG bracket (EV -2, 0, +2):
#   open -> JPEG with the first built-in look   beside  enfuse -o out.jpg BRACKET
#   open -> OpenEXR from the HDR stage          beside  luminance-hdr-cli -e -2,0,2 -s out.exr BRACKET
# Each road is one process of lumivo_bench_road (start with the real main window, open, save, end); each
# command runs RUNS times (default 3) and the fastest run counts, with its CPU seconds. The ratios are
# printed at the end; the goals are JPEG <= 0.25 x enfuse and EXR <= 0.15 x luminance-hdr-cli.
#   tools/peers.sh [RUNS]      (LUMIVO_BUILD=<build folder>, default build/release)
# Missing peers are installed from the distribution's packages (luminance-hdr, enfuse). On a machine
# that other work shares, the wall seconds are noisy: compare runs of one sitting only.
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$(pwd)
RUNS=${1:-3}
BUILD=${LUMIVO_BUILD:-$ROOT/build/release}

need=()
command -v enfuse >/dev/null || need+=(enfuse)
command -v luminance-hdr-cli >/dev/null || need+=(luminance-hdr)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

if [ ! -d "$BUILD" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVO_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" --target lumivo_bench_road lumivo_runtime_layout >/dev/null
ROAD=$BUILD/bench/lumivo_bench_road

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$ROAD" --bracket="$WORK/bracket" 2>/dev/null
BRACKET=("$WORK"/bracket/bracket0.jpg "$WORK"/bracket/bracket1.jpg "$WORK"/bracket/bracket2.jpg)
export QT_QPA_PLATFORM=offscreen

# best NAME OUTPUT COMMAND...: runs the command RUNS times, keeps the fastest wall seconds (and that run's
# CPU seconds) in BEST_<NAME> and CPU_<NAME>; a run that writes no OUTPUT ends the script.
best() {
  local name=$1 output=$2
  shift 2
  local fastest="" cpu="" t
  for _ in $(seq "$RUNS"); do
    rm -f "$output"
    t=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>"$WORK/$name.log"; } 2>&1 | tail -1)
    if [ ! -s "$output" ]; then
      echo "$name wrote no $output:" >&2
      tail -5 "$WORK/$name.log" >&2
      exit 1
    fi
    read -r wall user sys <<<"$t"
    if [ -z "$fastest" ] || awk "BEGIN{exit !($wall < $fastest)}"; then
      fastest=$wall
      cpu=$(awk "BEGIN{print $user + $sys}")
    fi
  done
  printf -v "BEST_$name" '%s' "$fastest"
  printf -v "CPU_$name" '%s' "$cpu"
  printf '%-22s %7.2f s  (%6.2f CPU s)\n' "$name" "$fastest" "$cpu"
}

echo "fastest of $RUNS runs, whole processes, 3 x 24 MP JPEG bracket:"
best lumivo_jpeg "$WORK/road.jpg" "$ROAD" --road=jpeg --out="$WORK/road.jpg" "${BRACKET[@]}"
best enfuse "$WORK/enfuse.jpg" enfuse -o "$WORK/enfuse.jpg" "${BRACKET[@]}"
best lumivo_exr "$WORK/road.exr" "$ROAD" --road=exr --out="$WORK/road.exr" "${BRACKET[@]}"
best luminance_hdr "$WORK/peer.exr" luminance-hdr-cli -e -2,0,2 -s "$WORK/peer.exr" "${BRACKET[@]}"

ratio() { awk "BEGIN{printf \"%.2f\", $1 / $2}"; }
echo "JPEG road / enfuse:            $(ratio "$BEST_lumivo_jpeg" "$BEST_enfuse") x  (goal <= 0.25)"
echo "EXR road / luminance-hdr-cli:  $(ratio "$BEST_lumivo_exr" "$BEST_luminance_hdr") x  (goal <= 0.15)"
echo "in CPU seconds:                $(ratio "$CPU_lumivo_jpeg" "$CPU_enfuse") x and $(ratio "$CPU_lumivo_exr" "$CPU_luminance_hdr") x"
