/*
 * Fields go through ByteWriter into a buffer and come back through ByteReader, or are read from
 * arrays laid out by hand to show what the reader does with bad data. Both keep a position that
 * moves field by field, so reads must follow the order and the capacities of the writes. A read
 * that does not fit gives zero or an empty value, leaves the position alone and marks the reader
 * as failed, and later reads fail too. Callers can therefore read a whole record and ask Ok() once
 * at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

using namespace corvane;

TEST(ByteCodec, WritesAndReadsLittleEndianFields) {
    ByteWriter w;
    w.U8(0x12).U16(0x3456).U32(0x789ABCDE).I16(-2).I32(-3).F64(45000.5);
    const std::vector<std::uint8_t> want = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78,
                                            0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF};
    // 13 bytes are spelled out above and the F64 adds 8. Its bytes are not compared one by one;
    // reading 45000.5 back below covers them.
    ASSERT_EQ(w.Size(), want.size() + 8);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), w.Buffer().begin()));

    ByteReader r(w.Buffer());
    EXPECT_EQ(r.U8(), 0x12);
    EXPECT_EQ(r.U16(), 0x3456);
    EXPECT_EQ(r.U32(), 0x789ABCDEu);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), -3);
    EXPECT_EQ(r.F64(), 45000.5);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteCodec, ReadingPastTheEndFailsAndSticks) {
    const std::uint8_t data[3] = {1, 2, 3};
    ByteReader r(data, sizeof data);
    // The low byte comes first: 01 02 gives 0x0201.
    EXPECT_EQ(r.U16(), 0x0201);
    EXPECT_EQ(r.U32(), 0u);  // only one byte left
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.U8(), 0u);  // sticky: even a read that would fit fails now
    EXPECT_FALSE(r.Ok());

    // A null pointer with a size of 10 counts as no data, so the first read fails instead of
    // touching memory.
    ByteReader empty(nullptr, 10);
    EXPECT_EQ(empty.U8(), 0u);
    EXPECT_FALSE(empty.Ok());

    ByteReader seek(data, sizeof data);
    // The position may stand just past the last byte, where nothing is left to read; one further
    // is an error.
    seek.Seek(3);
    EXPECT_TRUE(seek.Ok());
    seek.Seek(4);
    EXPECT_FALSE(seek.Ok());
}

TEST(ByteCodec, EveryReadFitsExactlyAtTheEndAndFailsOneByteShort) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* Name;
        Bytes Field;                            // exactly what the read takes
        std::function<bool(ByteReader&)> Read;  // true when it gave the "nothing" value
    };
    // The fields hold no zero or empty value of their own, so a successful read cannot pass for a
    // failed one. Skip returns nothing, so its entry just answers true and rests on the checks of
    // Ok() and Position().
    const Case cases[] = {
        {"U8", {1}, [](ByteReader& r) { return r.U8() == 0; }},
        {"U16", {1, 2}, [](ByteReader& r) { return r.U16() == 0; }},
        {"U32", {1, 2, 3, 4}, [](ByteReader& r) { return r.U32() == 0; }},
        {"F64", Bytes(8, 0x41), [](ByteReader& r) { return r.F64() == 0.0; }},
        {"ShortString", {3, 'a', 'b', 'c'}, [](ByteReader& r) { return r.ShortString(3).empty(); }},
        {"CountedText", {2, 0, 0, 0, 'a', 'b'}, [](ByteReader& r) { return r.CountedText().empty(); }},
        {"FixedText", {'a', 'b', 'c', 'd'}, [](ByteReader& r) { return r.FixedText(4).empty(); }},
        {"Bytes", {1, 2, 3}, [](ByteReader& r) { return r.Bytes(3).empty(); }},
        {"BytesInto",
         {1, 2, 3},
         [](ByteReader& r) {
             // Filled with 9 so that the zeros seen after a failed read must have been written by
             // the reader.
             std::uint8_t out[3] = {9, 9, 9};
             r.Bytes(out, 3);
             return out[0] == 0 && out[1] == 0 && out[2] == 0;
         }},
        {"Skip", {1, 2, 3}, [](ByteReader& r) { return (r.Skip(3), true); }},
        {"Sub", {1, 2, 3}, [](ByteReader& r) { return r.Sub(3).Size() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ByteReader whole(c.Field);
        // The answer is ignored here: with the whole field present the read gives its real value,
        // and what counts is that it ends exactly at the end.
        c.Read(whole);
        EXPECT_TRUE(whole.Ok());
        EXPECT_EQ(whole.Remaining(), 0u);

        // After a byte of something else, the same read one byte short.
        // Built byte by byte: GCC 12 takes a block copy here for one out of
        // bounds (-Warray-bounds).
        Bytes cut{0x7F};
        // Copies all but the last byte. For U8 that is none, so the read starts at the very end of
        // the data.
        for (std::size_t i = 0; i + 1 < c.Field.size(); ++i)
            cut.push_back(c.Field[i]);
        ByteReader r(cut);
        EXPECT_EQ(r.U8(), 0x7F);
        EXPECT_TRUE(c.Read(r)) << "a failed read gives nothing";
        EXPECT_FALSE(r.Ok());
        // Only the 0x7F has been taken. This matters for texts with a length in front: the length
        // fits and is looked at, yet the position must not stay behind it when the text is short.
        EXPECT_EQ(r.Position(), 1u) << "a failed read takes nothing";
    }
}

TEST(ByteCodec, ShortStrings) {
    // A full field is read whole, a length above the capacity is clamped.
    ByteWriter w;
    w.ShortString("abcde", 5).ShortString("toolong", 3).ShortString("", 2).ShortString("公麦", 3);
    const auto& b = w.Buffer();
    // A short string takes one length byte plus its full capacity whatever the text: 1+5, 1+3, 1+2
    // and 1+3. The fields thus start at 0, 6, 10 and 13.
    ASSERT_EQ(b.size(), 6u + 4u + 3u + 4u);
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[6], 3);
    EXPECT_EQ(b[13], 2);  // "公" only: a GBK character is never split

    ByteReader r(b);
    EXPECT_EQ(r.ShortString(5), "abcde");
    EXPECT_EQ(r.ShortString(3), "too");
    EXPECT_EQ(r.ShortString(2), "");
    EXPECT_EQ(r.ShortString(3), "公");
    EXPECT_TRUE(r.Ok());

    const std::uint8_t bad[4] = {200, 'x', 'y', 'z'};
    ByteReader clamp(bad, sizeof bad);
    // The length byte says 200 but the field has room for 3, so 3 characters are read and the
    // reader stays good.
    EXPECT_EQ(clamp.ShortString(3), "xyz");
    EXPECT_TRUE(clamp.Ok());

    ByteReader shortField(bad, 3);
    // Here the field itself, 4 bytes with its length, is longer than the 3 bytes of data. That is
    // a failure, not something to clamp.
    EXPECT_EQ(shortField.ShortString(3), "");
    EXPECT_FALSE(shortField.Ok());
}

TEST(ByteCodec, CountedAndFixedTexts) {
    ByteWriter w;
    w.CountedText("hi").CountedText("").FixedText("abc", 4).FixedText("abcdef", 4);
    ByteReader r(w.Buffer());
    EXPECT_EQ(r.CountedText(), "hi");
    EXPECT_EQ(r.CountedText(), "");
    EXPECT_EQ(r.FixedText(4), "abc");
    EXPECT_EQ(r.FixedText(4), "abc");  // the terminator always fits in the array
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);

    // A count beyond the data is an error and reads nothing.
    const std::uint8_t lying[6] = {100, 0, 0, 0, 'a', 'b'};
    ByteReader bad(lying, sizeof bad);
    // The count asks for 100 bytes and 2 are left.
    EXPECT_EQ(bad.CountedText(), "");
    EXPECT_FALSE(bad.Ok());
}

TEST(ByteCodec, EveryTextEndsAtItsFirstZeroByte) {
    // The whole field is still consumed: the next field is read where it lies.
    ByteWriter w;
    // The strings are built with explicit sizes, or they would end at the zero byte before
    // reaching the writer.
    w.ShortStringRaw(std::string("ab\0cd", 5), 6).CountedTextRaw(std::string("xy\0z", 4));
    w.FixedTextRaw(std::string("pq\0r", 4), 5).U8(7);
    ByteReader r(w.Buffer());
    EXPECT_EQ(r.ShortStringRaw(6), "ab");
    EXPECT_EQ(r.CountedTextRaw(), "xy");
    EXPECT_EQ(r.FixedTextRaw(5), "pq");
    // Reading 7 here shows that the bytes behind each zero were passed over and not taken for the
    // next field.
    EXPECT_EQ(r.U8(), 7);
    EXPECT_TRUE(r.Ok());

    EXPECT_EQ(ByteReader(w.Buffer()).ShortString(6), "ab");
    const std::uint8_t onlyZero[5] = {1, 0, 0, 0, 0};
    ByteReader zero(onlyZero, sizeof onlyZero);
    EXPECT_EQ(zero.CountedText(), "");
    // A count of 1 followed by a zero byte: the text is empty, but all 5 bytes are used up.
    EXPECT_EQ(zero.Remaining(), 0u);
}

TEST(ByteCodec, WriterFillsUnnamedBytesWithZero) {
    ByteWriter w(8);
    // The writer starts with 8 zero bytes. Writing at 4 replaces two of them without changing the
    // size; writing at 10 grows the buffer to 11 and fills 8 and 9 with zeros.
    w.Seek(4).U16(0xFFFF);
    w.Seek(10).U8(1);
    const std::vector<std::uint8_t> want = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 1};
    EXPECT_EQ(w.Buffer(), want);
}
