/*
 * Resets the connection-detail cable after the base: highlight off and not editable.
 */
#include "devices/system_view/ZSystemDanteConnectionDetailLink.h"

#include "foundation/logs/ZSystemLog.h"

void ZSystemDanteConnectionDetailLink::ZobjectInitialize()
{
    ZSystemLink::ZobjectInitialize();
    highlight = false;
    ZsetEditable(false);
}

void ZSystemDanteConnectionDetailLink::ZobjectClone(ZBaseObject* /*target*/, int /*option*/)
{
    // Cloning only logs; the target gets none of this cable's fields.
    zwriteSystemLog(ZLOG_ERROR, "ZSystemDanteConnectionDetailLink::ZobjectClone: Does NOT support object clone for "
                                "Dante Connection Detail Link!");
}
