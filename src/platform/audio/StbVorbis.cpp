// The one translation unit that compiles stb_vorbis (the music's decoder).
#include "stb_vorbis.h"
