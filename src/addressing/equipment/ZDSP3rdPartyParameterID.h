#pragma once

#include "addressing/parameters/ZDSPParameterID.h"

#include <cstdint>

// The address of one value of outside equipment controlled by raw byte commands: the device by
// IPv4 address, port and transport; the value by the write command, the read command and the
// pattern of the read reply that the user types, with the value's place in the write command and
// in the reply, optional start byte, end bytes and checksum, and the format the value is coded
// in. It turns the texts into bytes, writes a value into a write command, checks a reply against
// the pattern and takes the value out of it. Every position it is given (from a project file or
// a setter) is checked against its bytes before use. Saved as THIRD_PARTY_CONTROL. No lock: the
// proxy reads it under its own lock, the editor screens change it on the message thread.
class ZDSP3rdPartyParameterID : public ZDSPParameterID
{
public:
    ZDSP3rdPartyParameterID();
    ~ZDSP3rdPartyParameterID() override;

    bool ZloadDSPParamXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveDSPParamXML(juce::OutputStream& out) override;
    bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out) override;
    // Same 64-bit key; an unset key counts as the key its fields give.
    bool ZisSameParameter(const ZDSPParameterID* other) const override;
    bool ZisSameDevice(const ZDSPParameterID* other) const override;
    void ZcopyFrom(const ZDSPParameterID* other) override;
    juce::int64 ZgetPhysicalDeviceID() const override { return static_cast<juce::int64>(deviceValue); }
    // Refreshes the device value (port low, address with 0x00FF0000 set high), then hashes the read
    // bytes, or the write bytes when there are no read bytes.
    juce::int64 ZcomputeParameterKey() override;
    juce::int32 ZgetParameterKey32() override;
    juce::int32 ZcomputeParameterKey32() override;
    bool ZacceptsValue(const juce::var& value) const override;

    // Command bytes
    // Derives the framing bytes, then converts the write, read and reply texts; false at the first
    // text that does not convert.
    bool ZregenerateDataBuffers();
    bool ZupdateFrameBytes();
    // A command text to bytes with the framing and checksum; false for a string format outside 0
    // to 4, a piece outside 0 to 255, or a text over 1024 bytes, the block then left as it was.
    bool zconvertRawTextToBuffer(const juce::String& text, juce::MemoryBlock& block, juce::StringArray& tokens,
                                 bool keepTokens);
    bool ZconvertWriteText();
    bool ZconvertReadText();
    bool ZconvertReadResultText();
    // The outgoing checksum, written into the block.
    bool ZinsertChecksum(juce::MemoryBlock& block) const;
    // Whether a reply carries a right checksum (always true without a checksum).
    bool ZverifyChecksum(const std::uint8_t* bytes, int length) const;
    bool ZinsertValue(int valueFormat, std::uint8_t* destination, int length, std::int32_t raw) const;
    bool ZextractValue(int valueFormat, const std::uint8_t* source, int length, std::int32_t& raw) const;
    // The write bytes with the value and checksum put in; the block becomes exactly the command.
    bool ZbuildWriteCommand(juce::MemoryBlock& block, std::int32_t raw) const;
    bool ZbuildPlainWriteCommand(juce::MemoryBlock& block) const;
    bool ZbuildReadCommand(juce::MemoryBlock& block) const;
    // What the service needs to tell when a reply is complete; the block grows to the pattern.
    bool ZprepareReplyBuffer(juce::MemoryBlock& block, int& expectedLength, bool& hasEnd, std::uint8_t& end) const;
    bool ZmatchesReplyPattern(const std::uint8_t* bytes, int length) const;
    // False on an empty reply, a wrong checksum, a mismatch or a value that does not fit, the out
    // value then untouched (0 for a value format outside 1 to 5).
    bool ZextractValueFromReply(const std::uint8_t* bytes, int length, std::int32_t& raw) const;

    // Editing limits of the screens that offer positions (1-based starts, lengths).
    bool ZgetWriteValueRange(int& firstStart, int& lastStart, int& minimumLength, int& maximumLength) const;
    bool ZgetReadResultValueRange(int& firstStart, int& lastStart, int& minimumLength, int& maximumLength) const;
    bool ZgetCheckSumRange(int& firstStart, int& lastStart, int& minimumLength, int& maximumLength) const;

    // Setters: changed is set when the value differs. The text setters and the string format answer
    // whether the texts convert; the position setters refuse positions beyond their bytes.
    void ZsetIPAddress(const juce::String& address) { ipAddress = address; }
    bool ZsetPort(int value, bool& changed);
    bool ZsetTransport(int value, bool& changed);
    bool ZsetKeepConnection(bool value, bool& changed);
    bool ZsetPeriodicRead(bool value, bool& changed);
    bool ZsetWriteRaw(const juce::String& text, bool& changed);
    bool ZsetReadRaw(const juce::String& text, bool& changed);
    bool ZsetReadResultRaw(const juce::String& text, bool& changed);
    bool ZsetStringFormat(int value, bool& changed);
    bool ZsetValueFormat(int value, bool& changed);
    bool ZsetCheckSum(int value, bool& changed);
    bool ZsetStartType(int value, bool& changed);
    bool ZsetEndType(int value, bool& changed);
    bool ZsetStartRaw(std::uint8_t value, bool& changed);
    bool ZsetEndRaw(std::uint8_t value, bool& changed);
    bool ZsetCheckSumStart(int value, bool& changed);
    bool ZsetCheckSumLength(int value, bool& changed);
    bool ZsetWriteEnable(bool value, bool& changed);
    bool ZsetReadEnable(bool value, bool& changed);
    bool ZsetWriteValueStart(int value, bool& changed);
    bool ZsetWriteValueLength(int value, bool& changed);
    bool ZsetReadResultValueStart(int value, bool& changed);
    bool ZsetReadResultValueLength(int value, bool& changed);
    bool ZsetDecimals(int value, bool& changed);
    bool ZsetMinValue(int value, bool& changed);
    bool ZsetMaxValue(int value, bool& changed);
    bool ZsetUnit(const juce::String& value, bool& changed);

    // Getters
    const juce::String& ZgetIPAddress() const { return ipAddress; }
    int ZgetPort() const { return port; }
    int ZgetTransport() const { return transport; }
    bool ZisKeepConnection() const { return keepConnection; }
    bool ZisPeriodicRead() const { return periodicRead; }
    bool ZisWriteEnabled() const { return writeEnabled; }
    bool ZisReadEnabled() const { return readEnabled; }
    int ZgetCheckSum() const { return checksumKind; }
    int ZgetStringFormat() const { return stringFormat; }
    int ZgetValueFormat() const { return valueFormat; }
    int ZgetStartType() const { return startType; }
    int ZgetEndType() const { return endType; }
    int ZgetMaxValue() const { return maximum; }
    int ZgetMinValue() const { return minimum; }
    int ZgetDecimals() const { return decimals; }
    const juce::String& ZgetUnit() const { return unit; }
    std::uint8_t ZgetStartByte() const { return startByte; }
    std::uint8_t ZgetEndByte() const { return endByte; }
    std::uint8_t ZgetStartRaw() const { return startRaw; }
    std::uint8_t ZgetEndRaw() const { return endRaw; }
    int ZgetStartLength() const { return startLength; }
    int ZgetEndLength() const { return endLength; }
    int ZgetCheckSumStart() const { return checksumStart; }
    int ZgetCheckSumLength() const { return checksumLength; }
    int ZgetWriteValueStart() const { return writeValueStart; }
    int ZgetWriteValueLength() const { return writeValueLength; }
    int ZgetReadResultValueStart() const { return replyValueStart; }
    int ZgetReadResultValueLength() const { return replyValueLength; }
    const juce::String& ZgetWriteRaw() const { return writeText; }
    const juce::String& ZgetReadRaw() const { return readText; }
    const juce::String& ZgetReadResultRaw() const { return replyText; }
    const juce::MemoryBlock& ZgetWriteBytes() const { return writeBytes; }
    const juce::MemoryBlock& ZgetReadBytes() const { return readBytes; }
    const juce::MemoryBlock& ZgetReadResultBytes() const { return replyBytes; }
    // The pieces of a text, converting it again with tokens kept when none are kept yet.
    const juce::StringArray& ZgetWriteTokens();
    const juce::StringArray& ZgetReadTokens();
    const juce::StringArray& ZgetReadResultTokens();

    // Conversions (s = 10^decimals for 1 to 4 decimals, else 1). A range whose ends are equal
    // answers its start instead of dividing by zero.
    double ZconvertRawToValue(std::int32_t raw) const;
    std::int32_t ZconvertValueToRaw(double value) const;
    juce::String ZgetValueText(std::int32_t raw) const;
    std::int32_t ZconvertDisplayToRaw(double value) const;
    juce::String ZgetFormattedValueText(std::int32_t raw) const;
    std::int32_t ZmapToRange(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    std::int32_t ZmapFromRange(std::int32_t top, std::int32_t bottom, std::int32_t position) const;
    double ZmapToRangeValue(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    juce::String ZgetRangeValueText(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    std::int32_t ZmapValueFromRange(double value, std::int32_t top, std::int32_t bottom) const;

private:
    juce::int64 zcurrentKey() const;
    const juce::MemoryBlock& zkeyBytes() const { return readBytes.getSize() > 0 ? readBytes : writeBytes; }
    // The 0-based range [first, last] summed by a checksum of kind 1 or 2 over n bytes, after the
    // checksum's own place is checked; false when it lies outside the bytes.
    bool zchecksumRange(int n, int& first, int& last) const;
    bool zisChecksumByte(int index, int n) const;
    // Copies bytes into the block and puts the checksum in.
    bool zbuildCommand(const juce::MemoryBlock& bytes, juce::MemoryBlock& block) const;
    // Resets a value place that ends beyond its bytes.
    static void zresetPlaceBeyond(int& start, int& length, const juce::MemoryBlock& bytes);
    bool zconvertAllTexts();
    // Stores a value that differs, says so and converts the texts again.
    template <typename Value> bool zsetAndRegenerate(Value& field, Value value, bool& changed)
    {
        if (field == value)
            return true;
        field = value;
        changed = true;
        ZregenerateDataBuffers();
        return true;
    }
    bool zvalueRange(const juce::MemoryBlock& bytes, int start, int length, int& firstStart, int& lastStart,
                     int& minimumLength, int& maximumLength) const;

    juce::String ipAddress;
    int port = 0;
    int transport = 0;
    bool keepConnection = true;
    bool periodicRead = true;
    juce::int32 shortKey = -1;
    std::uint64_t deviceValue = 0;
    bool writeEnabled = true;
    bool readEnabled = false;
    int checksumKind = 0;
    int stringFormat = 0;
    int valueFormat = 0;
    int startType = 0;
    int endType = 0;
    int maximum = 1;
    int minimum = 0;
    int decimals = 0;
    juce::String unit;
    std::uint8_t startByte = 0;
    std::uint8_t endByte = 0;
    std::uint8_t startRaw = 0;
    std::uint8_t endRaw = 0;
    int startLength = 0;
    int endLength = 0;
    int checksumStart = -1;
    int checksumLength = -1;
    int writeValueStart = -1;
    int writeValueLength = -1;
    int replyValueStart = -1;
    int replyValueLength = -1;
    juce::String writeText;
    juce::String readText;
    juce::String replyText;
    juce::MemoryBlock writeBytes;
    juce::MemoryBlock readBytes;
    juce::MemoryBlock replyBytes;
    juce::StringArray writeTokens;
    juce::StringArray readTokens;
    juce::StringArray replyTokens;
};
