#pragma once

// The codes of raw byte commands to outside equipment, as the third-party parameter ID stores them.

// How a command text is written (STRING_FORMAT).
enum ZCommandStringFormat
{
    zstringRawText = 0,  // the text's UTF-8 bytes are the bytes
    zstringHexSpace = 1, // hexadecimal bytes separated by blanks
    zstringHexComma = 2, // hexadecimal bytes separated by commas
    zstringDecimalSpace = 3,
    zstringDecimalComma = 4
};

// How the value is coded inside the bytes (VALUE_FORMAT).
enum ZCommandValueFormat
{
    zvalueFormatNone = 0,
    zvalueFormatDecimalText = 1, // zero-padded ASCII digits, with the decimals
    zvalueFormatInt32 = 2,       // signed 32-bit, most significant byte first
    zvalueFormatUInt16 = 3,      // unsigned 16-bit, most significant byte first
    zvalueFormatByte = 4,        // one byte, signed when read
    zvalueFormatBase96 = 5       // digits + 32, most significant first
};

// The length a value format gets when it is chosen; 0 keeps the current length (4 when below 1).
inline int zgetDefaultValueLength(int valueFormat)
{
    switch (valueFormat)
    {
    case zvalueFormatInt32:
        return 4;
    case zvalueFormatUInt16:
        return 2;
    case zvalueFormatByte:
        return 1;
    case zvalueFormatBase96:
        return 3;
    default:
        return 0;
    }
}

// The fixed length of a binary value format; 0 for the text format and formats without a value.
inline int zgetFixedValueLength(int valueFormat)
{
    return valueFormat == zvalueFormatBase96 ? 0 : zgetDefaultValueLength(valueFormat);
}

// What ends every command (END_TYPE).
enum ZCommandEndType
{
    zendNone = 0,
    zendCarriageReturn = 1,
    zendLineFeed = 2,
    zendCarriageReturnLineFeed = 3,
    zendUserByte = 4
};

// START_TYPE: one start byte of the user's choice; any other value means none.
inline constexpr int zstartUserByte = 1;

// How the checksum is made (CHECK_SUM).
enum ZCommandChecksumKind
{
    zchecksumNone = 0,
    zchecksumWholeSum = 1,       // sum of every byte before the end bytes
    zchecksumAfterStart = 2,     // the same, leaving out the start byte
    zchecksumBase96Character = 3 // one character just before the end bytes
};

// Transports (TRANSPORT).
enum ZCommandTransport
{
    ztransportTcp = 0,
    ztransportUdp = 1
};

// The longest command text that is converted.
inline constexpr int zmaximumCommandTextBytes = 1024;
