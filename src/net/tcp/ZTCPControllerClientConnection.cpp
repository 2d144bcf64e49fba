/*
 * Passes its own log name and prefix to the generic connection base.
 */
#include "net/tcp/ZTCPControllerClientConnection.h"

ZTCPControllerClientConnection::ZTCPControllerClientConnection(const juce::String& ipAddress, int port)
    : ZTCPGenericClientConnection("ZTCPControllerClientConnection", "TCP_Controller_", ipAddress, port)
{
}
