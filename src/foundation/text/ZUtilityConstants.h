#pragma once

#include <cstdint>

// Shared constant texts of the utility module: the character sets of the input filters, the
// address, digest and message-segment markers, and the tokens of the program's hand-written XML.
namespace ZUtility
{
// Input filters and byte views
inline constexpr char integerCharacters[] = "0123456789-";
inline constexpr char decimalCharacters[] = "0123456789.-";
inline constexpr char hexDigits[] = "0123456789AaBbCcDdEeFf";
inline constexpr char hexDigitsAndSpace[] = "0123456789AaBbCcDdEeFf ";
inline constexpr char digits[] = "0123456789";
inline constexpr char minusSign[] = "-";
inline constexpr char decimalPoint[] = ".";
// Every letter once; after L the letters run M, O, N.
inline constexpr char nameCharacters[] = "ABCDEFGHIJKLMONPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-0123456789";
inline constexpr char reservedCharacters[] = "=\" ";
inline constexpr char versionSeparators[] = " .-_";
inline constexpr char emptyText[] = "";
inline constexpr char zeroText[] = "0";
inline constexpr char oneText[] = "1";
inline constexpr char carriageReturn[] = "\r";
inline constexpr char escapedCarriageReturn[] = "\\r";
inline constexpr char blank[] = " ";
inline constexpr char trueWord[] = "TRUE";
inline constexpr char falseWord[] = "FALSE";
inline constexpr char atSignAndPoint[] = "@.";

// Hand-written XML
inline constexpr char xmlEquals[] = "=";
inline constexpr char xmlLineFeed[] = "\n";
inline constexpr char xmlQuote[] = "\"";
inline constexpr char xmlOpen[] = "<";
inline constexpr char xmlClose[] = ">";
inline constexpr char xmlOpenEnd[] = "</";
// Characters escaped in attribute texts and their entities, in the same order.
inline constexpr const char* xmlSpecialCharacters[5] = {"\"", "&", "'", "<", ">"};
inline constexpr const char* xmlEntities[5] = {"&quot;", "&amp;", "&apos;", "&lt;", "&gt;"};

// Addresses
inline constexpr const char* loopbackAndAnyAddresses[2] = {"127.0.0.1", "0.0.0.0"};
inline constexpr char macSeparators[] = ":-";
inline constexpr char limitedBroadcastAddress[] = "255.255.255.255";
inline constexpr char zeroMACAddress[] = "00-00-00-00-00-00";

// Files that carry their own digest: the marker, and the blank field that stands in for the
// digest while it is computed.
inline constexpr char fileHashMarker[] = "FILE_HASH";
inline constexpr char blankDigestField[] = "                                ";

// Main-family paths whose values are strings
inline constexpr char controlTargetPrefix[] = "/CTL";
inline constexpr char deviceBlockTargetPrefix[] = "/D_B";

inline constexpr char dateTimeFormat[] = "%Y-%m-%d %H:%M:%S";
} // namespace ZUtility
