#pragma once
// A cpp-httplib server on 127.0.0.1 (or another loopback address), plain or TLS, on a free port, run on
// its own thread for one test. Handlers are added before Start. Handlers
// that hold an answer back wait on Released() so the test can end at once.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
  LoopbackServer(const std::string& certFile, const std::string& keyFile)
      : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), secure_(true) {}
  ~LoopbackServer() { Stop(); }

  httplib::Server& server() { return *server_; }

  // False when no port could be had or the server would not run.
  bool Start(const std::string& host = "127.0.0.1") {
    host_ = host;
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port(host_);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
  }
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

  // Waits up to `limit`, until the next Release, or until the server stops.
  void HoldBack(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const int release = releases_;
    ++holding_;
    released_.wait_for(lock, limit, [this, release] { return stopping_ || releases_ != release; });
    --holding_;
  }
  // Answers being held back now.
  int holding() {
    std::lock_guard lock(mutex_);
    return holding_;
  }
  // Lets every answer held back now go.
  void Release() {
    {
      std::lock_guard lock(mutex_);
      ++releases_;
    }
    released_.notify_all();
  }

  int port() const { return port_; }
  // A loopback port nothing listens on: bound, then closed again.
  static int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
  }
  std::string Url(const std::string& path) const {
    return std::string(secure_ ? "https" : "http") + "://" + host_ + ":" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  bool secure_ = false;
  std::string host_ = "127.0.0.1";
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  int releases_ = 0;
  int holding_ = 0;
};
