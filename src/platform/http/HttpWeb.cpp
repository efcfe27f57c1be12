// Web requests in the browser, over its fetch. The browser runs them and
// reports on its own event loop; the answers wait here until Poll hands
// them to their completions, as the desktop's do. Certificates and
// redirects are the browser's: it checks every certificate, and an https
// page may not load anything over plain http.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/http/Http.h"

namespace platform {

struct Http::Transfer {
  HttpHandle handle = 0;
  // Null once the answer came (or never started); the fetch is closed then.
  emscripten_fetch_t* fetch = nullptr;
  bool answered = false;
  std::size_t maxBodyBytes = 0;
  std::string method;
  std::string postBody;  // the browser reads it when the request starts
  // Names and values, then a null, as fetch takes them.
  std::vector<std::string> headerText;
  std::vector<const char*> headerList;
  Completion completion;
  HttpResponse response;
};

Http::Http() = default;

Http::~Http() {
  for (auto& transfer : transfers_)
    if (transfer->fetch) transfer->fetch->userData = nullptr;
}

HttpHandle Http::Start(HttpRequest request, const std::string* postBody, Completion completion) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.handle = nextHandle_++;
  t.completion = std::move(completion);
  t.maxBodyBytes = request.maxBodyBytes;
  t.method = postBody ? "POST" : "GET";
  for (const auto& [name, value] : request.headers) {
    t.headerText.push_back(name);
    t.headerText.push_back(value);
  }
  for (const std::string& text : t.headerText) t.headerList.push_back(text.c_str());
  t.headerList.push_back(nullptr);

  // A fetch in flight cannot be closed safely (the browser's answer would
  // land in freed memory): a cancelled one is left to end and closed then.
  static constexpr auto answered = [](emscripten_fetch_t* fetch, bool success) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (transfer) {
      HttpResponse& response = transfer->response;
      response.code = fetch->status;
      if (success && fetch->numBytes > transfer->maxBodyBytes) {
        response.error = HttpError::DataProcessing;
        response.message = "answer longer than " + std::to_string(transfer->maxBodyBytes) + " bytes";
      } else if (success) {
        response.body.assign(fetch->data, fetch->data + fetch->numBytes);
      } else if (fetch->status >= 400) {
        response.error = HttpError::Protocol;
        response.message = "HTTP status " + std::to_string(fetch->status);
      } else {
        // The browser says no more about a failed connection than that.
        response.code = 0;
        response.error = HttpError::Connection;
        response.message = std::string("no answer (") + fetch->statusText + ")";
      }
      transfer->answered = true;
      transfer->fetch = nullptr;
    }
    emscripten_fetch_close(fetch);
  };

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strncpy(attributes.requestMethod, t.method.c_str(), sizeof attributes.requestMethod - 1);
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.userData = &t;
  attributes.onsuccess = [](emscripten_fetch_t* fetch) { answered(fetch, true); };
  attributes.onerror = [](emscripten_fetch_t* fetch) { answered(fetch, false); };
  attributes.requestHeaders = t.headerList.data();
  if (request.timeoutSeconds > 0)
    attributes.timeoutMSecs = static_cast<unsigned long>(std::max(1.0, request.timeoutSeconds * 1000));
  if (postBody) {
    t.postBody = *postBody;
    attributes.requestData = t.postBody.data();
    attributes.requestDataSize = t.postBody.size();
  }
  emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url.c_str());
  // A request the browser refuses at once may have been answered already.
  if (!t.answered) t.fetch = fetch;
  if (!fetch && !t.answered) {
    // Reported on the next Poll like any other failure, so callers have one path.
    t.answered = true;
    t.response.error = HttpError::Connection;
    t.response.message = "could not start the request";
  }
  transfers_.push_back(std::move(transfer));
  return transfers_.back()->handle;
}

void Http::Cancel(HttpHandle handle) {
  const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [handle](const auto& transfer) { return transfer->handle == handle; });
  if (found == transfers_.end()) return;
  if ((*found)->fetch) (*found)->fetch->userData = nullptr;
  transfers_.erase(found);
}

bool Http::IsPending(HttpHandle handle) const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [handle](const auto& transfer) { return transfer->handle == handle; });
}

void Http::Poll() {
  // One at a time, in order: a completion may start or cancel requests.
  for (std::size_t i = 0; i < transfers_.size();) {
    if (!transfers_[i]->answered) {
      ++i;
      continue;
    }
    Finish(*transfers_[i], 0);
  }
}

// Takes the transfer out of the list, then runs its completion.
void Http::Finish(Transfer& transfer, int) {
  transfer.response.done = true;
  const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [&transfer](const auto& owned) { return owned.get() == &transfer; });
  std::unique_ptr<Transfer> owned = std::move(*found);
  transfers_.erase(found);
  if (owned->completion) owned->completion(owned->response);
}

}  // namespace platform
