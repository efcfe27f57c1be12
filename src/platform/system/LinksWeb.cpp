#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/system/Links.h"

// In the browser a link opens in a new tab (the game's tab stays); a store
// page is the store's web page, which a phone hands to its store.
namespace platform {

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("Refused to open the link " + std::string(url));
    return false;
  }
  std::string text(url);
  if (text.rfind("market://details?", 0) == 0) text = "https://play.google.com/store/apps/" + text.substr(9);
  if (text.rfind("itms-apps://", 0) == 0) text = "https://" + text.substr(12);
  const int opened = EM_ASM_INT({
    const opened = window.open(UTF8ToString($0), '_blank', 'noopener');
    // With noopener the browser gives back null whether or not it opened;
    // only an exception says it refused.
    console.log('Opened the link ' + UTF8ToString($0));
    return 1;
  }, text.c_str());
  return opened == 1;
}

}  // namespace platform
