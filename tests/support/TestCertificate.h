/*
 * Builds a throwaway TLS identity for tests through OpenSSL. Make creates the key, fills in the
 * certificate, adds its extensions through Extend, signs it, and saves both as PEM through Write.
 * One ok flag carries a failure past the remaining steps, so the frees at the end run on every
 * path.
 */
#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made when a test
// runs (an EC P-256 key, valid for a day), written as PEM files: the
// certificate doubles as the CA file a client is told to trust.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <string>

struct TestCertificate {
  std::string certFile, keyFile;

  // False when OpenSSL refused a step.
  static bool Make(const std::string& folder, const std::string& name, TestCertificate& out) {
    out.certFile = folder + "/" + name + ".crt";
    out.keyFile = folder + "/" + name + ".key";
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
      // The version field counts from zero, so 2 means X.509 v3, the version that allows
      // extensions.
      X509_set_version(cert, 2);
      ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
      // Starting 60 seconds in the past keeps a clock that lags slightly from finding the
      // certificate not yet valid.
      X509_gmtime_adj(X509_getm_notBefore(cert), -60);
      X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
      X509_set_pubkey(cert, key);
      X509_NAME* subject = X509_get_subject_name(cert);
      X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                                 -1, 0);
      X509_set_issuer_name(cert, subject);
      // Extensions must go in before X509_sign, because the signature covers them.
      ok = Extend(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
           Extend(cert, NID_basic_constraints, "critical,CA:TRUE") && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    ok = ok && Write(out.certFile, [cert](FILE* f) { return PEM_write_X509(f, cert) == 1; }) &&
         Write(out.keyFile,
               [key](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1; });
    // Both frees accept null, so this also cleans up when only one of the two objects was created.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
  }

 private:
  static bool Extend(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // X509_add_ext stores a copy, so the local extension is still ours to free.
    bool ok = extension && X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return ok;
  }
  template <typename Writer>
  static bool Write(const std::string& path, Writer write) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    bool ok = write(file);
    // fclose runs even after a failed write, and its result counts because buffered bytes may fail
    // only at that point.
    return std::fclose(file) == 0 && ok;
  }
};
