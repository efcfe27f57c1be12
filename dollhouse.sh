#!/usr/bin/env bash
# Sets up, builds and runs the game on a Debian machine.
#   ./dollhouse.sh play   install what is missing, build, start the game
#   ./dollhouse.sh test   install what is missing, build with sanitizers, run every test
#   ./dollhouse.sh web    build the game for the web into build/web and serve it
#                         on http://127.0.0.1:8080/ (`web build` only builds)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsqlite3-dev nlohmann-json3-dev libzip-dev libcurl4-openssl-dev libssl-dev libzstd-dev
  libsimdjson-dev libstb-dev librsvg2-dev libcpp-httplib-dev libgtest-dev libbenchmark-dev
  fonts-wqy-microhei fonts-dejavu-core fonts-noto-color-emoji libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
  clang libclang-rt-14-dev xvfb xauth
  libespeak-ng-dev espeak-ng-data
  libvorbis-dev fonttools libwebp-dev
)

# The web build: Debian's emscripten, the tools that unpack and generate the
# libraries' sources, and the browser its tests drive.
WEB_PACKAGES=(emscripten dpkg-dev tcl chromium)

# The packages named, or PACKAGES.
install_missing() {
  local missing=() wanted=("$@")
  [ $# -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

cores() { nproc 2>/dev/null || echo 2; }

# A short run of each fuzz target over the readers of outside bytes; nine
# targets at 7 s keep the step near a minute on a 2-core machine.
fuzz_briefly() {
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DDOLLHOUSE_FUZZ=ON -DDOLLHOUSE_TESTS=OFF -DDOLLHOUSE_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzz_seeds fuzz_nrbf_reader fuzz_table_reader fuzz_template_parser \
    fuzz_config_body fuzz_bundle_reader fuzz_stored_values fuzz_house_ads fuzz_backup_archive fuzz_icon_list -j "$(cores)"
  # Doll, room and advert-settings files written by the game's own writers.
  ./build/fuzz/tests/fuzz/fuzz_seeds build/fuzz/seeds
  # target, corpus folder under build/fuzz, seed folders (those missing are skipped)
  local target corpus folders folder
  while read -r target corpus folders; do
    mkdir -p "build/fuzz/$corpus"
    local seeds=()
    for folder in $folders; do [ -d "$folder" ] && seeds+=("$folder"); done
    ./build/fuzz/tests/fuzz/"$target" -max_total_time=7 -print_final_stats=1 "build/fuzz/$corpus" "${seeds[@]}" \
      </dev/null 2>&1 | tail -3
  done <<'RUNS'
fuzz_nrbf_reader corpus-nrbf ../shared/fixtures/nrbf build/fuzz/seeds/saves
fuzz_table_reader corpus-tables content/tables
fuzz_template_parser corpus-templates content/layouts
fuzz_config_body corpus-config tests/fuzz/seeds/config
fuzz_bundle_reader corpus-bundles tests/fuzz/seeds/bundle build/debug/content/thumb build/debug/web-content/thumb
fuzz_stored_values corpus-stored-values tests/fuzz/seeds/stored_values
fuzz_house_ads corpus-house-ads build/fuzz/seeds/house_ads
fuzz_backup_archive corpus-backup tests/fuzz/seeds/backup
fuzz_icon_list corpus-icons tests/fuzz/seeds/icons
RUNS
}

# The site in build/web: the C libraries built once from Debian's sources
# (kept in build/web-libs until their recipe changes), the content the
# desktop build makes, and the game compiled by emscripten.
web_build() {
  local web=("${WEB_PACKAGES[@]}")
  # Debian's npm, unless node came with its own.
  command -v npm >/dev/null || web+=(npm)
  install_missing "${web[@]}"
  cmake --build --preset debug --target content web_content -j "$(cores)"
  DOLLHOUSE_JOBS="$(cores)" web/build-libs.sh build/web-libs
  # emcc's optimiser needs Debian's acorn.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOLLHOUSE_TESTS=OFF -DDOLLHOUSE_BENCH=OFF \
    -DDOLLHOUSE_WEB_LIBS="$PWD/build/web-libs/prefix" -DDOLLHOUSE_WEB_CONTENT="$PWD/build/debug/content" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/build/web-libs/node-runner" >/dev/null
  cmake --build build/web -j "$(cores)"
}

# The browser tests, in headless Chromium driven by puppeteer-core.
web_test() {
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
  node --test --test-concurrency=1 web/test/web.test.mjs web/test/phone.test.mjs
}

case "${1:-}" in
  play)
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(cores)"
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      shots="${PWD}/build/demo-screenshots"
      mkdir -p "$shots"
      echo "No display found: playing the demo script headless; screenshots go to $shots"
      exec ./build/release/dollhouse --headless --data-dir build/demo-data --script demo/demo.script --screenshot-dir "$shots" "$@"
    fi
    exec ./build/release/dollhouse "$@"
    ;;
  test)
    install_missing
    cmake --preset debug >/dev/null
    cmake --build --preset debug -j "$(cores)"
    fuzz_briefly
    # The leak checker skips the system's D-Bus library only (tests/lsan.supp).
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" ctest --preset debug -j "$(cores)"
    web_build
    web_test
    ;;
  web)
    install_missing
    cmake --preset debug >/dev/null
    web_build
    [ "${2:-}" = build ] && exit 0
    exec node web/serve.mjs build/web 8080
    ;;
  *)
    echo "usage: $0 play|test|web [build]" >&2
    exit 2
    ;;
esac
