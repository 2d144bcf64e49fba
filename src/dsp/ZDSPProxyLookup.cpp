/*
 * Keeps the single installed proxy lookup in a file-level pointer, without owning it. The two
 * interfaces' destructors are defined here too.
 */
#include "dsp/ZDSPProxyLookup.h"

#include "dsp/ZDSPLiveParameter.h"

namespace
{
// Null until something is installed. The pointer is not deleted here, so whoever installs the
// lookup must keep it alive or install null first.
ZDSPProxyLookup* installedLookup = nullptr;
} // namespace

ZDSPLiveParameter::~ZDSPLiveParameter() = default;
ZDSPProxyLookup::~ZDSPProxyLookup() = default;

void ZDSPProxyLookup::ZinstallLookup(ZDSPProxyLookup* lookup)
{
    installedLookup = lookup;
}

ZDSPProxyLookup* ZDSPProxyLookup::ZgetInstalledLookup()
{
    return installedLookup;
}
