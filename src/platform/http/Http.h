#pragma once
// Web requests (GET and POST) over libcurl's multi interface (in a browser,
// over its fetch: HttpWeb.cpp). Nothing runs in the background: Poll(),
// called once per frame, moves the transfers on and calls the completion of
// each finished request, on the caller's thread.
// TLS certificates are always checked. On the desktop a GET follows a few
// redirects, each to an address the service rule allows (never from https
// to plain http); a POST follows none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How a request failed: it reached no server (also a time-out or a bad
// certificate), the server answered with an error status, or the answer
// could not be taken (too large, bad encoding).
enum class HttpError { None, Connection, Protocol, DataProcessing };

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // Whole request, connecting included; 0 waits for ever.
  double timeoutSeconds = 0;
  // A longer answer fails with DataProcessing rather than filling memory.
  std::size_t maxBodyBytes = 64u << 20;
  // A PEM file of certificates trusted on top of the system's, for tests
  // against a loopback server; empty for every real request.
  std::string extraCaFile;
};

struct HttpResponse {
  bool done = false;  // the request ran to its end, well or not
  long code = 0;      // the HTTP status; 0 when no answer came
  std::vector<std::uint8_t> body;
  HttpError error = HttpError::None;
  std::string message;  // why it failed, for the log

  bool ok() const { return done && error == HttpError::None; }
};

using HttpHandle = std::uint64_t;

struct CurlLibrary;

class Http {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  Http();
  // Requests still in flight are dropped without their completions.
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  HttpHandle Get(HttpRequest request, Completion completion);
  HttpHandle Post(HttpRequest request, std::string body, Completion completion);
  // The request stops and its completion is never called.
  void Cancel(HttpHandle handle);
  bool IsPending(HttpHandle handle) const;
  std::size_t pendingCount() const { return transfers_.size(); }

  void Poll();

 private:
  struct Transfer;
  HttpHandle Start(HttpRequest request, const std::string* postBody, Completion completion);
  void Finish(Transfer& transfer, int result);
  bool FollowRedirect(Transfer& transfer);
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

  // Loads libcurl and its multi handle at the first request; false when it cannot.
  bool StartCurl();

  const CurlLibrary* curl_ = nullptr;
  bool triedCurl_ = false;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
  HttpHandle nextHandle_ = 1;
};

}  // namespace platform
