#pragma once

#include <juce_core/juce_core.h>

// The three text logs of the program, all callable from any thread: the levelled system log
// "QuentaSystem.log" in the application data folder, the network message capture and the device
// heartbeat monitor. Every entry starts with the same time stamp; every line feed in an entry is
// written as CR LF.

// Log levels; the names in the log are padded to seven characters.
enum ZLogLevel
{
    ZLOG_NONE = 0,
    ZLOG_ERROR = 1,
    ZLOG_WARNING = 2,
    ZLOG_INFO = 3,
    ZLOG_DEBUG = 4,
    ZLOG_TUNING = 5
};

// "YYYY-MM-DD hh:mm:ss.mmm" of the current local time.
juce::String zgetTimeStampString();

// Appends "<time stamp> *<LEVEL>* <text>" when logging to file is on and the level passes the
// threshold (a threshold of 5 writes nothing). A level outside 0 to 5 is taken as the nearest one.
// The first line of a run starts the file afresh.
void zwriteSystemLog(int level, const char* text);
void zwriteSystemLog(int level, const juce::String& text);

// Creates the log file of this run on first use (deleting the previous run's file); does nothing
// while logging to file is off or the data folder is not known yet.
void zopenSystemLogFile();

// The highest level written; 1 at every start, not stored in the settings.
int zgetLogThreshold();
void zsetLogThreshold(int threshold);

// The log file as a new run sees it: the next line written starts it afresh.
void zforgetSystemLogFile();

// Network message capture. Kinds: 0 sent, 1 sent again, 2 received, 3 received and ignored.
void zstartMessageTrace(const juce::String& path);
void zstopMessageTrace();
bool zisMessageTraceEnabled();
void zwriteMessageTrace(const juce::String& address, int port, int kind, const void* bytes, juce::uint32 length);

// Device heartbeat monitor. Kinds: 0 online, 1 offline, 2 missed heartbeat.
void zstartHeartbeatMonitorLog(const juce::String& path);
void zstopHeartbeatMonitor();
void zwriteDeviceStatusLog(int kind, const juce::String& deviceName, const juce::String& macAddress,
                           const juce::String& ipAddress);
