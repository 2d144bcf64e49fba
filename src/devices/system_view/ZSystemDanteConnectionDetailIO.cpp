/*
 * Ties the connection-detail point to its kind row and keeps its view-only state out of cloning
 * and editing; a highlight change repaints only when the flag actually changes.
 */
#include "devices/system_view/ZSystemDanteConnectionDetailIO.h"

#include "foundation/logs/ZSystemLog.h"

ZSystemDanteConnectionDetailIO::ZSystemDanteConnectionDetailIO() : ZSystemIO(ZSystemPointKinds::danteConnectionDetail)
{
}

void ZSystemDanteConnectionDetailIO::ZobjectInitialize()
{
    ZSystemIO::ZobjectInitialize();
    // After the base reset, the values return to 0 and -1 and the point becomes read-only.
    firstDetailValue = 0;
    secondDetailValue = -1;
    highlight = false;
    ZsetEditable(false);
}

void ZSystemDanteConnectionDetailIO::ZobjectClone(ZBaseObject* /*target*/, int /*option*/)
{
    // Only logs: the target receives nothing, not even the base fields.
    zwriteSystemLog(ZLOG_ERROR, "ZSystemDanteConnectionDetailIO::ZobjectClone: Does NOT support object clone for Dante "
                                "Connection Detail IO!");
}

void ZSystemDanteConnectionDetailIO::ZsetHighlighted(bool highlighted)
{
    if (highlight == highlighted)
        return;
    highlight = highlighted;
    ztriggerChangeUpdate();
}

juce::String ZSystemDanteConnectionDetailIO::zaddLinkErrorText() const
{
    return "ZSystemDanteConnectionDetailIO::ZloadXML: Error Adding Link.";
}
