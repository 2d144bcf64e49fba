/*
 * Audio pool of the main family: every kind gets a default-constructed range and the base id is
 * taken as given, so allocation by kind is refused and ids come from the base onward.
 */
#include "dsp/records/ZUniqueQuentaAudioIOBufferID.h"

namespace
{
constexpr const char* className = "ZUniqueQuentaAudioIOBufferID";
}

// One default-constructed Range per kind keeps the vector the size the base indexes by kind.
ZUniqueQuentaAudioIOBufferID::ZUniqueQuentaAudioIOBufferID(std::uint16_t baseId)
    : ZUniqueAudioIOBufferID(std::vector<Range>(kindCount), baseId)
{
}

ZUniqueQuentaAudioIOBufferID::~ZUniqueQuentaAudioIOBufferID() = default;

std::uint16_t ZUniqueQuentaAudioIOBufferID::ZgetNextAnalogInputID()
{
    return zrefuseKind(className, "ZgetNextAnalogInputID");
}

std::uint16_t ZUniqueQuentaAudioIOBufferID::ZgetNextNetworkInputID()
{
    return zrefuseKind(className, "ZgetNextNetworkInputID");
}

std::uint16_t ZUniqueQuentaAudioIOBufferID::ZgetNextAnalogOutputID()
{
    return zrefuseKind(className, "ZgetNextAnalogOutputID");
}

std::uint16_t ZUniqueQuentaAudioIOBufferID::ZgetNextNetworkOutputID()
{
    return zrefuseKind(className, "ZgetNextNetworkOutputID");
}
