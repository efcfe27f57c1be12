// The one translation unit that compiles stb_image_write (the app icons' PNGs).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
