// The two kinds of request, the same over either back end (Http.cpp on the
// desktop, HttpWeb.cpp in a browser).
#include "platform/http/Http.h"

namespace platform {

HttpHandle Http::Get(HttpRequest request, Completion completion) {
  return Start(std::move(request), nullptr, std::move(completion));
}

HttpHandle Http::Post(HttpRequest request, std::string body, Completion completion) {
  return Start(std::move(request), &body, std::move(completion));
}

}  // namespace platform
