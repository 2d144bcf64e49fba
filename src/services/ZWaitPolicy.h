#pragma once

// Every fixed wait and tick count of the device services and proxies, in one place. Production
// always runs with the defaults; tests shorten waits through zsetWaitPolicy and put them back.
struct ZWaitPolicy
{
    // Adapter service: its thread's round and the probe period.
    int adapterServiceRoundMs = 500;
    int adapterProbePeriodMs = 10000;
    // After a configuration message, the wait before the probe that brings the new state back.
    int adapterConfigToProbeMs = 100;
    // Stopping a service thread and its server.
    int serviceThreadStopMs = 10000;
    int serviceServerStopMs = 120000;

    // Worker pool: one tick per network timer second; a parked processor lives this long.
    int poolTickMs = 1000;
    int poolIdleKeepMs = 30000;
    // Shut-down polls running commands this often, and gives up on them after the bound.
    int poolShutdownPollMs = 1000;
    int poolShutdownBoundMs = 60000;
    // Stopping a parked or finished worker thread.
    int poolThreadStopMs = 10000;
};

// The one policy of the process.
const ZWaitPolicy& zgetWaitPolicy();
// For tests only.
void zsetWaitPolicy(const ZWaitPolicy& policy);
