/*
 * Holds a local-data parameter on top of the third-family address. Comparison and copy handle the
 * local fields only when the other ID is also local-data, and fall back to the third-family
 * behaviour otherwise. The value check follows valueKind. The path is kept verbatim, so its key is
 * the hash of exactly the text it was given.
 */
#include "addressing/parameters/ZDSPVendralLocalParameterID.h"

ZDSPVendralLocalParameterID::ZDSPVendralLocalParameterID() = default;

ZDSPVendralLocalParameterID::~ZDSPVendralLocalParameterID() = default;

bool ZDSPVendralLocalParameterID::ZisSameParameter(const ZDSPParameterID* other) const
{
    const auto* local = dynamic_cast<const ZDSPVendralLocalParameterID*>(other);
    if (local == nullptr)
        return ZDSPVendralParameterID::ZisSameParameter(other);
    // equalsWithSameType makes an int 1 and a double 1.0 count as different values.
    return localDataName == local->localDataName && secondText == local->secondText && thirdText == local->thirdText &&
           valueKind == local->valueKind && value.equalsWithSameType(local->value) && maximum == local->maximum &&
           minimum == local->minimum;
}

void ZDSPVendralLocalParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    // The inherited part is copied even from a plain third-family ID; the local fields change only
    // when the source is local-data too.
    ZDSPVendralParameterID::ZcopyFrom(other);
    const auto* local = dynamic_cast<const ZDSPVendralLocalParameterID*>(other);
    if (local == nullptr)
        return;
    localDataName = local->localDataName;
    secondText = local->secondText;
    thirdText = local->thirdText;
    valueKind = local->valueKind;
    value = local->value;
    maximum = local->maximum;
    minimum = local->minimum;
}

bool ZDSPVendralLocalParameterID::ZacceptsValue(const juce::var& candidate) const
{
    switch (valueKind)
    {
    case integerValue:
        if (!candidate.isInt() && !candidate.isInt64())
            return false;
        // Only integer vars pass; a double such as 3.0 is refused. The range is inclusive: with
        // minimum 0 and maximum 10, 10 is accepted and 11 refused. With both bounds at their
        // default 0, only 0 passes.
        return static_cast<juce::int64>(candidate) >= minimum && static_cast<juce::int64>(candidate) <= maximum;
    case booleanValue:
        return candidate.isBool();
    case textValue:
        return candidate.isString();
    default:
        return false;
    }
}

// Left empty so that ZcomputeParameterKey, which calls this first, hashes the stored path
// unchanged.
void ZDSPVendralLocalParameterID::ZupdatePathString() {}

bool ZDSPVendralLocalParameterID::ZparsePathString(const juce::String& path)
{
    // There is no prefix check here, and the control record is left as it was.
    parameterPath = path;
    return true;
}
