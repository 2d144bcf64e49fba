/*
 * Connects a third-family parameter's three parts: the module reference, the control record and
 * the path text. Loading and saving pass attributes through the module reference and then the
 * control record. Key computation first rebuilds the path from the control record through the
 * virtual ZupdatePathString and then hashes it. ZparsePathString fills the control record from
 * path text, and the control setters rebuild the path whenever a value changes.
 */
#include "addressing/parameters/ZDSPVendralParameterID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/parameters/ParameterPaths.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// Null both for a null other and for an ID that is not third-family, so each comparison gives
// false in either case.
const ZDSPVendralParameterID* asVendral(const ZDSPParameterID* other)
{
    return dynamic_cast<const ZDSPVendralParameterID*>(other);
}
} // namespace

ZDSPVendralParameterID::ZDSPVendralParameterID() = default;

ZDSPVendralParameterID::~ZDSPVendralParameterID() = default;

bool ZDSPVendralParameterID::ZloadDSPParamXMLAttribute(const juce::XmlElement& element)
{
    // The base part reads DESC_NAME; the two records then read their own attributes from the same
    // element. Load results are not checked, so this always returns true.
    ZDSPParameterID::ZloadDSPParamXMLAttribute(element);
    moduleReference.ZloadXMLAttribute(element);
    control.ZloadXMLAttribute(element);
    return true;
}

bool ZDSPVendralParameterID::ZsaveDSPParamXML(juce::OutputStream& out)
{
    return zwriteElement(out, zparamxml::vendralControl);
}

bool ZDSPVendralParameterID::ZsaveDSPParamXMLAttribute(juce::OutputStream& out)
{
    // The module reference attributes come before the control attributes; the control record is
    // not written if the first write fails.
    return moduleReference.ZsaveXMLAttribute(out) && control.ZsaveXMLAttribute(out);
}

bool ZDSPVendralParameterID::ZisSameParameter(const ZDSPParameterID* other) const
{
    const auto* v = asVendral(other);
    return v != nullptr && moduleReference.ZisEqual(v->moduleReference) && control.ZisEqual(v->control);
}

// Only the physical id and the device number are compared; the module and the control may differ.
bool ZDSPVendralParameterID::ZisSameDevice(const ZDSPParameterID* other) const
{
    const auto* v = asVendral(other);
    return v != nullptr && moduleReference.physicalDeviceID == v->moduleReference.physicalDeviceID &&
           moduleReference.deviceID == v->moduleReference.deviceID;
}

void ZDSPVendralParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    ZDSPParameterID::ZcopyFrom(other);
    const auto* v = asVendral(other);
    if (v == nullptr)
        return;
    // The path text is copied as it stands, not rebuilt, so the copy hashes to the same key as the
    // source.
    parameterPath = v->parameterPath;
    moduleReference.ZcopyFrom(v->moduleReference);
    control.ZcopyFrom(v->control);
}

void ZDSPVendralParameterID::ZsetPhysicalDeviceID(juce::int64 physicalDeviceId)
{
    // Neither setter touches the path or the key.
    moduleReference.physicalDeviceID = physicalDeviceId;
}

void ZDSPVendralParameterID::ZsetDeviceID(juce::uint16 deviceId)
{
    moduleReference.deviceID = deviceId;
}

juce::int64 ZDSPVendralParameterID::ZcomputeParameterKey()
{
    // Because this call is virtual, the local-data subclass keeps its given path, while this class
    // rebuilds it from module, control name and offset.
    ZupdatePathString();
    parameterKey = parameterPath.hashCode64();
    return parameterKey;
}

juce::int32 ZDSPVendralParameterID::ZgetParameterKey32()
{
    return parameterPath.hashCode();
}

juce::int32 ZDSPVendralParameterID::ZcomputeParameterKey32()
{
    return parameterPath.hashCode();
}

bool ZDSPVendralParameterID::ZacceptsValue(const juce::var&) const
{
    return true;
}

void ZDSPVendralParameterID::ZupdatePathString()
{
    // Instance, handle and mask do not enter the path, so IDs differing only in those share a key.
    parameterPath = zbuildVendralParameterPath(control.module, control.controlName, control.offset);
}

bool ZDSPVendralParameterID::ZparsePathString(const juce::String& path)
{
    if (!zisWellFormedPathText(path))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPVendralParameterID::ZparsePathString: path is not UTF-8 text");
        return false;
    }
    if (!path.startsWith(zvendralPathPrefix))
        return false;
    // The control's instance is set to 1 whatever the path holds.
    control.instance = 1;
    // Text after the prefix is split at '/'. For "/rurov/eq/gain/3": c is 9, so the module is
    // "eq"; the search from 11 finds o at 14, so the control name is "gain"; the text after o,
    // "3", becomes offset 3.
    const int m = 7;
    const int c = path.indexOfChar(m + 1, '/');
    control.module = c > m ? path.substring(m, c) : juce::String();
    // Without a second separator c is -1 and the control name starts at the beginning of the text,
    // which is what callers of the earlier reader saw.
    const int o = path.indexOfChar(c + 2, '/');
    control.controlName = o > c + 1 ? path.substring(c + 1, o) : juce::String();
    // Without a third separator, o is -1 and the whole path text goes to zparseDecimalInt32.
    control.offset = static_cast<juce::uint8>(zparseDecimalInt32(o < 0 ? path : path.substring(o + 1)));
    return true;
}

void ZDSPVendralParameterID::ZsetControlModule(const juce::String& module)
{
    // The path is rebuilt only on a real change. The cached key is not refreshed by this or the
    // two setters below.
    if (module == control.module)
        return;
    control.module = module;
    ZupdatePathString();
}

void ZDSPVendralParameterID::ZsetControlName(const juce::String& controlName)
{
    if (controlName == control.controlName)
        return;
    control.controlName = controlName;
    ZupdatePathString();
}

void ZDSPVendralParameterID::ZsetOffset(juce::uint8 offset)
{
    if (offset == control.offset)
        return;
    control.offset = offset;
    ZupdatePathString();
}
