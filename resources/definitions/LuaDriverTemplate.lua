-- Lua device driver: a starting point written by the program for a new driver.
-- The driver host calls the eight functions below; each writes a trace line through
-- the host's log function ZConsoleLog, so the driver's console shows what arrives.

-- The driver's own id, the device's address and the id of the open TCP connection.
G_driverID = 0
G_deviceIP = ""
G_connectionID = -1

--------------------------------------------------------------------------------
-- LuaDriverInitialization
-- Called once when the driver starts.
--   id               : the driver's id
--   ip               : the device's address
--   deviceParamTable : the device parameters the user filled in, by name
--------------------------------------------------------------------------------
function LuaDriverInitialization(id, ip, deviceParamTable)
    G_driverID = id
    G_deviceIP = ip
    ZConsoleLog("LuaDriverInitialization: driver " .. tostring(id) .. " device " .. tostring(ip))
    -- Read a device parameter by its name, for example:
    --   local userName = deviceParamTable["User Name"]
    --   local password = deviceParamTable["Password"]
    return true
end

--------------------------------------------------------------------------------
-- LuaTCPServerConnectionCreatedCallback
-- Called when a device connects to a TCP server of this driver.
--------------------------------------------------------------------------------
function LuaTCPServerConnectionCreatedCallback(serverId, connectionId)
    G_connectionID = connectionId
    ZConsoleLog("LuaTCPServerConnectionCreatedCallback: server " .. tostring(serverId) .. " connection " .. tostring(connectionId))
    return true
end

--------------------------------------------------------------------------------
-- LuaTCPServerConnectionClosedCallback
-- Called when a connection to a TCP server of this driver closes.
--------------------------------------------------------------------------------
function LuaTCPServerConnectionClosedCallback(serverId, connectionId)
    G_connectionID = -1
    ZConsoleLog("LuaTCPServerConnectionClosedCallback: server " .. tostring(serverId) .. " connection " .. tostring(connectionId))
    return true
end

--------------------------------------------------------------------------------
-- LuaTCPServerMessageReceivedCallback
-- Called when a TCP server of this driver receives data on a connection.
--------------------------------------------------------------------------------
function LuaTCPServerMessageReceivedCallback(serverId, connectionId, receivedData)
    ZConsoleLog("LuaTCPServerMessageReceivedCallback: " .. tostring(#receivedData) .. " bytes")
    return true
end

--------------------------------------------------------------------------------
-- LuaTCPClientMessageReceivedCallback
-- Called when a TCP client of this driver receives data from the device.
--------------------------------------------------------------------------------
function LuaTCPClientMessageReceivedCallback(clientId, receivedData)
    ZConsoleLog("LuaTCPClientMessageReceivedCallback: client " .. tostring(clientId) .. " " .. tostring(#receivedData) .. " bytes")
    return true
end

--------------------------------------------------------------------------------
-- LuaUDPServerMessageReceivedCallback
-- Called when a UDP server of this driver receives a datagram.
--------------------------------------------------------------------------------
function LuaUDPServerMessageReceivedCallback(serverId, receivedData)
    ZConsoleLog("LuaUDPServerMessageReceivedCallback: server " .. tostring(serverId) .. " " .. tostring(#receivedData) .. " bytes")
    return true
end

--------------------------------------------------------------------------------
-- LuaUIUpdatedCallback
-- Called when the user changes an object of the driver's pages.
--   objectName : the name of the object
--   strData    : its new value as text
--------------------------------------------------------------------------------
function LuaUIUpdatedCallback(objectName, strData)
    ZConsoleLog("LuaUIUpdatedCallback: " .. tostring(objectName) .. " = " .. tostring(strData))
    return true
end

--------------------------------------------------------------------------------
-- LuaTimerCallback
-- Called on every tick of the driver's timer.
--------------------------------------------------------------------------------
function LuaTimerCallback()
    ZConsoleLog("LuaTimerCallback")
    return true
end
-- End of the driver template.
