/*
 * Tests ZURLCurlClientConnection against a local test HTTP server, with client ID 3, owner key 77
 * and a recording listener. The status argument of a blocking request reports 200 for any
 * completed exchange and 400 for a failed one, while zgetResponseCode gives the HTTP code, or 0
 * when there was no exchange. ZstartStream runs the request on the connection's thread and hands
 * each arriving piece to the listener. While that stream runs, blocking requests on the same
 * connection are refused with 400 until ZstopConnection ends it. Further tests check uploads,
 * basic authentication kept out of the log, independence between connections and the body bound.
 */
#include "net/http/ZURLCurlClientConnection.h"
#include "foundation/text/ByteText.h"

#include "http/HttpTestSupport.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"
#include "support/net/ZTestHttpServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class CurlConnection : public ZFreshSettingsTest
{
protected:
    void SetUp() override
    {
        ZFreshSettingsTest::SetUp();
        ASSERT_TRUE(server.zstart());
        connection.ZsetClientID(3);
        connection.ZsetOwnerKey(77);
        connection.ZaddListener(&listener);
    }
    void TearDown() override
    {
        connection.ZstopConnection();
        connection.ZremoveListener(&listener);
        server.zstop();
        ZFreshSettingsTest::TearDown();
    }
    juce::String url(const std::string& path) const { return server.zurl(path); }

    ZTestHttpServer server;
    ZURLCurlClientConnection connection;
    RecordingListener listener;
};

// Builds a plain reply with the given body and framing.
ZTestHttpReply replyWith(const std::string& body, ZTestHttpReply::Framing framing = ZTestHttpReply::fixedLength)
{
    ZTestHttpReply reply;
    reply.body = body;
    reply.framing = framing;
    return reply;
}

// Builds a chunked text/event-stream reply that is sent piece by piece, interval milliseconds
// apart.
ZTestHttpReply eventStream(std::vector<std::string> pieces, int interval)
{
    ZTestHttpReply reply;
    reply.framing = ZTestHttpReply::chunked;
    reply.headers = {{"Content-Type", "text/event-stream"}};
    reply.pieces = std::move(pieces);
    reply.pieceIntervalMilliseconds = interval;
    return reply;
}
} // namespace

// Content-Length counts the UTF-8 bytes of the body, not its characters, and no Authorization
// header is sent while no password is set.
TEST_F(CurlConnection, RequestArrivesAsSent)
{
    server.zsetReply("/api/v1/values?x=1", replyWith("{\"ok\":true}"));
    const juce::String body = juce::CharPointer_UTF8("{\"name\":\"S\xc3\xa4le \xe2\x82\xac\"}");
    juce::int32 status = 0;
    const juce::String text = connection.ZsendRequest(url("/api/v1/values?x=1"), "PUT",
                                                      "Content-Type: application/json\r\nX-Unit: 4", body, status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(text, "{\"ok\":true}");
    EXPECT_EQ(connection.zgetResponseCode(), 200);
    const auto requests = server.zgetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/api/v1/values?x=1");
    EXPECT_EQ(requests[0].zheader("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].zheader("X-Unit"), "4");
    EXPECT_EQ(requests[0].body, body.toStdString()); // whole, counted in bytes
    EXPECT_EQ(requests[0].zheader("Content-Length"), std::to_string(body.getNumBytesAsUTF8()));
    EXPECT_EQ(requests[0].zheader("Authorization"), "");
}

TEST_F(CurlConnection, UploadArrivesAsSent)
{
    server.zsetReply("/upload", replyWith("stored"));
    std::string bytes;
    // Since 7 and 256 share no factor, every 256 consecutive values of i * 7 cover all byte
    // values, zero included.
    for (int i = 0; i < 5000; ++i)
        bytes += static_cast<char>(i * 7);
    juce::int32 status = 0;
    // An upload is sent as a POST with an octet-stream content type, and the server must receive
    // every byte unchanged.
    EXPECT_EQ(connection.ZsendBinaryFile(url("/upload"), bytes.data(), bytes.size(), status), "stored");
    EXPECT_EQ(status, 200);
    const auto requests = server.zgetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].zheader("Content-Type"), "application/octet-stream");
    EXPECT_EQ(requests[0].body, bytes);
}

TEST_F(CurlConnection, ErrorPagesBytesAndUnreachableHosts)
{
    // Sent chunked so that the zero byte arrives inside a chunk; the text stops at that byte, and
    // each byte before it becomes one character.
    server.zsetReply("/bytes", replyWith(std::string("a\xe9"
                                                     "b\0c",
                                                     5),
                                         ZTestHttpReply::chunked));
    juce::int32 status = 0;
    // An error page is a completed exchange; its code tells it from a page.
    EXPECT_EQ(connection.ZsendRequest(url("/missing"), "GET", "", "", status), "<html>not found</html>");
    // 200 only means the exchange completed; the 404 shows up in zgetResponseCode.
    EXPECT_EQ(status, 200);
    EXPECT_EQ(connection.zgetResponseCode(), 404);
    EXPECT_EQ(connection.ZsendRequest(url("/bytes"), "GET", "", "", status),
              "a" + juce::String::charToString(0xe9) + "b");
    EXPECT_EQ(connection.zgetResponseCode(), 200);

    ZTestHttpServer gone;
    ASSERT_TRUE(gone.zstart());
    const juce::String goneUrl(gone.zurl("/"));
    gone.zstop();
    const ZLogCapture log;
    EXPECT_EQ(connection.ZsendRequest(goneUrl, "GET", "", "", status), "");
    // A failed exchange gives 400 as status, 0 as response code, and one log line prefixed with
    // the method's name.
    EXPECT_EQ(status, 400);
    EXPECT_EQ(connection.zgetResponseCode(), 0);
    ASSERT_EQ(log.zmessages().size(), 1);
    EXPECT_TRUE(log.zmessages()[0].startsWith("ZURLCurlClientConnection::ZsendRequest: "));
}

TEST_F(CurlConnection, StreamDeliversEveryPieceInOrderAndEndsWithTheServer)
{
    // The second and third pieces split one data line between chunks; the listener must receive
    // the bytes in order, without regrouping them.
    const std::vector<std::string> pieces = {"event: value\ndata: {\"a\":1}\n\n", "data: {\"a\":", "2}\n\n",
                                             "data: caf\xe9\n\n"};
    server.zsetReply("/events", eventStream(pieces, 30));
    const ZLogCapture log(4);
    ASSERT_TRUE(connection.ZstartStream(url("/events"), "GET", "Accept: text/event-stream", ""));
    // The thread ends by itself when the server finishes the stream.
    EXPECT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    juce::String expected;
    for (const auto& piece : pieces)
        expected += zbytesToByteText(piece.data(), piece.size());
    EXPECT_EQ(listener.zstreamText(), expected);
    EXPECT_EQ(listener.lastClientId, 3);
    EXPECT_EQ(listener.lastOwnerKey, 77);
    EXPECT_EQ(server.zgetRequests()[0].zheader("Accept"), "text/event-stream");
    EXPECT_TRUE(
        log.zmessages().joinIntoString("\n").contains("ZURLCurlClientConnection::run: the stream from 127.0.0.1"));

    // A new start opens it again.
    ASSERT_TRUE(connection.ZstartStream(url("/events"), "GET", "", ""));
    EXPECT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    // The listener keeps what it has received, so after a second full stream its text holds the
    // expected text twice.
    EXPECT_EQ(listener.zstreamText(), expected + expected);
    EXPECT_EQ(server.zgetRequests().size(), 2u);
}

// keepOpen holds the stream open, so the thread stays busy until it is told to stop.
TEST_F(CurlConnection, BlockingRequestsWaitOutTheStreamAndStopEndsIt)
{
    auto reply = eventStream({"data: 1\n\n"}, 0);
    reply.keepOpen = true;
    server.zsetReply("/events", reply);
    server.zsetReply("/other", replyWith("other"));
    ASSERT_TRUE(connection.ZstartStream(url("/events"), "GET", "", ""));
    ASSERT_TRUE(listener.zwaitForStreamText("data: 1", testBound));

    juce::int32 status = 0;
    // Refused without contacting the server: the request count stays at one, the stream's own
    // request.
    EXPECT_EQ(connection.ZsendRequest(url("/other"), "GET", "", "", status), "");
    EXPECT_EQ(status, 400);
    EXPECT_EQ(connection.ZsendBinaryFile(url("/other"), "x", 1, status), "");
    EXPECT_EQ(status, 400);
    EXPECT_TRUE(connection.isThreadRunning()); // unharmed
    EXPECT_EQ(server.zgetRequests().size(), 1u);

    connection.ZstopConnection();
    EXPECT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    // With the stream ended, blocking requests go through again.
    EXPECT_EQ(connection.ZsendRequest(url("/other"), "GET", "", "", status), "other");
    EXPECT_EQ(status, 200);
}

// The server closes after its last piece, which is a partial line; that piece is still delivered
// and the thread then ends.
TEST_F(CurlConnection, ACloseMidStreamEndsTheThread)
{
    auto reply = eventStream({"data: 1\n\n", "data: 2\n"}, 10);
    reply.closeAfterPieces = true;
    server.zsetReply("/events", reply);
    ASSERT_TRUE(connection.ZstartStream(url("/events"), "GET", "", ""));
    EXPECT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    EXPECT_EQ(listener.zstreamText(), "data: 1\n\ndata: 2\n");
}

// The password becomes a Basic Authorization header on requests, uploads and streams alike, and
// the log holds neither the plain text nor its Base64 form.
TEST_F(CurlConnection, BasicAuthenticationOnEveryRequestNeverInTheLog)
{
    server.zsetReply("/a", replyWith("a"));
    server.zsetReply("/events", eventStream({"data: x\n\n"}, 0));
    const ZLogCapture log(4);
    connection.ZsetPassword("admin:s3cr3t-pass");
    juce::int32 status = 0;
    connection.ZsendRequest(url("/a"), "GET", "", "", status);
    connection.ZsendBinaryFile(url("/a"), "z", 1, status);
    connection.ZstartStream(url("/events"), "GET", "", "");
    EXPECT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    const juce::String expected = "Basic " + juce::Base64::toBase64("admin:s3cr3t-pass");
    const auto requests = server.zgetRequests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests)
        EXPECT_EQ(juce::String(request.zheader("Authorization")), expected) << request.target;
    const juce::String logged = log.zmessages().joinIntoString("\n");
    EXPECT_FALSE(logged.contains("s3cr3t"));
    EXPECT_FALSE(logged.contains(juce::Base64::toBase64("admin:s3cr3t-pass")));
}

// A request stalled on one connection must not hold back a stream on another one.
TEST_F(CurlConnection, AStalledRequestDoesNotHoldBackAnotherStream)
{
    ZTestHttpReply stall;
    stall.stall = true;
    server.zsetReply("/stall", stall);
    server.zsetReply("/events", eventStream({"data: 1\n\n", "data: 2\n\n", "data: 3\n\n"}, 20));

    ZURLCurlClientConnection stalled;
    std::atomic<bool> returned{false};
    juce::int32 stalledStatus = 0;
    std::thread blocked(
        [&]
        {
            stalled.ZsendRequest(url("/stall"), "GET", "", "", stalledStatus);
            returned = true;
        });
    // Waits until the stalled request has reached the server before the stream starts.
    ASSERT_TRUE(server.zwaitForRequests(1, testBound));

    ASSERT_TRUE(connection.ZstartStream(url("/events"), "GET", "", ""));
    EXPECT_TRUE(listener.zwaitForStreamText("data: 3\n\n", testBound));
    // The stalled request is still waiting while the stream has finished.
    EXPECT_FALSE(returned);

    server.zstop(); // the stalled exchange fails when its server goes
    // Joined before the test returns, because the thread refers to locals of this test.
    blocked.join();
    EXPECT_EQ(stalledStatus, 400);
}

// A body past maximumBody fails the request with 400 and one warning; the next request on the same
// connection still succeeds.
TEST_F(CurlConnection, ABodyPastTheBoundFailsTheRequest)
{
    server.zsetReply("/huge", replyWith(std::string(ZURLCurlClientConnection::maximumBody + 1, 'x')));
    server.zsetReply("/fits", replyWith("fits"));
    const ZLogCapture log(2);
    juce::int32 status = 0;
    EXPECT_EQ(connection.ZsendRequest(url("/huge"), "GET", "", "", status), "");
    EXPECT_EQ(status, 400);
    ASSERT_EQ(log.zlevels().size(), 1);
    EXPECT_TRUE(log.zlevels()[0].startsWith("WARNING"));
    EXPECT_EQ(connection.ZsendRequest(url("/fits"), "GET", "", "", status), "fits"); // the connection goes on
    EXPECT_EQ(status, 200);
}
