/*
 * Copies a value's kind and variant, and maps a variant's type to a kind, testing integers before
 * booleans so each variant gets exactly one kind.
 */
#include "dsp/values/ZModuleValue.h"

#include "foundation/text/TextUtilities.h"

void ZModuleValue::ZcopyFrom(const ZModuleValue& other)
{
    valueKind = other.valueKind;
    value = other.value;
}

int ZModuleValue::zkindOfVariant(const juce::var& value)
{
    if (value.isInt() || value.isInt64())
        return zvalueInteger;
    if (value.isBool())
        return zvalueBoolean;
    if (value.isDouble())
        return zvalueDouble;
    if (value.isString())
        return zvalueString;
    return zvalueBytes;
}
