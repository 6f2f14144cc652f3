#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace brenvale {

/// A new self-signed certificate, good for a day. Its key never leaves memory.
class Certificate {
public:
    /// Throws std::runtime_error if OpenSSL cannot make one.
    explicit Certificate(const std::string& ipAddress);

    X509* x509() const { return x509_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    std::string pem() const;

private:
    void addExtension(int id, const std::string& value) const;

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> x509_;
};

}  // namespace brenvale
