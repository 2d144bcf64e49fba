/*
 * Logic pool of the main family: every kind gets a default-constructed range and the base id is
 * passed through unchanged, so allocation by kind is refused and ids come only from the base
 * onward.
 */
#include "dsp/records/ZUniqueQuentaLogicIOBufferID.h"

namespace
{
constexpr const char* className = "ZUniqueQuentaLogicIOBufferID";
}

// One default-constructed Range per kind keeps the vector the size the base indexes by kind;
// baseId is not adjusted here.
ZUniqueQuentaLogicIOBufferID::ZUniqueQuentaLogicIOBufferID(std::uint16_t baseId)
    : ZUniqueLogicIOBufferID(std::vector<Range>(kindCount), baseId)
{
}

ZUniqueQuentaLogicIOBufferID::~ZUniqueQuentaLogicIOBufferID() = default;

std::uint16_t ZUniqueQuentaLogicIOBufferID::ZgetNextLogicInputID()
{
    return zrefuseKind(className, "ZgetNextLogicInputID");
}

std::uint16_t ZUniqueQuentaLogicIOBufferID::ZgetNextControlInputID()
{
    return zrefuseKind(className, "ZgetNextControlInputID");
}

std::uint16_t ZUniqueQuentaLogicIOBufferID::ZgetNextLogicOutputID()
{
    return zrefuseKind(className, "ZgetNextLogicOutputID");
}

std::uint16_t ZUniqueQuentaLogicIOBufferID::ZgetNextControlOutputID()
{
    return zrefuseKind(className, "ZgetNextControlOutputID");
}

std::uint16_t ZUniqueQuentaLogicIOBufferID::ZgetNextTriggerOutputID()
{
    return zrefuseKind(className, "ZgetNextTriggerOutputID");
}
