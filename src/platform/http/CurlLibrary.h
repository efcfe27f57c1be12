#pragma once
// libcurl, loaded at the first web request rather than linked: with its TLS,
// Kerberos and LDAP libraries it is two dozen shared libraries that starting
// the game does not need.
#include <curl/curl.h>
#include <openssl/types.h>

#include <string>

namespace platform {

struct CurlLibrary {
  // Loaded once per process and kept; null (with the reason) when it cannot be.
  static const CurlLibrary* Get(std::string& error);

  CURLcode (*global_init)(long flags) = nullptr;
  void (*global_cleanup)() = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM* multi, int* queued) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL* easy) = nullptr;
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
  void (*slist_free_all)(curl_slist* list) = nullptr;
  // From curl's OpenSSL, for an extra certificate file; null when curl was
  // built with another TLS library.
  X509_STORE* (*ssl_ctx_get_cert_store)(const SSL_CTX* context) = nullptr;
  int (*x509_store_load_file)(X509_STORE* store, const char* file) = nullptr;
};

}  // namespace platform
