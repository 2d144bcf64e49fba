/*
 * Checks that the big-endian helpers store and read the most significant byte first, for 16- and
 * 64-bit words.
 */
#include "dsp/records/RecordBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RecordBytes, BigEndianWords)
{
    std::uint8_t bytes[8] = {};
    zstoreBE16(bytes, 0x1234);
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[1], 0x34);
    EXPECT_EQ(zreadBE16(bytes), 0x1234);
    zstoreBE64(bytes, 0x0102030405060708ull);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[i], i + 1);
}
