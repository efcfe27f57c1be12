/*
 * Opens libcurl at run time and fills a table of function pointers for the request code to call
 * through. Get runs Load on its first call and gives later callers the same table, or null with
 * the stored error text.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

// The outcome of the one load; a failure is kept too, so it is not tried again.
struct Loaded {
  CurlLibrary library;
  std::string error;
  bool ok = false;
};

Loaded Load() {
  Loaded out;
  SharedLibrary library("libcurl.so.4", "libcurl");
  CurlLibrary& c = out.library;
  library.Bind(c.global_init, "curl_global_init");
  library.Bind(c.global_cleanup, "curl_global_cleanup");
  library.Bind(c.multi_init, "curl_multi_init");
  library.Bind(c.multi_cleanup, "curl_multi_cleanup");
  library.Bind(c.multi_add_handle, "curl_multi_add_handle");
  library.Bind(c.multi_remove_handle, "curl_multi_remove_handle");
  library.Bind(c.multi_perform, "curl_multi_perform");
  library.Bind(c.multi_info_read, "curl_multi_info_read");
  library.Bind(c.easy_init, "curl_easy_init");
  library.Bind(c.easy_cleanup, "curl_easy_cleanup");
  library.Bind(c.easy_setopt, "curl_easy_setopt");
  library.Bind(c.easy_getinfo, "curl_easy_getinfo");
  library.Bind(c.easy_strerror, "curl_easy_strerror");
  library.Bind(c.slist_append, "curl_slist_append");
  library.Bind(c.slist_free_all, "curl_slist_free_all");
  // Taken before the OpenSSL lookups, so failing to find those functions leaves ok as it is;
  // AddExtraCa checks both pointers for null.
  out.ok = library.ok();
  out.error = library.error();
  // Already loaded with curl; opened by name only to find two functions.
  if (void* ssl = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL))
    c.ssl_ctx_get_cert_store = reinterpret_cast<decltype(c.ssl_ctx_get_cert_store)>(dlsym(ssl, "SSL_CTX_get_cert_store"));
  if (void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL))
    c.x509_store_load_file = reinterpret_cast<decltype(c.x509_store_load_file)>(dlsym(crypto, "X509_STORE_load_file"));
  // Kept loaded: curl's TLS libraries clean up at exit, not at unload.
  return out;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  // Initialised once even if threads race here; the table stays at one address, so Http can keep
  // the pointer.
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
