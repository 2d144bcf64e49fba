#pragma once

#include <string>

// Certificates made by the tests at run time, never stored: a test authority, server certificates
// it signs and self-signed ones, all for 127.0.0.1 (and "localhost"). Each is written as two PEM
// files in the folder: <name>.pem and <name>-key.pem.
struct ZTestCertificate
{
    std::string certificateFile;
    std::string keyFile;
};

ZTestCertificate zmakeTestAuthority(const std::string& folder, const std::string& name);
ZTestCertificate zmakeSignedCertificate(const std::string& folder, const std::string& name,
                                        const ZTestCertificate& authority);
ZTestCertificate zmakeSelfSignedCertificate(const std::string& folder, const std::string& name);
