#pragma once

// An HTTPS server on 127.0.0.1 for the tests of downloads, with certificates
// made for the run: a certificate authority of its own and a server
// certificate it signs. A client trusts the server only through that
// authority's PEM (HttpOptions::caBundlePem), exactly as the game's client
// trusts a real host through the system's authorities.

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error(std::string("bad certificate extension ") + value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`, issued by issuer (itself when
// null); extensions and the signature come after.
inline Cert MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, long serial) {
  Cert cert(X509_new());
  X509* c = cert.get();
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
  X509_set_pubkey(c, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer ? issuer : c;
  X509_set_issuer_name(c, X509_get_subject_name(signer));
  return cert;
}

// The authority and the server's key and certificate. The server certificate
// names `hosts` (subjectAltName form, for example "IP:127.0.0.1,DNS:localhost").
struct TestCertificates {
  Key caKey, serverKey;
  Cert ca, server;
  std::string caPem;

  explicit TestCertificates(const std::string& hosts = "IP:127.0.0.1,DNS:localhost") {
    caKey.reset(EVP_EC_gen("P-256"));
    serverKey.reset(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) throw std::runtime_error("cannot make test keys");
    ca = MakeCertificate(caKey.get(), "Brumora test authority", nullptr, 1);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    X509_sign(ca.get(), caKey.get(), EVP_sha256());

    server = MakeCertificate(serverKey.get(), "Brumora test server", ca.get(), 2);
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_subject_alt_name, hosts.c_str());
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid");
    X509_sign(server.get(), caKey.get(), EVP_sha256());

    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, ca.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    caPem.assign(data, size_t(size));
    BIO_free(bio);
  }
};

// Routes are added on server() before Start(); every request runs on its own
// connection, many at once.
class HttpsTestServer {
 public:
  explicit HttpsTestServer(const std::string& hosts = "IP:127.0.0.1,DNS:localhost")
      : certificates_(hosts), server_(certificates_.server.get(), certificates_.serverKey.get()) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server_.set_keep_alive_max_count(1);
  }
  ~HttpsTestServer() { Stop(); }

  httplib::Server& server() { return server_; }
  const std::string& caPem() const { return certificates_.caPem; }

  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Handlers that wait should give up once this is set.
  bool stopping() const { return stopping_; }
  void Stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  std::string Origin(const std::string& host = "127.0.0.1") const {
    return "https://" + host + ":" + std::to_string(port_);
  }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return Origin(host) + path;
  }

 private:
  TestCertificates certificates_;
  httplib::SSLServer server_;
  std::atomic<bool> stopping_ = false;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testsupport
