# The libraries of the web build: the ones web/build-libs.sh built from
# Debian's sources into DOLLHOUSE_WEB_LIBS, under the target names the
# desktop build gets from pkg-config and CMake packages.
set(DOLLHOUSE_WEB_LIBS "" CACHE PATH "Prefix the web libraries were installed into")
if(NOT EXISTS "${DOLLHOUSE_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${DOLLHOUSE_WEB_LIBS}': build them with web/build-libs.sh")
endif()

function(dollhouse_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files ${DOLLHOUSE_WEB_LIBS}/lib/lib${name}.a)
  endforeach()
  target_link_libraries(${target} INTERFACE ${files})
  target_include_directories(${target} SYSTEM INTERFACE ${DOLLHOUSE_WEB_LIBS}/include)
endfunction()

dollhouse_web_library(PkgConfig::SDL2 SDL2)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${DOLLHOUSE_WEB_LIBS}/include/SDL2)
dollhouse_web_library(PkgConfig::SDL2_IMAGE SDL2_image)
dollhouse_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype)
dollhouse_web_library(PkgConfig::SQLITE3 sqlite3)
dollhouse_web_library(PkgConfig::LIBZIP zip z)
dollhouse_web_library(PkgConfig::ZSTD zstd)
# The page only decodes WebP: the decoder alone.
dollhouse_web_library(PkgConfig::WEBP webpdecoder)
dollhouse_web_library(simdjson::simdjson simdjson)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DOLLHOUSE_WEB_LIBS}/include)
# One thread: the browser's main thread.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Exceptions the way WebAssembly does them natively.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
