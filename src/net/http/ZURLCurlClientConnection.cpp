/*
 * Runs HTTP exchanges with libcurl for one peer on a single easy handle, used either for a
 * blocking transfer on the caller's thread or, added to a multi handle, for a stream driven by
 * this object's thread. Because both share that handle, streamActive makes blocking calls refuse
 * while a stream runs. zprepareTransfer sets the options for either path. During a transfer,
 * libcurl's write callback appends bytes to receivedData under lock; the stream loop drains that
 * buffer each cycle and passes the text to the listeners. For TLS, sslContext installs verifyPeer,
 * which accepts a peer vouched for by the trust store for its host name or one whose public key
 * matches its pin in ZPeerKeyPins.
 */
#include "net/http/ZURLCurlClientConnection.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/http/CurlGlobal.h"
#include "foundation/text/ByteText.h"
#include "net/http/ZPeerKeyPins.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace
{
// Applied in the constructor as CURLOPT_CONNECTTIMEOUT.
constexpr long connectTimeoutSeconds = 10;
// This is set on blocking transfers only: there, less than 1 byte per second for this long aborts
// the transfer.
constexpr long stallSeconds = 30; // a blocking transfer without progress for this long is abandoned
// This is the longest curl_multi_poll waits in one cycle; socket activity or curl_multi_wakeup end
// it sooner.
constexpr int streamCycleMilliseconds = 20;

CURL* easy(void* handle)
{
    return static_cast<CURL*>(handle);
}

CURLM* multi(void* handle)
{
    return static_cast<CURLM*>(handle);
}

// The SHA-256 digest of the certificate's public key (its DER SubjectPublicKeyInfo), in hex.
juce::String publicKeyDigest(X509* certificate)
{
    unsigned char* der = nullptr;
    // With der null, i2d allocates the buffer, which is freed below with OPENSSL_free; a length of
    // 0 or less gives an empty digest, which verifyPeer refuses.
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
    if (length <= 0)
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    const bool done = EVP_Digest(der, static_cast<size_t>(length), digest, &digestLength, EVP_sha256(), nullptr) == 1;
    OPENSSL_free(der);
    // A group size of 0 puts no separators in the text, so a 32-byte SHA-256 digest becomes 64 hex
    // characters.
    return done ? juce::String::toHexString(digest, static_cast<int>(digestLength), 0) : juce::String();
}

bool isAddressLiteral(const juce::String& host)
{
    return host.containsOnly("0123456789.") || host.containsChar(':');
}

// Each line of the headers text is one header; blank lines are dropped.
curl_slist* makeHeaderList(const juce::String& headers)
{
    curl_slist* list = nullptr;
    juce::StringArray lines;
    lines.addLines(headers);
    for (const auto& line : lines)
        if (line.trim().isNotEmpty())
            list = curl_slist_append(list, line.toRawUTF8());
    return list;
}
} // namespace

struct CurlCallbacks
{
    static size_t write(char* data, size_t size, size_t count, void* userData)
    {
        auto* connection = static_cast<ZURLCurlClientConnection*>(userData);
        const size_t bytes = size * count;
        if (bytes == 0 || data == nullptr)
            return bytes;
        // On the blocking path the caller already holds this lock; juce::CriticalSection is
        // reentrant, so locking again on the same thread does not block.
        const juce::ScopedLock hold(connection->lock);
        // For example, with maximumBody at 67,108,864, a buffer of 67,100,000 bytes plus a
        // 16,384-byte piece gives 67,116,384, which passes the limit, so the piece is refused.
        if (connection->receivedData.size() + bytes > ZURLCurlClientConnection::maximumBody)
        {
            // Logged once per transfer, since zprepareTransfer resets the flag.
            if (!connection->bodyTooLarge)
                zwriteSystemLog(ZLOG_WARNING, "ZURLCurlClientConnection::write: response from " + connection->peerHost +
                                                  " passes " + juce::String(ZURLCurlClientConnection::maximumBody) +
                                                  " bytes; abandoned");
            connection->bodyTooLarge = true;
            return 0; // libcurl ends the transfer with a write error
        }
        connection->receivedData.append(data, bytes); // grows geometrically
        return bytes;
    }

    static CURLcode sslContext(CURL*, void* context, void* userData)
    {
        // This replaces OpenSSL's own chain verification for this context with verifyPeer, which
        // receives this connection as userData.
        SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), verifyPeer, userData);
        return CURLE_OK;
    }

    // Trust-store verification with the host name checked; when the store does not vouch for the
    // peer, its public key must be the one pinned for it (pinned now when it has none).
    static int verifyPeer(X509_STORE_CTX* store, void* userData)
    {
        auto* connection = static_cast<ZURLCurlClientConnection*>(userData);
        X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(store);
        // curl's URL parser gives IPv6 hosts in brackets, so "[fe80::1]" becomes "fe80::1" before
        // the IP check.
        const juce::String host = connection->peerHost.removeCharacters("[]");
        if (isAddressLiteral(host))
            X509_VERIFY_PARAM_set1_ip_asc(parameters, host.toRawUTF8());
        else
            X509_VERIFY_PARAM_set1_host(parameters, host.toRawUTF8(), 0);
        // The chain and the name or IP set above are checked together, so a trusted certificate
        // made out to another name fails here and falls through to the pin check.
        if (X509_verify_cert(store) == 1)
            return 1;

        X509* certificate = X509_STORE_CTX_get0_cert(store);
        const juce::String digest = certificate != nullptr ? publicKeyDigest(certificate) : juce::String();
        if (digest.isEmpty())
            return 0;
        const juce::File pinFile = ZPeerKeyPins::zgetDefaultFile();
        // The pin is keyed by zpeerName: the owner key when one is set, else host and port.
        const auto result = ZPeerKeyPins::zcheckPeerKey(pinFile, connection->zpeerName(), digest);
        if (result == ZPeerKeyPins::zkeyMatches || result == ZPeerKeyPins::zkeyPinned)
        {
            // The error is cleared so that the handshake goes on as a verified one.
            X509_STORE_CTX_set_error(store, X509_V_OK);
            return 1;
        }
        if (result == ZPeerKeyPins::zkeyChanged)
            zwriteSystemLog(ZLOG_ERROR, "ZURLCurlClientConnection::verifyPeer: the key of " + connection->peerHost +
                                            ":" + juce::String(connection->peerPort) +
                                            " is not the one pinned for it; refused. Remove its line from " +
                                            pinFile.getFullPathName() + " to accept a replaced unit");
        // Only a changed key is logged; any other result is refused silently.
        return 0;
    }
};

ZURLCurlClientConnection::ZURLCurlClientConnection() : juce::Thread("URL Curl Connection Thread")
{
    zensureCurlGlobalInit();
    easyHandle = curl_easy_init();
    multiHandle = curl_multi_init();
    // No options are set; the destructor still frees whichever handle was created.
    if (easyHandle == nullptr || multiHandle == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZURLCurlClientConnection::ZURLCurlClientConnection: no libcurl handle");
        return;
    }
    CURL* handle = easy(easyHandle);
    // This stops libcurl from using signals, which is needed because transfers run on threads
    // other than the main one.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L); // its output would carry the credentials
    // Peers are verified, by the trust store or by a pinned key; the host name is checked by the
    // same verification (verifyPeer), so that a pinned device key can stand for a name its own
    // certificate does not carry.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, CurlCallbacks::sslContext);
    // verifyPeer reads peerHost, peerPort and ownerKey through this pointer.
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CurlCallbacks::write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // The cookie engine on, with no file read: cookies the peer sets go back on later requests.
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
}

ZURLCurlClientConnection::~ZURLCurlClientConnection()
{
    // This stops the loop and wakes the poll, then waits for the thread before freeing the handles
    // it uses; the header list is freed last because the easy handle points at it.
    ZstopConnection();
    waitForThreadToExit(-1);
    if (multiHandle != nullptr)
        curl_multi_cleanup(multi(multiHandle));
    if (easyHandle != nullptr)
        curl_easy_cleanup(easy(easyHandle));
    curl_slist_free_all(static_cast<curl_slist*>(requestHeaders));
}

void ZURLCurlClientConnection::ZsetClientID(juce::int32 id)
{
    // run copies clientId and ownerKey under this lock at the start of each cycle, so a change
    // applies from the next piece it delivers.
    const juce::ScopedLock hold(lock);
    clientId = id;
}

void ZURLCurlClientConnection::ZsetOwnerKey(juce::int64 key)
{
    const juce::ScopedLock hold(lock);
    ownerKey = key;
}

void ZURLCurlClientConnection::ZaddListener(ZURLConnectionListener* listener)
{
    if (listener != nullptr)
        listeners.add(listener);
}

void ZURLCurlClientConnection::ZremoveListener(ZURLConnectionListener* listener)
{
    listeners.remove(listener);
}

void ZURLCurlClientConnection::ZsetPassword(const juce::String& userAndPassword)
{
    // Applied as each transfer is prepared: the handle may be busy with the stream just now.
    const juce::ScopedLock hold(lock);
    credentials = userAndPassword;
}

void ZURLCurlClientConnection::zsetTrustStoreFile(const juce::File& authorities)
{
    const juce::ScopedLock hold(lock);
    // Applied when the next transfer is prepared.
    trustStore = authorities;
}

juce::String ZURLCurlClientConnection::zpeerName() const
{
    // The owner's key names a device wherever it is; else its address does.
    return ownerKey != 0 ? "key:" + juce::String(ownerKey) : peerHost + ":" + juce::String(peerPort);
}

void ZURLCurlClientConnection::zprepareTransfer(const juce::String& url, const juce::String& method,
                                                const juce::String& headers, const void* body, size_t bodySize,
                                                bool stream)
{
    CURL* handle = easy(easyHandle);
    // The peer as the verification names it
    peerHost.clear();
    peerPort = 0;
    if (CURLU* parsed = curl_url())
    {
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_set(parsed, CURLUPART_URL, url.toRawUTF8(), 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        {
            peerHost = host;
            peerPort = juce::String(port).getIntValue();
        }
        curl_free(host);
        curl_free(port);
        curl_url_cleanup(parsed);
    }

    // The previous list is freed only now, when its transfer has ended, because the easy handle
    // keeps pointing at it until HTTPHEADER is set again.
    curl_slist_free_all(static_cast<curl_slist*>(requestHeaders));
    requestHeaders = makeHeaderList(headers);
    // POSTFIELDS does not copy the data, so the body is copied into this member, which outlives
    // the transfer.
    requestBody.replaceAll(body, bodySize);
    receivedData.clear();
    bodyTooLarge = false;
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(requestHeaders));
    curl_easy_setopt(handle, CURLOPT_URL, url.toRawUTF8());
    // The size is set explicitly, so binary data containing zero bytes is sent whole.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.getSize()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, requestBody.getData());
    // An empty method leaves the choice of method to libcurl.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method.isEmpty() ? nullptr : method.toRawUTF8());
    // A stream may be quiet for long: no stall limit, but TCP keep-alive finds a dead peer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, stream ? 0L : 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stream ? 0L : stallSeconds);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, stream ? 1L : 0L);
    // Without credentials, USERPWD is cleared so that earlier ones are not sent with later
    // requests.
    if (credentials.isNotEmpty())
    {
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(handle, CURLOPT_USERPWD, credentials.toRawUTF8());
    }
    else
        curl_easy_setopt(handle, CURLOPT_USERPWD, nullptr);
    // Only a set file changes CAINFO; libcurl copies string options, so the temporary path text
    // may go.
    if (trustStore != juce::File())
        curl_easy_setopt(handle, CURLOPT_CAINFO, trustStore.getFullPathName().toRawUTF8());
}

juce::String ZURLCurlClientConnection::zperformBlocking(const juce::String& url, const juce::String& method,
                                                        const juce::String& headers, const void* body, size_t bodySize,
                                                        juce::int32& status)
{
    // The whole transfer runs under the lock, so other blocking callers, setters and
    // ZstopConnection wait until it ends.
    const juce::ScopedLock hold(lock);
    status = zstatusFailed;
    if (streamActive || easyHandle == nullptr)
        return {}; // the stream has the handle
    responseCode = 0;
    zprepareTransfer(url, method, headers, body, bodySize, false);
    const CURLcode result = curl_easy_perform(easy(easyHandle));
    long code = 0;
    // The response code stays 0 when no response arrived.
    curl_easy_getinfo(easy(easyHandle), CURLINFO_RESPONSE_CODE, &code);
    responseCode = static_cast<int>(code);
    juce::String text;
    if (result == CURLE_OK)
    {
        text = zbytesToByteText(receivedData.data(), receivedData.size());
        status = zstatusDone;
    }
    else
    {
        status = zstatusFailed;
        // A refused peer key and an oversized body have had their line already.
        if (!bodyTooLarge && result != CURLE_PEER_FAILED_VERIFICATION)
            zwriteSystemLog(ZLOG_ERROR, "ZURLCurlClientConnection::ZsendRequest: " + peerHost + ":" +
                                            juce::String(peerPort) + ": " + curl_easy_strerror(result));
    }
    std::string().swap(receivedData); // a large response leaves no large buffer behind
    return text;
}

juce::String ZURLCurlClientConnection::ZsendRequest(const juce::String& url, const juce::String& method,
                                                    const juce::String& headers, const juce::String& body,
                                                    juce::int32& status)
{
    // The body is sent as its UTF-8 bytes, with their byte count.
    return zperformBlocking(url, method, headers, body.toRawUTF8(), body.getNumBytesAsUTF8(), status);
}

juce::String ZURLCurlClientConnection::ZsendBinaryFile(const juce::String& url, const void* data, size_t size,
                                                       juce::int32& status)
{
    return zperformBlocking(url, "POST", "Content-Type: application/octet-stream", data, size, status);
}

bool ZURLCurlClientConnection::ZstartStream(const juce::String& url, const juce::String& method,
                                            const juce::String& headers, const juce::String& body)
{
    const juce::ScopedLock hold(lock);
    // An active stream counts as started: no second one is made.
    if (streamActive || easyHandle == nullptr)
        return true;
    // The thread of an ended stream may still be returning; it needs the lock no more.
    waitForThreadToExit(-1);
    zprepareTransfer(url, method, headers, body.toRawUTF8(), body.getNumBytesAsUTF8(), true);
    // The easy handle belongs to the multi handle until run removes it, and streamActive makes
    // blocking calls refuse meanwhile.
    curl_multi_add_handle(multi(multiHandle), easy(easyHandle));
    streamActive = true;
    running = true;
    // Set to 1 so the loop's first check does not end it before curl_multi_perform has reported.
    transfersRunning = 1;
    startThread();
    return true;
}

void ZURLCurlClientConnection::ZstopConnection()
{
    const juce::ScopedLock hold(lock);
    // run sees the flag at its next check, and the wakeup ends a pending curl_multi_poll at once.
    running = false;
    if (multiHandle != nullptr)
        curl_multi_wakeup(multi(multiHandle));
}

void ZURLCurlClientConnection::run()
{
    juce::int32 id = 0;
    juce::int64 key = 0;
    for (;;)
    {
        {
            const juce::ScopedLock hold(lock);
            // The loop ends after a stop, or once the last perform reported no transfer still
            // running.
            if (!running || transfersRunning == 0)
                break;
            // The ids are copied under the lock so the listeners, called without it, get one
            // consistent pair.
            id = clientId;
            key = ownerKey;
        }
        int stillRunning = 0;
        // This runs outside the lock; the write callback takes it for each piece, so setters and
        // stop calls can get in between.
        curl_multi_perform(multi(multiHandle), &stillRunning);
        juce::String text;
        {
            const juce::ScopedLock hold(lock);
            transfersRunning = stillRunning;
            if (!receivedData.empty())
            {
                text = zbytesToByteText(receivedData.data(), receivedData.size());
                // The buffer is cleared but keeps its capacity for the next pieces.
                receivedData.clear();
            }
        }
        if (text.isNotEmpty())
            listeners.call([&](ZURLConnectionListener& l) { l.ZHTTPAsyncMessageHandler(id, key, text); });
        if (stillRunning != 0)
            curl_multi_poll(multi(multiHandle), nullptr, 0, streamCycleMilliseconds, nullptr);
    }
    juce::String peer;
    {
        const juce::ScopedLock hold(lock);
        // Removing the handle lets blocking requests use it again; the flags are reset together
        // under the lock, so ZstartStream sees the stream as ended.
        curl_multi_remove_handle(multi(multiHandle), easy(easyHandle));
        transfersRunning = 0;
        running = false;
        streamActive = false;
        peer = peerHost + ":" + juce::String(peerPort);
    }
    // Owners watch isThreadRunning and start the stream again; the listeners hear nothing of it.
    zwriteSystemLog(ZLOG_DEBUG, "ZURLCurlClientConnection::run: the stream from " + peer + " ended");
}
