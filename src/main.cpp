#include "platform/Engine.h"

int main(int argc, char** argv) {
  platform::Engine engine({});
  engine.RunFrame();
  return 0;
}
