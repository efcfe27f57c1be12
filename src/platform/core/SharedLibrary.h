#pragma once
// A system library opened by name at first use, its functions bound one by
// one. It stays loaded for the life of the process: the libraries opened
// this way clean up at exit, not at unload.
#include <dlfcn.h>

#include <string>

namespace platform {

class SharedLibrary {
 public:
  // `what` names the library in the error ("libcurl").
  SharedLibrary(const char* file, const char* what) : what_(what), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_) return;
    const char* why = dlerror();
    error_ = "cannot load " + what_ + ": " + (why ? why : "unknown error");
  }

  // Binds `function` to `name`; a missing one fails the whole library.
  template <class Function>
  void Bind(Function& function, const char* name) {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (!function && error_.empty()) error_ = what_ + " lacks a function the game needs";
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string what_;
  void* handle_;
  std::string error_;
};

}  // namespace platform
