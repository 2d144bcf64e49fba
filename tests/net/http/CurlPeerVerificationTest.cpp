/*
 * Exercises peer verification in the curl client against a local TLS server. A certificate signed
 * by the configured trust store is accepted without pinning. A self-signed certificate is pinned
 * on first use and refused once its key changes, and it is accepted again only after its pin line
 * is removed. Pins are keyed by the owner key when one is set, otherwise by address and port, and
 * the password must never reach the log.
 */
#include "net/http/ZPeerKeyPins.h"
#include "net/http/ZURLCurlClientConnection.h"

#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"
#include "support/net/TestCertificates.h"
#include "support/net/ZTestHttpServer.h"

#include <gtest/gtest.h>

namespace
{
class CurlPeerVerification : public ZFreshSettingsTest
{
protected:
    // The base SetUp runs first, and the certificate folder must exist before the generators write
    // into it.
    void SetUp() override
    {
        ZFreshSettingsTest::SetUp();
        const std::string folder = temp.zgetChild("certificates").getFullPathName().toStdString();
        temp.zgetChild("certificates").createDirectory();
        authority = zmakeTestAuthority(folder, "test-authority");
        signedByAuthority = zmakeSignedCertificate(folder, "device-signed", authority);
        selfSigned = zmakeSelfSignedCertificate(folder, "device-self");
        replacedUnit = zmakeSelfSignedCertificate(folder, "device-replaced");
        reply.body = "{\"ok\":1}";
        // Only the authority is trusted, so the signed certificate passes through the store, while
        // the self-signed ones must go through pinning.
        connection.zsetTrustStoreFile(juce::File(authority.certificateFile));
    }

    // One exchange with a fresh server serving the certificate: status and text.
    std::pair<int, juce::String> exchange(const ZTestCertificate& certificate)
    {
        // A new server for every exchange means each request does its own TLS handshake and is
        // verified again.
        ZTestHttpServer server;
        EXPECT_TRUE(server.zstartTls(certificate.certificateFile, certificate.keyFile));
        server.zsetReply("/status", reply);
        // Stays 0 unless the request sets it.
        juce::int32 status = 0;
        const juce::String text = connection.ZsendRequest(server.zurl("/status"), "GET", "", "", status);
        server.zstop();
        return {status, text};
    }

    juce::String pinFileText() const { return ZPeerKeyPins::zgetDefaultFile().loadFileAsString(); }

    ZTestCertificate authority, signedByAuthority, selfSigned, replacedUnit;
    ZTestHttpReply reply;
    ZURLCurlClientConnection connection;
};
} // namespace

TEST_F(CurlPeerVerification, TheTrustStoreVouchesForAServer)
{
    EXPECT_EQ(exchange(signedByAuthority), std::make_pair(200, juce::String("{\"ok\":1}")));
    // A peer that the trust store vouches for leaves no pin file behind.
    EXPECT_FALSE(ZPeerKeyPins::zgetDefaultFile().exists()); // nothing pinned
}

TEST_F(CurlPeerVerification, ASelfSignedDeviceIsPinnedOnFirstUseAndRefusedWhenItsKeyChanges)
{
    connection.ZsetOwnerKey(4242); // the device's own key names it, wherever it is found
    connection.ZsetPassword("admin:pin-secret");
    const ZLogCapture log(4);
    EXPECT_EQ(exchange(selfSigned).first, 200);
    EXPECT_TRUE(pinFileText().contains("key:4242 "));
    EXPECT_EQ(exchange(selfSigned).first, 200);

    // The unit was replaced: its new key is refused, with one ERROR line naming it and the pin file.
    EXPECT_EQ(exchange(replacedUnit), std::make_pair(400, juce::String()));
    juce::StringArray errors;
    // zlevels and zmessages are parallel lists, so the same index picks a line's level and its
    // text.
    for (int i = 0; i < log.zlevels().size(); ++i)
        if (log.zlevels()[i].startsWith("ERROR"))
            errors.add(log.zmessages()[i]);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("ZURLCurlClientConnection::verifyPeer: the key of 127.0.0.1:"));
    EXPECT_TRUE(errors[0].contains(ZPeerKeyPins::zgetDefaultFile().getFullPathName()));

    // The installer removes the unit's line: the new key is accepted and pinned.
    juce::StringArray lines;
    lines.addLines(pinFileText());
    // Walking backwards keeps removals from shifting lines that have not been checked yet.
    for (int i = lines.size(); --i >= 0;)
        if (lines[i].startsWith("key:4242 "))
            lines.remove(i);
    ZPeerKeyPins::zgetDefaultFile().replaceWithText(lines.joinIntoString("\n"));
    EXPECT_EQ(exchange(replacedUnit).first, 200);
    EXPECT_EQ(exchange(replacedUnit).first, 200);
    // The replacement key now holds the pin, so the original certificate is the one refused.
    EXPECT_EQ(exchange(selfSigned).first, 400);

    const juce::String logged = log.zmessages().joinIntoString("\n");
    // The password set earlier must not appear in any logged line.
    EXPECT_FALSE(logged.contains("pin-secret"));
}

TEST_F(CurlPeerVerification, PeersWithoutAnOwnerKeyArePinnedByAddress)
{
    EXPECT_EQ(exchange(selfSigned).first, 200);
    // With no owner key, the pin line begins with the peer's address and port.
    EXPECT_TRUE(pinFileText().contains("127.0.0.1:"));
}
