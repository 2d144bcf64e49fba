#pragma once

#include "support/net/ZTCPTestPeer.h"

#include <functional>
#include <string>

// A simulated main-family device: frames what it receives as ESC..CR messages, echoes
// keep-alives, answers each other request ("\x1bOk\r" unless the test answers), and can answer
// busy a given number of times first. Unsolicited and split messages go out through peer().
class ZQuentaDeviceSimulator
{
public:
    using Answer = std::function<std::string(const std::string& request)>;

    ZQuentaDeviceSimulator();
    bool zstart() { return peer.zstart(); }
    int zgetPort() const { return peer.zgetPort(); }
    ZTCPTestPeer& zpeer() { return peer; }

    void zsetAnswer(Answer answer);
    void zsetBusyAnswers(int count);
    // Every framed message received, in order, from all connections.
    std::vector<std::string> zgetRequests() const;
    int zcountRequests(const std::string& message) const;

    static const std::string keepAlive;
    static const std::string busy;

private:
    ZTCPTestPeer peer;
    mutable std::mutex lock;
    Answer answer;
    int busyLeft = 0;
    std::vector<std::string> requests;
};
