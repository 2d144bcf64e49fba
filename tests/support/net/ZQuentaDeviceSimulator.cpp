/*
 * Installs a responder on the embedded ZTCPTestPeer that splits each connection's pending bytes
 * into frames with zscanQuentaFrame and answers them one by one. Every frame is recorded.
 * Keep-alives are echoed, the next busyLeft requests get the busy error, and the rest get the
 * test's Answer or a plain Ok. The answer, the busy counter and the request log are shared between
 * the peer's thread and the test under lock.
 */
#include "support/net/ZQuentaDeviceSimulator.h"

#include "net/framing/FrameScan.h"

const std::string ZQuentaDeviceSimulator::keepAlive = "\x1bKeepAlive\r";
const std::string ZQuentaDeviceSimulator::busy = "\x1b"
                                                 "Error /Int/Error:10\r";

ZQuentaDeviceSimulator::ZQuentaDeviceSimulator()
{
    peer.zsetResponder(
        [this](int, const ZTCPTestPeer::Bytes& pending, size_t& consumed)
        {
            ZTCPTestPeer::Bytes out;
            size_t position = 0;
            for (;;)
            {
                // Scanning from position lets several frames that arrive in one read each get
                // their own reply.
                const auto scan =
                    zscanQuentaFrame(pending.data() + position, static_cast<int>(pending.size() - position), 1 << 20);
                // A partial frame stops the loop; its bytes stay unconsumed, and the peer keeps
                // them in pending for the next read.
                if (scan.status != ZFrameScan::message)
                    break;
                // The request starts at scan.start, so any bytes before it within scan.consumed
                // are skipped without a reply.
                const std::string request(
                    pending.begin() + static_cast<long>(position + static_cast<size_t>(scan.start)),
                    pending.begin() + static_cast<long>(position + static_cast<size_t>(scan.start) +
                                                        static_cast<size_t>(scan.length)));
                position += static_cast<size_t>(scan.consumed);
                std::string reply;
                {
                    const std::lock_guard<std::mutex> guard(lock);
                    requests.push_back(request);
                    if (request == keepAlive)
                        reply = keepAlive;
                    else if (busyLeft > 0)
                    {
                        --busyLeft;
                        reply = busy;
                    }
                    else
                        reply = answer ? answer(request) : std::string("\x1bOk\r");
                }
                out.insert(out.end(), reply.begin(), reply.end());
            }
            // Reporting only what was framed keeps a trailing partial frame for later.
            consumed = position;
            return out;
        });
}

void ZQuentaDeviceSimulator::zsetAnswer(Answer newAnswer)
{
    const std::lock_guard<std::mutex> guard(lock);
    answer = std::move(newAnswer);
}

void ZQuentaDeviceSimulator::zsetBusyAnswers(int count)
{
    const std::lock_guard<std::mutex> guard(lock);
    busyLeft = count;
}

std::vector<std::string> ZQuentaDeviceSimulator::zgetRequests() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return requests;
}

// Counts over a copy from zgetRequests, so the lock is not held while comparing.
int ZQuentaDeviceSimulator::zcountRequests(const std::string& message) const
{
    int count = 0;
    for (const auto& request : zgetRequests())
        count += request == message ? 1 : 0;
    return count;
}
