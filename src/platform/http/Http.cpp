#include "platform/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/http/CurlLibrary.h"
#include "platform/http/ServiceUrl.h"

namespace platform {

struct Http::Transfer {
  HttpHandle handle = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;  // libcurl reads it in place until the end
  std::size_t maxBodyBytes = 0;
  std::string extraCaFile;  // read by the TLS set-up callback
  bool tooLarge = false;
  bool isPost = false;
  int redirects = 0;
  std::string refusal;  // why a redirect was not followed
  Completion completion;
  HttpResponse response;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // Only a loaded libcurl hands out handles.
    std::string ignored;
    if (const CurlLibrary* curl = CurlLibrary::Get(ignored)) {
      // The easy handle goes first because it still refers to the header list, which libcurl does
      // not copy.
      if (easy) curl->easy_cleanup(easy);
      if (headers) curl->slist_free_all(headers);
    }
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// No service of the game moves more than a step or two.
constexpr int kMaxRedirects = 4;

bool IsRedirect(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

bool IsHttps(const std::string& url) {
  return url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// libcurl has loaded the system's certificates into the context by now; the
// extra file adds to them.
CURLcode AddExtraCa(CURL*, void* sslContext, void* file) {
  // Any result but CURLE_OK makes the connection fail, so a certificate file that cannot be added
  // ends the request instead of being ignored.
  std::string ignored;
  const CurlLibrary* curl = CurlLibrary::Get(ignored);
  if (!curl || !curl->ssl_ctx_get_cert_store || !curl->x509_store_load_file) return CURLE_SSL_CACERT_BADFILE;
  X509_STORE* store = curl->ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  return curl->x509_store_load_file(store, static_cast<const std::string*>(file)->c_str()) == 1
             ? CURLE_OK
             : CURLE_SSL_CACERT_BADFILE;
}

// The HTTP status counts only when libcurl itself succeeded: a finished 404 is Protocol, but a
// time-out after a 200 status line is Connection.
HttpError Classify(CURLcode result, long code) {
  switch (result) {
    case CURLE_OK:
      return code >= 400 ? HttpError::Protocol : HttpError::None;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::DataProcessing;
    default:
      return HttpError::Connection;
  }
}

}  // namespace

std::size_t Http::Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  auto& body = transfer.response.body;
  // The limit is inclusive. With a limit of 100 and 60 bytes held, a chunk of 40 is taken and one
  // of 41 stops the transfer. The flag lets Finish give the real reason instead of libcurl's
  // general write error.
  if (body.size() + bytes > transfer.maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // stops the transfer with CURLE_WRITE_ERROR
  }
  body.insert(body.end(), data, data + bytes);
  return bytes;
}

Http::Http() = default;

Http::~Http() {
  // Teardown order matters: detach the easy handles, destroy the transfers, then the multi handle,
  // and libcurl's global state last.
  if (curl_ && multi_)
    for (auto& transfer : transfers_)
      if (transfer->easy) curl_->multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  if (!curl_) return;
  if (multi_) curl_->multi_cleanup(Multi(multi_));
  curl_->global_cleanup();
}

bool Http::StartCurl() {
  // A failed start is remembered too, so it is logged once and later requests fail without another
  // attempt.
  if (triedCurl_) return multi_ != nullptr;
  triedCurl_ = true;
  std::string why;
  curl_ = CurlLibrary::Get(why);
  if (!curl_) {
    Log::Error("Web requests are not available: " + why);
    return false;
  }
  curl_->global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_->multi_init();
  if (!multi_) Log::Error("Web requests are not available: curl_multi_init failed");
  return multi_ != nullptr;
}

HttpHandle Http::Start(HttpRequest request, const std::string* postBody, Completion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->handle = nextHandle_++;
  transfer->completion = std::move(completion);
  transfer->maxBodyBytes = request.maxBodyBytes;
  transfer->easy = StartCurl() ? curl_->easy_init() : nullptr;
  CURL* easy = transfer->easy;
  if (!easy) {
    // Reported on the next Poll like any other failure, so callers have one path.
    transfer->response.message = "could not start the request";
    transfers_.push_back(std::move(transfer));
    return transfers_.back()->handle;
  }
  curl_->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one hop at a time, so each hop is checked (FollowRedirect).
  curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (!request.extraCaFile.empty()) {
    transfer->extraCaFile = request.extraCaFile;
    curl_->easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraCa);
    curl_->easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &transfer->extraCaFile);
  }
  if (request.timeoutSeconds > 0)
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  for (const auto& [name, value] : request.headers)
    transfer->headers = curl_->slist_append(transfer->headers, (name + ": " + value).c_str());
  if (transfer->headers) curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (postBody) {
    transfer->isPost = true;
    transfer->postBody = *postBody;
    curl_->easy_setopt(easy, CURLOPT_POST, 1L);
    curl_->easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.data());
    curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
  }
  if (curl_->multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    curl_->easy_cleanup(easy);
    transfer->easy = nullptr;
    transfer->response.message = "could not start the request";
  }
  transfers_.push_back(std::move(transfer));
  return transfers_.back()->handle;
}

void Http::Cancel(HttpHandle handle) {
  const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [handle](const auto& transfer) { return transfer->handle == handle; });
  // Unknown and already finished handles are ignored, including a request's own handle inside its
  // completion.
  if (found == transfers_.end()) return;
  if ((*found)->easy) curl_->multi_remove_handle(Multi(multi_), (*found)->easy);
  transfers_.erase(found);
}

bool Http::IsPending(HttpHandle handle) const {
  return std::any_of(transfers_.begin(), transfers_.end(),
                     [handle](const auto& transfer) { return transfer->handle == handle; });
}

void Http::Poll() {
  if (transfers_.empty()) return;
  // Requests that never reached libcurl fail here, in order, like the rest.
  for (std::size_t i = 0; i < transfers_.size();) {
    if (transfers_[i]->easy) {
      ++i;
      continue;
    }
    Finish(*transfers_[i], CURLE_FAILED_INIT);
  }
  if (transfers_.empty()) return;
  int running = 0;
  curl_->multi_perform(Multi(multi_), &running);
  int queued = 0;
  // One message at a time: a completion may start or cancel requests, and
  // cancelling removes that request's message too.
  while (CURLMsg* message = curl_->multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const CURLcode result = message->data.result;
    curl_->multi_remove_handle(Multi(multi_), transfer->easy);
    if (result == CURLE_OK && FollowRedirect(*transfer)) continue;
    Finish(*transfer, result);
  }
}

// Every hop must pass the rule the first address passed: a redirect may not
// lead to an address the game would refuse, nor from https to plain http.
// A POST is never sent again, to whatever host: its body is the player's
// events. True when the transfer goes on at the next address.
bool Http::FollowRedirect(Transfer& transfer) {
  long code = 0;
  curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
  char* location = nullptr;
  curl_->easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
  if (!IsRedirect(code) || !location) return false;
  char* from = nullptr;
  curl_->easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &from);
  const std::string next = location;
  if (transfer.isPost)
    transfer.refusal = "a POST is not sent again after a redirect to " + next;
  else if (transfer.redirects >= kMaxRedirects)
    transfer.refusal = "more than " + std::to_string(kMaxRedirects) + " redirects";
  else if (!IsAllowedServiceUrl(next) || (from && IsHttps(from) && !IsHttps(next)))
    transfer.refusal = "redirect to a refused address " + next;
  if (!transfer.refusal.empty()) {
    Log::Warn("Web request to " + std::string(from ? from : "?") + ": " + transfer.refusal);
    return false;
  }
  ++transfer.redirects;
  transfer.response.body.clear();
  curl_->easy_setopt(transfer.easy, CURLOPT_URL, next.c_str());
  if (curl_->multi_add_handle(Multi(multi_), transfer.easy) == CURLM_OK) return true;
  transfer.refusal = "could not follow the redirect";
  return false;
}

// Takes the transfer out of the list, then runs its completion.
void Http::Finish(Transfer& transfer, int result) {
  const auto code = static_cast<CURLcode>(result);
  HttpResponse& response = transfer.response;
  if (transfer.easy) curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.code);
  response.done = true;
  response.error = transfer.refusal.empty() ? Classify(code, response.code) : HttpError::Connection;
  if (!transfer.refusal.empty())
    response.message = transfer.refusal;
  else if (transfer.tooLarge)
    response.message = "answer longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  else if (code != CURLE_OK && response.message.empty())
    response.message = transfer.errorText[0] ? transfer.errorText : curl_->easy_strerror(code);
  else if (response.error == HttpError::Protocol)
    response.message = "HTTP status " + std::to_string(response.code);

  const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                  [&transfer](const auto& owned) { return owned.get() == &transfer; });
  std::unique_ptr<Transfer> owned = std::move(*found);
  transfers_.erase(found);
  if (owned->completion) owned->completion(owned->response);
}

}  // namespace platform
