#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   tools/lumivo.sh run [--vantrel] [files]  install what is missing, build, open the program's window
#                          (HDR Lumivo; --vantrel: HDR Lumivo Vantrel) with the files as its command line
#   tools/lumivo.sh test   install what is missing, build, run every test (plus the sanitizer build)
#   tools/lumivo.sh bench  install what is missing, build, run the benchmarks
#   tools/lumivo.sh fuzz [seconds]  install what is missing, build the fuzz harnesses with clang and run
#                          each for that long (default 600), at most four at a time
set -euo pipefail

CALLER=$(pwd)
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools
  # Qt's own texts (file dialogs, message-box buttons, key names) in the program's language
  qt6-translations-l10n
  libfreeimage-dev zlib1g-dev
  # brackets are decoded and results encoded with the image library's own JPEG codec
  libjpeg62-turbo-dev
  # the per-user file-type registration updates the MIME and desktop databases
  shared-mime-info desktop-file-utils
  libtiff-dev libimage-exiftool-perl libopenexr-dev
  # the ICC profiles that name the colour space of the results
  liblcms2-dev
  opencl-headers ocl-icd-opencl-dev pocl-opencl-icd
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the preset test runs the generator of the built-in looks (tools/presets/make_presets.py)
  python3
  # the movie export's test plays its movie with a standard player's probe
  ffmpeg
  # the decoder and loader tests run once more with another allocator in the program
  libjemalloc2
  # the fonts most desktops carry: "Arial" resolves to one of their faces, as captions meet it
  fonts-urw-base35
  # the sans face the interface is drawn in where no desktop chooses another; the controls of a fixed
  # size are measured against it
  fonts-dejavu-core
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() { # build-dir, extra cmake args...
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVO_WERROR=ON "$@" >/dev/null
}

configure_and_build() { # build-dir, extra cmake args...
  configure "$@"
  cmake --build "$1" -j "$JOBS"
}

# What the window needs: both programs, the OpenCL probe and their data folders (textures, translation
# catalogues, help documents, settings and images); no tests, no benchmarks.
RUN_TARGETS=(lumivo lumivo-vantrel clarvet lumivo_runtime_layout lumivo_textures lumivo_frame_lrelease lumivo_help)

cmd_run() { # [--vantrel] [image files...]
  local exe=$ROOT/build/release/app/lumivo
  if [ "${1:-}" = "--vantrel" ]; then
    exe=$ROOT/build/release/app/lumivo-vantrel
    shift
  fi
  # Without a display the window cannot open: say so before minutes of building.
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: install xvfb and run it as  xvfb-run -a tools/lumivo.sh run $*" >&2
    exit 1
  fi
  install_missing
  configure build/release
  cmake --build build/release -j "$JOBS" --target "${RUN_TARGETS[@]}"
  # The files are named relative to the folder the caller stands in, not to the source tree.
  cd "$CALLER"
  "$exe" "$@"
}

cmd_test() {
  install_missing
  configure_and_build build/ci
  (cd build/ci && ctest --output-on-failure -j "$JOBS" --timeout 600)
  # The decoder and loader tests once more with jemalloc as the program's allocator: the program takes
  # the helper's pictures through the image library's own allocations, whatever allocator is underneath.
  local jemalloc
  jemalloc=$( (/sbin/ldconfig -p 2>/dev/null || true) |
    awk '$1 == "libjemalloc.so.2" && /x86-64/ && !found { found = $NF } END { print found }')
  [ -n "$jemalloc" ] || jemalloc=$(dpkg -L libjemalloc2 2>/dev/null | grep -m1 '/libjemalloc\.so\.2$' || true)
  if [ -z "$jemalloc" ]; then
    echo "libjemalloc.so.2 not found: the decoder tests cannot run under another allocator" >&2
    return 1
  fi
  (cd build/ci && LD_PRELOAD=$jemalloc ctest --output-on-failure -j "$JOBS" --timeout 600 -L model \
    -R 'DecoderWire|DecodeApart|ImageLoader')
  # The calculation core once more under AddressSanitizer and UndefinedBehaviorSanitizer.
  cmake -S "$ROOT" -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMIVO_SANITIZE=ON \
    -DLUMIVO_BUILD_APP=OFF -DLUMIVO_BUILD_BENCH=OFF >/dev/null
  cmake --build build/asan -j "$JOBS" --target lumivo_calc_tests lumivo_model_tests
  (cd build/asan && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$JOBS" --timeout 900 -L 'calc|model')
}

# The harnesses of tests/fuzz: libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, which need
# clang. Each starts from the files tests/fuzz/fuzz_seeds.cpp makes and keeps what it finds in
# build/fuzz/corpus/<harness>; a crash is written to build/fuzz/crashes/<harness>/ and named at the end.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

cmd_fuzz() { # [seconds]
  local seconds=${1:-600}
  PACKAGES+=("${FUZZ_PACKAGES[@]}")
  install_missing
  CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMIVO_FUZZ=ON -DLUMIVO_BUILD_APP=OFF -DLUMIVO_BUILD_TESTS=OFF -DLUMIVO_BUILD_BENCH=OFF >/dev/null
  cmake --build build/fuzz -j "$JOBS" --target lumivo_fuzz_harnesses lumivo_fuzz_seeds
  local seeds=build/fuzz/seeds
  rm -rf "$seeds"
  build/fuzz/tests/fuzz/lumivo_fuzz_seeds "$seeds" "$ROOT/resources/settings"
  local harnesses=() running=0 failed=0
  for h in build/fuzz/tests/fuzz/lumivo_fuzz_*; do
    [ "$(basename "$h")" = lumivo_fuzz_seeds ] || harnesses+=("$h")
  done
  for h in "${harnesses[@]}"; do
    local name=${h##*/lumivo_fuzz_}
    mkdir -p "build/fuzz/corpus/$name" "build/fuzz/crashes/$name" "$seeds/$name"
    ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -artifact_prefix="build/fuzz/crashes/$name/" "build/fuzz/corpus/$name" "$seeds/$name" \
      >"build/fuzz/$name.log" 2>&1 &
    running=$((running + 1))
    if [ "$running" -ge 4 ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  for h in "${harnesses[@]}"; do
    local name=${h##*/lumivo_fuzz_}
    local found
    found=$(find "build/fuzz/crashes/$name" -type f | wc -l)
    echo "$name: $(grep -o 'Done [0-9]* runs' "build/fuzz/$name.log" | tail -1), $found finding(s)"
    [ "$found" -eq 0 ] || failed=1
  done
  return $failed
}

cmd_bench() {
  install_missing
  configure_and_build build/release
  for b in build/release/bench/lumivo_bench_*; do
    [ -x "$b" ] && "$b"
  done
}

case "${1:-}" in
  run) shift; cmd_run "$@" ;;
  test) cmd_test ;;
  bench) cmd_bench ;;
  fuzz) shift; cmd_fuzz "$@" ;;
  *)
    echo "usage: $0 run|test|bench|fuzz [seconds]" >&2
    exit 2
    ;;
esac
