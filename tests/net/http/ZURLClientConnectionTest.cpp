/*
 * Tests ZURLClientConnection against a local test HTTP server, with client ID 9 and a recording
 * listener attached to each connection. A synchronous request returns the body as text and reports
 * the status and whether the body parsed as JSON through reference arguments. The JSON getters
 * then read the last parsed result, and their boolean argument picks the synchronous result
 * (false) or the background one (true). Background requests are queued, carried out in order on
 * the connection's own thread and reported to the listener. Further cases cover unreachable hosts,
 * a self-signed TLS server and a body past the size bound.
 */
#include "net/http/ZURLClientConnection.h"

#include "http/HttpTestSupport.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"
#include "support/net/TestCertificates.h"
#include "support/net/ZTestHttpServer.h"

#include <gtest/gtest.h>

namespace
{
// Fixture giving each test a running server, a connection with client ID 9 and a listener that
// records what the connection reports.
class URLConnection : public ZFreshSettingsTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first and its teardown runs last, so the fixture's own steps sit
        // inside it.
        ZFreshSettingsTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test runs against a server that did
        // not start.
        ASSERT_TRUE(server.zstart());
        // The background test later checks that this ID comes back in a completion
        // (done[2].clientId).
        connection.ZsetClientID(9);
        connection.ZaddListener(&listener);
    }
    void TearDown() override
    {
        // The connection stops before the listener is removed and before the server stops, so a
        // background request still under way ends while both are in place.
        connection.ZstopConnection();
        connection.ZremoveListener(&listener);
        server.zstop();
        ZFreshSettingsTest::TearDown();
    }
    juce::String url(const std::string& path) const { return server.zurl(path); }
    // Replies are keyed by the whole target, query included, so "/get?q=1" needs its own entry;
    // defaults give a fixed-length body with status 200.
    void serve(const std::string& path, const std::string& body,
               ZTestHttpReply::Framing framing = ZTestHttpReply::fixedLength, int status = 200)
    {
        ZTestHttpReply reply;
        reply.body = body;
        reply.framing = framing;
        reply.status = status;
        server.zsetReply(path, reply);
    }

    ZTestHttpServer server;
    ZURLClientConnection connection;
    RecordingListener listener;
};
} // namespace

TEST_F(URLConnection, RequestsArriveAsGiven)
{
    serve("/get?q=1", "{\"v\":[1]}");
    serve("/set", "{\"done\":[true]}", ZTestHttpReply::fixedLength, 201);
    juce::int32 status = 0;
    bool jsonOk = false;
    // The returned text is the raw body; status and jsonOk come back through the references.
    EXPECT_EQ(connection.ZsendGetRequest(url("/get?q=1"), status, jsonOk), "{\"v\":[1]}");
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(jsonOk);
    const juce::String body = juce::CharPointer_UTF8("{\"name\":\"gr\xc3\xbc\x6e\"}");
    // Several headers travel as one CRLF-separated string; the server sees each one separately.
    EXPECT_EQ(connection.ZsendRequest(url("/set"), "PUT", "Content-Type: application/json\r\nX-Unit: 2", body, status,
                                      jsonOk),
              "{\"done\":[true]}");
    EXPECT_EQ(status, 201);
    // The server records requests in arrival order, so index 0 is the GET and index 1 the PUT.
    const auto requests = server.zgetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/get?q=1");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].zheader("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].zheader("X-Unit"), "2");
    // The UTF-8 bytes of the body reach the server unchanged.
    EXPECT_EQ(requests[1].body, body.toStdString());
}

TEST_F(URLConnection, StatusCodesAndUnreachableHosts)
{
    juce::int32 status = 0;
    // jsonOk starts true, so reading false afterwards proves the call wrote it.
    bool jsonOk = true;
    // Nothing is served at this path, so the test server answers 404 with an HTML page; that page
    // is still returned as text.
    EXPECT_EQ(connection.ZsendGetRequest(url("/missing"), status, jsonOk), "<html>not found</html>");
    EXPECT_EQ(status, 404);
    EXPECT_FALSE(jsonOk);

    // Started and then stopped only to obtain a URL whose port has no listener.
    ZTestHttpServer gone;
    ASSERT_TRUE(gone.zstart());
    const juce::String goneUrl(gone.zurl("/"));
    gone.zstop();
    jsonOk = true;
    EXPECT_EQ(connection.ZsendGetRequest(goneUrl, status, jsonOk), "");
    // With no exchange at all, the text is empty and the status is 0 rather than an HTTP code.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(jsonOk);
}

TEST_F(URLConnection, BodyTexts)
{
    struct Case
    {
        std::string body;
        ZTestHttpReply::Framing framing;
        juce::String text;
    };
    const juce::String eAcute = juce::String::charToString(0xe9);
    // Each framing must give the whole body. Valid UTF-8 decodes as UTF-8, bytes that are not take
    // one character each, and a zero byte ends the text, so "ab\0cd" gives "ab".
    const Case cases[] = {
        {"{\"v\":[2]}", ZTestHttpReply::fixedLength, "{\"v\":[2]}"},
        {"{\"v\":[3]}", ZTestHttpReply::chunked, "{\"v\":[3]}"}, // read to its end, not dropped
        {"{\"v\":[4]}", ZTestHttpReply::untilClose, "{\"v\":[4]}"},
        {"caf\xc3\xa9", ZTestHttpReply::fixedLength, "caf" + eAcute}, // UTF-8
        {"caf\xe9", ZTestHttpReply::chunked, "caf" + eAcute},         // a character a byte
        {std::string("ab\0cd", 5), ZTestHttpReply::fixedLength, "ab"},
        {"", ZTestHttpReply::fixedLength, ""},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        // A separate path per case keeps each reply from replacing the previous one, and the path
        // names the failing case in the message.
        const std::string path = "/body" + std::to_string(n++);
        serve(path, c.body, c.framing);
        juce::int32 status = 0;
        bool jsonOk = false;
        EXPECT_EQ(connection.ZsendGetRequest(url(path), status, jsonOk), c.text) << path;
        EXPECT_EQ(status, 200) << path;
    }
}

TEST_F(URLConnection, JsonGetters)
{
    struct Case
    {
        std::string body;
        bool jsonOk;
        bool doubleFound;
        double doubleValue;
        bool integerFound;
        int integerValue;
        bool stringFound;
        juce::String stringValue;
    };
    // The getters read the first element of the array named "v" in a root object, and each getter
    // accepts only its own kind: 1.5 is found as a double but not as an integer, while 2 is found
    // as an integer but not as a double. A value that does not fit 32 bits, such as 9999999999, is
    // found by neither getter. A quoted string holding JSON is unwrapped and parsed.
    const Case cases[] = {
        {"{\"v\":[1.5, 2]}", true, true, 1.5, false, 0, false, ""},
        {"{\"v\":1.5}", true, false, 0, false, 0, false, ""}, // no array
        {"{\"v\":[2]}", true, false, 0, true, 2, false, ""},
        {"{\"v\":[\"on\"]}", true, false, 0, false, 0, true, "on"},
        {"{\"v\":[]}", true, false, 0, false, 0, false, ""},
        {"{\"w\":[1]}", true, false, 0, false, 0, false, ""},          // missing name
        {"[{\"v\":[1]}]", true, false, 0, false, 0, false, ""},        // the root is an array
        {"\"{\\\"v\\\":[7]}\"", true, false, 0, true, 7, false, ""},   // quoted, with escaped quotes
        {"{\"v\":[9999999999]}", true, false, 0, false, 0, false, ""}, // not a 32-bit integer
    };
    int n = 0;
    for (const auto& c : cases)
    {
        const std::string path = "/json" + std::to_string(n++);
        serve(path, c.body);
        juce::int32 status = 0;
        // jsonOk starts opposite to the expected value, so the check proves the call set it.
        bool jsonOk = !c.jsonOk;
        EXPECT_EQ(connection.ZsendGetRequest(url(path), status, jsonOk), juce::String(c.body)) << path; // raw
        EXPECT_EQ(jsonOk, c.jsonOk) << path;
        // These sentinels are not the expected values; a getter that finds nothing resets its
        // output to 0 or "".
        double d = -1;
        juce::int32 i = -1;
        juce::String s = "x";
        EXPECT_EQ(connection.ZjsonGetDouble("v", false, d), c.doubleFound) << path;
        EXPECT_EQ(d, c.doubleValue) << path;
        EXPECT_EQ(connection.ZjsonGetInteger("v", false, i), c.integerFound) << path;
        EXPECT_EQ(i, c.integerValue) << path;
        EXPECT_EQ(connection.ZjsonGetString("v", false, s), c.stringFound) << path;
        EXPECT_EQ(s, c.stringValue) << path;
        // The background result is untouched by synchronous requests.
        EXPECT_FALSE(connection.ZjsonGetInteger("v", true, i));
    }
    // A body that is no JSON leaves the previous result in place.
    serve("/plain", "just text");
    juce::int32 status = 0;
    bool jsonOk = true;
    connection.ZsendGetRequest(url("/plain"), status, jsonOk);
    EXPECT_FALSE(jsonOk);
    juce::int32 i = 0;
    EXPECT_FALSE(connection.ZjsonGetInteger("v", false, i)); // the last case's result
}

// Before any request, every getter returns false for both results and still clears its output to 0
// or "".
TEST_F(URLConnection, GettersBeforeAnyRequest)
{
    double d = 1;
    juce::int32 i = 1;
    juce::String s = "x";
    for (const bool background : {false, true})
    {
        EXPECT_FALSE(connection.ZjsonGetDouble("v", background, d));
        EXPECT_FALSE(connection.ZjsonGetInteger("v", background, i));
        EXPECT_FALSE(connection.ZjsonGetString("v", background, s));
    }
    EXPECT_EQ(d, 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(s, "");
}

// Three background requests go out in the order they were queued, each URL may wait only once at a
// time, and completions carry URL, method kind, raw text, jsonOk, status and client ID.
TEST_F(URLConnection, BackgroundQueueInOrderOnePerUrl)
{
    ZTestHttpReply quoted;
    quoted.body = "\"{\\\"v\\\":[5]}\"";
    server.zsetReply("/first", quoted);
    serve("/second", "{\"v\":[6]}");
    serve("/third", "not json");

    // True means the request was accepted into the queue.
    EXPECT_TRUE(connection.ZsendBackgroundGetRequest(url("/first")));
    EXPECT_TRUE(connection.ZsendBackgroundRequest(url("/third"), "POST", "X-Kind: 3", "body three"));
    EXPECT_TRUE(connection.ZsendBackgroundGetRequest(url("/second")));
    // The same URL text while it waits (two requests and their spacing ahead of it): refused,
    // whatever else differs.
    EXPECT_FALSE(connection.ZsendBackgroundRequest(url("/second"), "PUT", "", "other"));
    // Bounded by testBound so that a lost completion fails the test instead of hanging it.
    ASSERT_TRUE(listener.zwaitForCompletions(3, testBound));
    const auto done = listener.zcompletions();
    ASSERT_EQ(done.size(), 3u);
    // Completions follow queue order: first, third, second.
    EXPECT_EQ(done[0].url, url("/first"));
    EXPECT_EQ(done[1].url, url("/third"));
    EXPECT_EQ(done[2].url, url("/second"));
    EXPECT_TRUE(done[0].isGet);
    EXPECT_FALSE(done[1].isGet);
    EXPECT_EQ(done[0].text, juce::String(quoted.body)); // raw, quotes and all
    // A quoted body that holds JSON counts as parsed, even though the text passed on stays raw.
    EXPECT_TRUE(done[0].jsonOk);
    EXPECT_FALSE(done[1].jsonOk);
    EXPECT_EQ(done[1].statusCode, 200);
    EXPECT_EQ(done[2].clientId, 9);
    const auto requests = server.zgetRequests();
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].zheader("X-Kind"), "3");
    EXPECT_EQ(requests[1].body, "body three");
    // The background result is the last that parsed: the second request's.
    juce::int32 i = 0;
    EXPECT_TRUE(connection.ZjsonGetInteger("v", true, i));
    EXPECT_EQ(i, 6);
    // Only background requests ran here, so the synchronous result is still empty.
    EXPECT_FALSE(connection.ZjsonGetInteger("v", false, i));

    // Once carried out, the URL can be queued again, and the ended thread starts anew.
    ASSERT_TRUE(zwaitUntil([&] { return !connection.isThreadRunning(); }, testBound));
    EXPECT_TRUE(connection.ZsendBackgroundGetRequest(url("/second")));
    // The three earlier completions plus this one make four.
    EXPECT_TRUE(listener.zwaitForCompletions(done.size() + 1, testBound));
}

// A server with a self-signed certificate is refused: no request is read, the text is empty, the
// status is 0 and jsonOk is false.
TEST_F(URLConnection, ASelfSignedServerIsRefused)
{
    ZTempFolder certificates;
    const auto certificate =
        zmakeSelfSignedCertificate(certificates.zgetFolder().getFullPathName().toStdString(), "device");
    ZTestHttpServer tlsServer;
    ASSERT_TRUE(tlsServer.zstartTls(certificate.certificateFile, certificate.keyFile));
    ZTestHttpReply reply;
    reply.body = "{\"v\":[1]}";
    tlsServer.zsetReply("/", reply);
    juce::int32 status = -1;
    bool jsonOk = true;
    EXPECT_EQ(connection.ZsendGetRequest(tlsServer.zurl("/"), status, jsonOk), "");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(jsonOk);
    EXPECT_TRUE(tlsServer.zgetRequests().empty());
    // At least one connection was opened, so the refusal came after connecting and before any
    // request was read.
    EXPECT_GE(tlsServer.zgetConnectionCount(), 1);
}

// maximumBody + 1 bytes, sent chunked, is one byte past the bound.
TEST_F(URLConnection, ABodyPastTheBoundGivesAnEmptyText)
{
    serve("/huge", std::string(ZURLClientConnection::maximumBody + 1, 'x'), ZTestHttpReply::chunked);
    const ZLogCapture log(2);
    juce::int32 status = 0;
    bool jsonOk = true;
    EXPECT_EQ(connection.ZsendGetRequest(url("/huge"), status, jsonOk), "");
    EXPECT_FALSE(jsonOk);
    // Exactly one entry is logged, and it is a warning.
    ASSERT_EQ(log.zlevels().size(), 1);
    EXPECT_TRUE(log.zlevels()[0].startsWith("WARNING"));
}
