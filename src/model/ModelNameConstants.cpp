/*
 * Defines the shared name tables that the header declares: transparent colour names, the point
 * codes of each object family, the display names of the point kinds, one shared empty text and one
 * lock. zgetPointKindName is the bounds-checked way to reach the kind names, and it falls back to
 * the shared empty text.
 */
#include "model/ModelNameConstants.h"

const juce::String zTransparencyNames[3] = {"transparentBlack", "transparentWhite", "transparent"};

// Index n of the In and Out tables names the same kind, as with "PA_IN" and "PA_OUT" at 3. The
// InOut table below holds only six codes and its entry 3 is "SA_INOUT", so its indexes do not
// follow the other two tables.
const juce::String zDSPModulePointCodesIn[9] = {"LA_IN", "LL_IN", "LC_IN", "PA_IN", "PL_IN",
                                                "PC_IN", "SA_IN", "SL_IN", "SC_IN"};
const juce::String zDSPModulePointCodesOut[9] = {"LA_OUT", "LL_OUT", "LC_OUT", "PA_OUT", "PL_OUT",
                                                 "PC_OUT", "SA_OUT", "SL_OUT", "SC_OUT"};
const juce::String zDSPModulePointCodesInOut[9] = {"LA_INOUT", "LL_INOUT", "LC_INOUT", "SA_INOUT", "SL_INOUT",
                                                   "SC_INOUT", "",         "",         ""};

// The three logic block tables line up entry for entry: 0 is logic, 1 numeric and 2 byte stream,
// as in "CN_IN", "CN_OUT" and "CN_INOUT".
const juce::String zLogicBlockPointCodesIn[3] = {"CL_IN", "CN_IN", "CB_IN"};
const juce::String zLogicBlockPointCodesOut[3] = {"CL_OUT", "CN_OUT", "CB_OUT"};
const juce::String zLogicBlockPointCodesInOut[3] = {"CL_INOUT", "CN_INOUT", "CB_INOUT"};

// Entry n of the three tables names one point kind: the element names its points write.
const juce::String zSystemComponentPointCodesIn[11] = {"SA_IN", "SL_IN",   "SC_IN",   "NA_IN",   "NL_IN",  "NC_IN",
                                                       "SE_IN", "S232_IN", "S485_IN", "SPOT_IN", "SUSB_IN"};
const juce::String zSystemComponentPointCodesOut[11] = {"SA_OUT",   "SL_OUT",   "SC_OUT",  "NA_OUT",
                                                        "NL_OUT",   "NC_OUT",   "SE_OUT",  "S232_OUT",
                                                        "S485_OUT", "SPOT_OUT", "SUSB_OUT"};
const juce::String zSystemComponentPointCodesInOut[11] = {"SA_INOUT",   "SL_INOUT",   "SC_INOUT",  "NA_INOUT",
                                                          "NL_INOUT",   "NC_INOUT",   "SE_INOUT",  "S232_INOUT",
                                                          "S485_INOUT", "SPOT_INOUT", "SUSB_INOUT"};

// The designed device tables hold the same codes in the same order as the system component tables,
// so a point kind has the same index in both families.
const juce::String zDesignedDevicePointCodesIn[11] = {"SA_IN", "SL_IN",   "SC_IN",   "NA_IN",   "NL_IN",  "NC_IN",
                                                      "SE_IN", "S232_IN", "S485_IN", "SPOT_IN", "SUSB_IN"};
const juce::String zDesignedDevicePointCodesOut[11] = {"SA_OUT",   "SL_OUT",   "SC_OUT",  "NA_OUT",
                                                       "NL_OUT",   "NC_OUT",   "SE_OUT",  "S232_OUT",
                                                       "S485_OUT", "SPOT_OUT", "SUSB_OUT"};
const juce::String zDesignedDevicePointCodesInOut[11] = {"SA_INOUT",   "SL_INOUT",   "SC_INOUT",  "NA_INOUT",
                                                         "NL_INOUT",   "NC_INOUT",   "SE_INOUT",  "S232_INOUT",
                                                         "S485_INOUT", "SPOT_INOUT", "SUSB_INOUT"};

// Several names repeat ("Audio" at 0 and 4, "Logic" at 1 and 5, "Control" at 6 and 8), so a name
// cannot be turned back into a kind; index by kind.
const juce::String zPointKindNames[21] = {"Audio",
                                          "Logic",
                                          "Dante",
                                          "Net Logic",
                                          "Audio",
                                          "Logic",
                                          "Control",
                                          "Net Control",
                                          "Control",
                                          "Network",
                                          "RS232",
                                          "RS485",
                                          "POT",
                                          "Dante Detail",
                                          "H/W Audio",
                                          "H/W Logic",
                                          "H/W Control",
                                          "Controller Logic",
                                          "Controller Numeric",
                                          "Controller Byte Stream",
                                          "USB"};

// Any kind outside 0 to 20 gets the shared empty text instead of a read past the table. For
// example, 13 gives "Dante Detail", while 21 or -1 gives the empty text. The result refers to a
// constant that lasts for the whole run.
const juce::String& zgetPointKindName(int pointKind)
{
    return pointKind >= 0 && pointKind < 21 ? zPointKindNames[pointKind] : zEmptyModelString;
}

// Getters that have nothing to show return this by reference, so they can hand out a const
// reference without making a temporary.
const juce::String zEmptyModelString;

// A function-local static exists from its first call, whatever order the files initialise their
// globals in. C++ also guarantees that only one thread runs its construction when two threads
// arrive together.
juce::CriticalSection& zgetModelSharedLock()
{
    static juce::CriticalSection lock;
    return lock;
}
