/*
 * Creates P-256 certificates and their keys for tests and writes each one as a pair of PEM files.
 * Self-signed certificates are signed with their own key. A signed certificate reads its
 * authority's certificate and key back from the authority's files and is signed with that key.
 * Authorities carry CA and key-signing extensions; the others carry localhost names and server
 * use.
 */
#include "support/net/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace
{
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    // The context names the signer and the subject, which the key-identifier extensions need in
    // order to compute their values.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // An extension the library cannot build is left out, and the certificate is still made.
    if (extension != nullptr)
    {
        // Index -1 appends the extension at the end; the certificate keeps its own copy, so the
        // built one is freed here.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
}

// A certificate for the key under the name, signed by the issuer's key (itself when none).
Certificate makeCertificate(EVP_PKEY* key, const std::string& name, bool authority, X509* issuer, EVP_PKEY* issuerKey)
{
    Certificate certificate(X509_new(), X509_free);
    // Version value 2 means X.509 v3, the version that allows the extensions added below.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof(serial));
    // Clearing the top bit keeps the random 8-byte serial positive when it is read as an ASN.1
    // integer.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof(serial), nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // The certificate is valid from one hour before creation to one day after it, so a clock
    // slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // Without an issuer the certificate signs itself, so its issuer name copies the subject that
    // was set just above.
    X509* signer = issuer != nullptr ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    addExtension(certificate.get(), signer, NID_subject_key_identifier, "hash");
    if (authority)
    {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    else
    {
        addExtension(certificate.get(), signer, NID_basic_constraints, "CA:FALSE");
        addExtension(certificate.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        addExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // Only a certificate issued by another one points at that issuer's key identifier.
    if (issuer != nullptr)
        addExtension(certificate.get(), signer, NID_authority_key_identifier, "keyid:always");
    X509_sign(certificate.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256());
    return certificate;
}

ZTestCertificate write(const std::string& folder, const std::string& name, X509* certificate, EVP_PKEY* key)
{
    ZTestCertificate files{folder + "/" + name + ".pem", folder + "/" + name + "-key.pem"};
    // A file that cannot be opened is not written, but its path is still returned.
    if (FILE* out = std::fopen(files.certificateFile.c_str(), "w"))
    {
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
    if (FILE* out = std::fopen(files.keyFile.c_str(), "w"))
    {
        // The key is written without a cipher or password, so tests can load it directly.
        PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(out);
    }
    return files;
}

// A missing or unreadable file gives a Key that holds nullptr.
Key readKey(const std::string& file)
{
    EVP_PKEY* key = nullptr;
    if (FILE* in = std::fopen(file.c_str(), "r"))
    {
        key = PEM_read_PrivateKey(in, nullptr, nullptr, nullptr);
        std::fclose(in);
    }
    return Key(key, EVP_PKEY_free);
}

Certificate readCertificate(const std::string& file)
{
    X509* certificate = nullptr;
    if (FILE* in = std::fopen(file.c_str(), "r"))
    {
        certificate = PEM_read_X509(in, nullptr, nullptr, nullptr);
        std::fclose(in);
    }
    return Certificate(certificate, X509_free);
}

ZTestCertificate make(const std::string& folder, const std::string& name, bool authority, const ZTestCertificate* by)
{
    // Each call makes a fresh key, so no two certificates share a key.
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Key issuerKey(nullptr, EVP_PKEY_free);
    Certificate issuer(nullptr, X509_free);
    if (by != nullptr)
    {
        issuerKey = readKey(by->keyFile);
        issuer = readCertificate(by->certificateFile);
    }
    const Certificate certificate = makeCertificate(key.get(), name, authority, issuer.get(), issuerKey.get());
    return write(folder, name, certificate.get(), key.get());
}
} // namespace

ZTestCertificate zmakeTestAuthority(const std::string& folder, const std::string& name)
{
    return make(folder, name, true, nullptr);
}

ZTestCertificate zmakeSignedCertificate(const std::string& folder, const std::string& name,
                                        const ZTestCertificate& authority)
{
    return make(folder, name, false, &authority);
}

ZTestCertificate zmakeSelfSignedCertificate(const std::string& folder, const std::string& name)
{
    return make(folder, name, false, nullptr);
}
