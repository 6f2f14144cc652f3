#include "tools/stand-in-server/Certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace brenvale {
namespace {

constexpr long kMinute = 60;
constexpr long kDay = kMinute * 60 * 24;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

}  // namespace

Certificate::Certificate(const std::string& ipAddress)
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), x509_(X509_new(), X509_free) {
    check(key_ && x509_);
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509()), -kMinute);
    X509_gmtime_adj(X509_getm_notAfter(x509()), kDay);
    X509_NAME* name = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Brenvale stand-in"), -1, -1, 0);
    check(X509_set_issuer_name(x509(), name) == 1 && X509_set_pubkey(x509(), key()) == 1);
    addExtension(NID_subject_alt_name, "IP:" + ipAddress);
    check(X509_sign(x509(), key(), EVP_sha256()) > 0);
}

void Certificate::addExtension(int id, const std::string& value) const {
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    check(extension && X509_add_ext(x509(), extension.get(), -1) == 1);
}

std::string Certificate::pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    check(memory && PEM_write_bio_X509(memory.get(), x509()) == 1);
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace brenvale
