// A bare scene has no fonts, so texts never measure; this stands in for the
// font cache, whose real code would pull in SDL_ttf and the file layer.
#include "platform/text/FontCache.h"

namespace platform {

Vec2 FontCache::Measure(const std::string&, int, int) { __builtin_trap(); }

}  // namespace platform
