// Entry point of every unit-test binary: headless video and audio, and
// llvmpipe held to two threads, unless the caller chose otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

// The leak checker's tracking of dynamic thread-local storage crashes at exit
// once Mesa's GL driver is loaded; not tracking it loses nothing we check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
