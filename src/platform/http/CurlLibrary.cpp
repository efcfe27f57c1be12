/*
 * Opens libcurl by its shared-library name and fills a table of function pointers that the web
 * code calls through. The work happens once, inside a function-local static, and its outcome, good
 * or bad, is what each later call gets. The table is handed out only when every curl function was
 * found; the two OpenSSL functions may be null.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform {

namespace {

// Result of the single load attempt. The library member may be partly filled when ok is false, so
// Get hands out its address only after checking ok.
struct Loaded {
  CurlLibrary library;
  std::string error;
  bool ok = false;
};

Loaded Load() {
  Loaded out;
  // RTLD_NOW resolves symbols here, so a broken dependency fails at this call instead of in the
  // middle of a request.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load libcurl: ") + (why ? why : "unknown error");
    return out;
  }
  CurlLibrary& c = out.library;
  bool all = true;
  // The pointer type comes from the table's field, so the declaration in the header must match
  // curl's real signature; the cast hides a mismatch. One missing name turns all false for good,
  // though the remaining names are still looked up.
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    all = all && function;
  };
  bind(c.global_init, "curl_global_init");
  bind(c.global_cleanup, "curl_global_cleanup");
  bind(c.multi_init, "curl_multi_init");
  bind(c.multi_cleanup, "curl_multi_cleanup");
  bind(c.multi_add_handle, "curl_multi_add_handle");
  bind(c.multi_remove_handle, "curl_multi_remove_handle");
  bind(c.multi_perform, "curl_multi_perform");
  bind(c.multi_info_read, "curl_multi_info_read");
  bind(c.easy_init, "curl_easy_init");
  bind(c.easy_cleanup, "curl_easy_cleanup");
  bind(c.easy_setopt, "curl_easy_setopt");
  bind(c.easy_getinfo, "curl_easy_getinfo");
  bind(c.easy_strerror, "curl_easy_strerror");
  bind(c.slist_append, "curl_slist_append");
  bind(c.slist_free_all, "curl_slist_free_all");
  out.ok = all;
  if (!all) out.error = "libcurl lacks a function the game needs";
  // Already loaded with curl; opened by name only to find two functions.
  if (void* ssl = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL))
    c.ssl_ctx_get_cert_store = reinterpret_cast<decltype(c.ssl_ctx_get_cert_store)>(dlsym(ssl, "SSL_CTX_get_cert_store"));
  // Neither OpenSSL lookup affects ok: without them ordinary requests still work, and AddExtraCa
  // is what reports the lack.
  if (void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL))
    c.x509_store_load_file = reinterpret_cast<decltype(c.x509_store_load_file)>(dlsym(crypto, "X509_STORE_load_file"));
  // Kept loaded: curl's TLS libraries clean up at exit, not at unload.
  return out;
}

}  // namespace

// Overwrites error on each call, with an empty string after a successful load. A failed load is
// not tried again in this process.
const CurlLibrary* CurlLibrary::Get(std::string& error) {
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
