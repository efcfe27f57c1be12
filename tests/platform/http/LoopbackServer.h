/*
 * Accepts connections on a background thread and hands each to a thread of its own, which parses
 * the request, calls the handler, waits out the reply's delay, writes the answer and closes the
 * socket. The server is listening when the constructor returns, and the destructor ends it.
 * Handlers run outside the lock and may overlap, so state they share needs its own guard. mutex_
 * covers stopping_, which the accept loop and the delayed replies watch.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread per connection,
// one request per connection, answers made by the test's handler. A reply
// may be held back for a while; stopping the server releases it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

struct Request {
  std::string method, path, body;
  std::map<std::string, std::string> headers;  // names in lower case
};

struct Reply {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};

  static Reply Ok(std::string body) { return Status(200, std::move(body)); }
  static Reply Status(int status, std::string body = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }
};

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const Request&)>;

  // The zeroed port lets the system choose a free one, and getsockname reads the choice back for
  // Url. listen comes before the thread starts, so a client may connect at once and waits in the
  // backlog until accepted.
  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 16);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    // The acceptor goes first: once it has ended, connections_ no longer grows and can be walked
    // without a lock. The listener is closed last because the acceptor polls it.
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    close(listener_);
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void AcceptLoop() {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
      }
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms limit bounds how long the loop takes to notice stopping_ when nobody connects.
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Serve(int fd) {
    Request request;
    if (Read(fd, request)) {
      const Reply reply = handler_(request);
      std::unique_lock lock(mutex_);
      // With a delay of 0 this returns at once. The lock is given up before sending, so a slow
      // client does not hold up other replies.
      released_.wait_for(lock, reply.delay, [this] { return stopping_; });
      lock.unlock();
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nContent-Length: " +
                         std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
      for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
      head += "\r\n";
      if (Send(fd, head)) Send(fd, reply.body);
    }
    close(fd);
  }

  static bool Read(int fd, Request& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd;
    // Searching from the start each time finds an end mark that was split between two reads.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      data.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const auto space = first.find(' ');
    request.method = first.substr(0, space);
    // For GET /a HTTP/1.1 the spaces are at 3 and 6, so the path starts at 4 and has 6 - 3 - 1 = 2
    // characters.
    request.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    // head stops before the blank line, so for the last header next is npos and substr takes the
    // rest. A repeated name keeps its last value.
    while (lineEnd != std::string::npos) {
      const std::size_t next = head.find("\r\n", lineEnd + 2);
      const std::string line = head.substr(lineEnd + 2, next - lineEnd - 2);
      const auto colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
      }
      lineEnd = next;
    }
    // The reads above may already have taken in part of the body; the loop below fetches what
    // Content-Length says is missing.
    request.body = data.substr(headEnd + 4);
    const auto length = request.headers.find("content-length");
    const std::size_t wanted = length == request.headers.end() ? 0 : std::stoul(length->second);
    while (request.body.size() < wanted) {
      const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      request.body.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  static bool Send(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error instead of a SIGPIPE that would end the test process.
      const ssize_t put = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) return false;  // the client went away
      sent += static_cast<std::size_t>(put);
    }
    return true;
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor, joined after it
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

}  // namespace httptest
