/*
 * Checks the packet records field by field against fixed byte offsets. A test fills a record,
 * encodes it with a ByteWriter and looks at the bytes with helpers that don't use the codec, so a
 * mistake made alike in reading and writing still shows. ExpectRoundTrip then runs the codec's own
 * reader over the same bytes. The last tests cover short strings, a length byte followed by a
 * fixed number of GBK bytes; room notices are zero-terminated instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Records/MicInfo.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Common/Records/RoomUserInfo.h"
#include "Platform/Base/Text.h"

using namespace corvane;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Field readers written independently of the codec under test.
std::uint32_t U32At(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// The operands are promoted to int, so the result is cast back. A negative field reads as its
// unsigned pattern, -1 as 0xFFFF.
std::uint16_t U16At(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
double F64At(const Bytes& b, std::size_t at) {
    // Copied rather than read through a pointer, since a double may start at an unaligned offset,
    // such as 101 in the gift record.
    double v;
    std::memcpy(&v, &b[at], 8);  // the test machine is little-endian, like the wire
    return v;
}
// The GBK bytes of a short string field; the padding must be zero.
std::string ShortAt(const Bytes& b, std::size_t at, std::size_t capacity) {
    // For a nickname at 4 with capacity 31 and four text bytes, the text is at 5 to 8, the padding
    // at 9 to 35, and the next field starts at 36.
    std::size_t length = b[at];
    // This can't be an ASSERT, because those need a function that returns void. With a length
    // above the capacity the padding loop doesn't run.
    EXPECT_LE(length, capacity) << "at " << at;
    for (std::size_t i = at + 1 + length; i < at + 1 + capacity; ++i)
        EXPECT_EQ(b[i], 0) << "padding at " << i;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                       b.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
}

template <class R>
Bytes Encode(const R& record) {
    ByteWriter w;
    record.Write(w);
    return w.Take();
}

// Size, read back equal, written back byte-identical, one byte short fails.
template <class R>
void ExpectRoundTrip(const R& record, const Bytes& bytes) {
    ASSERT_EQ(bytes.size(), R::Size);
    ByteReader r(bytes);
    R back = R::Read(r);
    EXPECT_TRUE(r.Ok());
    // Ok() alone would accept a reader that stops early; the position shows that the whole record
    // was consumed, with any unused bytes at its end.
    EXPECT_EQ(r.Position(), R::Size);
    EXPECT_TRUE(back == record);
    EXPECT_EQ(Encode(back), bytes);

    ByteReader cut(bytes.data(), bytes.size() - 1);
    // The returned record is ignored, because Read has no failure result of its own: the missing
    // last byte shows in the reader's Ok().
    R::Read(cut);
    EXPECT_FALSE(cut.Ok());
}

// Gives consecutive values, so checking the first and last byte of an area fixes both its ends:
// Filled<34>(0x70) starts with 0x70 at offset 70 and ends with 0x91 at 103.
template <std::size_t N>
std::array<std::uint8_t, N> Filled(std::uint8_t first) {
    std::array<std::uint8_t, N> a;
    for (std::size_t i = 0; i < N; ++i)
        a[i] = static_cast<std::uint8_t>(first + i);
    return a;
}

const std::string kNick = "公麦";                 // GBK B9 AB C2 F3
const std::string kNickGbk = "\xB9\xAB\xC2\xF3";  // as it goes on the wire

}  // namespace

TEST(Records, MyselfInfoAtItsOffsets) {
    TMyselfInfo m;
    m.UserId = -1;
    m.Nickname = kNick;
    m.EnterKey = std::string(33, 'k');  // full capacity: read whole
    m.Unused70 = Filled<34>(0x70);
    m.FaceIndex = 12;
    m.Score = -5;
    m.Gold = 1000000;
    m.Role = 3;
    m.Level = 1010;
    m.Unused118 = Filled<2>(0xE0);
    m.SessionA = 0xCAFEBABE;
    m.SessionB = 0xBEEF;
    m.Unused126 = Filled<6>(0xA0);
    m.MediaIp1 = 0x0100007F;
    m.MediaIp2 = 0x0200007F;
    m.MediaPort = 5000;
    m.MicKind = 2;
    m.MicIndex = -1;
    m.Unused146 = {0x99};
    m.ChatBanned = 1;
    m.Session = 77;
    m.KeepaliveSentTick = 1;
    m.KeepaliveAnswerTick = 2;
    m.LoginTick = 3;
    m.GiftTick = 0xFFFFFFFF;

    const Bytes b = Encode(m);
    ASSERT_EQ(b.size(), 168u);
    EXPECT_EQ(U32At(b, 0), 0xFFFFFFFFu);
    EXPECT_EQ(ShortAt(b, 4, 31), kNickGbk);
    // The length byte is at 36 and the text fills 37 to 69. The next area starts at 70, with no
    // terminator between them.
    EXPECT_EQ(ShortAt(b, 36, 33), std::string(33, 'k'));
    EXPECT_EQ(b[70], 0x70);
    EXPECT_EQ(b[103], 0x70 + 33);
    EXPECT_EQ(U16At(b, 104), 12);
    EXPECT_EQ(U32At(b, 106), static_cast<std::uint32_t>(-5));
    EXPECT_EQ(U32At(b, 110), 1000000u);
    EXPECT_EQ(U16At(b, 114), 3);
    EXPECT_EQ(U16At(b, 116), 1010);
    EXPECT_EQ(b[118], 0xE0);
    EXPECT_EQ(U32At(b, 120), 0xCAFEBABEu);
    EXPECT_EQ(U16At(b, 124), 0xBEEF);
    EXPECT_EQ(b[126], 0xA0);
    EXPECT_EQ(b[131], 0xA5);
    EXPECT_EQ(U32At(b, 132), 0x0100007Fu);
    EXPECT_EQ(U32At(b, 136), 0x0200007Fu);
    EXPECT_EQ(U16At(b, 140), 5000);
    EXPECT_EQ(U16At(b, 142), 2);
    EXPECT_EQ(U16At(b, 144), 0xFFFF);
    EXPECT_EQ(b[146], 0x99);
    EXPECT_EQ(b[147], 1);
    EXPECT_EQ(U32At(b, 148), 77u);
    EXPECT_EQ(U32At(b, 152), 1u);
    EXPECT_EQ(U32At(b, 156), 2u);
    EXPECT_EQ(U32At(b, 160), 3u);
    EXPECT_EQ(U32At(b, 164), 0xFFFFFFFFu);
    ExpectRoundTrip(m, b);
}

TEST(Records, RoomInfoAtItsOffsetsAndSentBackUnchanged) {
    TRoomInfo info;
    info.RoomId = 10086;
    info.RoomName = "聊天室 One";
    info.OwnerId = 501;
    info.ViceOwnerIds = {1, 2, 0, 4};
    info.HasPassword = 1;
    info.RoomPassword = "pw";
    info.Unused110 = Filled<6>(0x10);
    info.GiftIntervalMs = 66;
    info.Unused120 = {0x20};
    // The nine flags get 1 to 9 instead of a plain 1, so that two swapped flags would show. They
    // lie at 121 to 129, the range that the loop below walks.
    info.AllowDice = 1;
    info.FreePublicMic = 2;
    info.FreePrivateMic = 3;
    info.RoomClosed = 4;
    info.AllowColorWords = 5;
    info.PublicChatOn = 6;
    info.PrivateChatOn = 7;
    info.TempNoticeOn = 8;
    info.ShowEnterLeave = 9;
    info.Unused130 = Filled<6>(0x30);

    const Bytes b = Encode(info);
    ASSERT_EQ(b.size(), 136u);
    EXPECT_EQ(U32At(b, 0), 10086u);
    // The name takes 51 bytes from offset 4, so the ids after it start at the odd offset 55:
    // fields are packed without alignment.
    EXPECT_EQ(ShortAt(b, 4, 50), "\xC1\xC4\xCC\xEC\xCA\xD2 One");
    EXPECT_EQ(U32At(b, 55), 501u);
    EXPECT_EQ(U32At(b, 59), 1u);
    EXPECT_EQ(U32At(b, 63), 2u);
    // A zero id keeps its place and doesn't end the list; the fourth id still follows at 71.
    EXPECT_EQ(U32At(b, 67), 0u);
    EXPECT_EQ(U32At(b, 71), 4u);
    EXPECT_EQ(b[75], 1);
    EXPECT_EQ(ShortAt(b, 76, 33), "pw");
    EXPECT_EQ(b[110], 0x10);
    EXPECT_EQ(b[115], 0x15);
    EXPECT_EQ(U32At(b, 116), 66u);
    EXPECT_EQ(b[120], 0x20);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(b[121 + i], i + 1) << i;
    EXPECT_EQ(b[130], 0x30);
    EXPECT_EQ(b[135], 0x35);
    ExpectRoundTrip(info, b);

    // What a server sent, with bytes we do not interpret, goes back as it came.
    Bytes received = b;
    // 112 is the third byte of Unused110, and 133 the fourth of Unused130. A reader that skipped
    // these areas would lose both values.
    received[112] = 0xEE;
    received[133] = 0xDD;
    ByteReader r(received);
    EXPECT_EQ(Encode(TRoomInfo::Read(r)), received);
}

TEST(Records, RoomNoticesFourTerminatedTexts) {
    TRoomNotices n;
    n.Notices = {"欢迎{style}color:red", "", std::string(500, 'a'), "x"};
    const Bytes b = Encode(n);
    // Four fields of 501 bytes, 500 for text and one for the zero, so they start at 0, 501, 1002
    // and 1503.
    ASSERT_EQ(b.size(), 2004u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[0])), "\xBB\xB6\xD3\xAD{style}color:red");
    EXPECT_EQ(b[501], 0);
    EXPECT_EQ(b[1002], 'a');
    EXPECT_EQ(b[1501], 'a');
    EXPECT_EQ(b[1502], 0);  // the terminator stays inside the field
    EXPECT_EQ(b[1503], 'x');
    ExpectRoundTrip(n, b);

    // A text too long for its field is cut to 500 bytes, never mid-character.
    TRoomNotices longText;
    longText.Notices[0] = "a";
    // The text comes to 601 GBK bytes. The letter and 249 characters make 499; one more character
    // would need 501, so the cut leaves one byte of the 500 unused.
    for (int i = 0; i < 300; ++i)
        longText.Notices[0] += "公";
    const Bytes lb = Encode(longText);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(&lb[0])), 499u);
    EXPECT_EQ(lb[500], 0);
}

TEST(Records, RoomUserInfoAtItsOffsets) {
    TRoomUserInfo u;
    u.UserId = 123456;
    u.Nickname = kNick;
    u.FaceIndex = 7;
    u.Unused38 = {0xAA, 0xBB};
    // In a 16-bit field -1 becomes 0xFFFF, while the -1 in SealId below takes 32 bits at offset
    // 51.
    u.MicKind = -1;
    u.Role = 2;
    u.Level = 1009;
    u.StarTitle = 2016;
    u.HasCamera = 1;
    u.Hidden = 0;
    u.ChatBanned = 1;
    u.SealId = -1;

    const Bytes b = Encode(u);
    EXPECT_EQ(U32At(b, 0), 123456u);
    EXPECT_EQ(ShortAt(b, 4, 31), kNickGbk);
    EXPECT_EQ(U16At(b, 36), 7);
    EXPECT_EQ(b[38], 0xAA);
    EXPECT_EQ(U16At(b, 40), 0xFFFF);
    EXPECT_EQ(U16At(b, 42), 2);
    EXPECT_EQ(U16At(b, 44), 1009);
    EXPECT_EQ(U16At(b, 46), 2016);
    EXPECT_EQ(b[48], 1);
    EXPECT_EQ(b[49], 0);
    EXPECT_EQ(b[50], 1);
    EXPECT_EQ(U32At(b, 51), 0xFFFFFFFFu);
    ExpectRoundTrip(u, b);
}

TEST(Records, MicInfoAtItsOffsets) {
    TMicInfo m;
    m.UserId = 9;
    // 31 characters fill the field up to offset 35, so there is no padding before Unused36 and a
    // text that ran over would show there.
    m.Nickname = std::string(31, 'n');
    m.Unused36 = {1, 2};
    m.MicKind = 1;
    m.Unused40 = {3, 4};
    m.MicIndex = 2;
    m.MediaIp1 = 0x0101A8C0;
    m.MediaIp2 = 0x0201A8C0;
    m.MediaPort = 8000;
    m.Unused54 = Filled<8>(0x54);

    const Bytes b = Encode(m);
    EXPECT_EQ(U32At(b, 0), 9u);
    EXPECT_EQ(ShortAt(b, 4, 31), std::string(31, 'n'));
    EXPECT_EQ(b[36], 1);
    EXPECT_EQ(U16At(b, 38), 1);
    EXPECT_EQ(b[41], 4);
    EXPECT_EQ(U16At(b, 42), 2);
    EXPECT_EQ(U32At(b, 44), 0x0101A8C0u);
    EXPECT_EQ(U32At(b, 48), 0x0201A8C0u);
    EXPECT_EQ(U16At(b, 52), 8000);
    EXPECT_EQ(b[54], 0x54);
    EXPECT_EQ(b[61], 0x5B);
    ExpectRoundTrip(m, b);
}

TEST(Records, GiftShowRecordAtItsOffsets) {
    TGiftShowRecord g;
    g.SenderId = 1;
    g.SenderNick = "a";
    g.ReceiverId = 2;
    g.ReceiverNick = kNick;
    g.GiftId = 300;
    g.Count = 99;
    // 20 characters fill offsets 81 to 100, which puts the time at 101.
    g.GiftName = std::string(20, 'g');
    g.GiveTime = TDateTime(45352.75);
    g.GiftText = "生日快乐";
    g.Platform = 2;
    g.FromPlatform = 1;

    const Bytes b = Encode(g);
    EXPECT_EQ(U32At(b, 0), 1u);
    EXPECT_EQ(ShortAt(b, 4, 31), "a");
    EXPECT_EQ(U32At(b, 36), 2u);
    EXPECT_EQ(ShortAt(b, 40, 31), kNickGbk);
    EXPECT_EQ(U32At(b, 72), 300u);
    EXPECT_EQ(U32At(b, 76), 99u);
    EXPECT_EQ(ShortAt(b, 80, 20), std::string(20, 'g'));
    EXPECT_EQ(F64At(b, 101), 45352.75);
    EXPECT_EQ(ShortAt(b, 109, 40), "\xC9\xFA\xC8\xD5\xBF\xEC\xC0\xD6");
    EXPECT_EQ(U16At(b, 150), 2);
    EXPECT_EQ(b[152], 1);
    ExpectRoundTrip(g, b);
}

TEST(Records, CastleRecordAtItsOffsets) {
    TCastleRecord c;
    c.KingId = -1;
    c.KingNick = "king";
    c.QueenId = 5;
    c.QueenNick = kNick;
    // The time takes eight bytes, 72 to 79, and Cavalry follows directly at 80.
    c.SinceTime = TDateTime(40000.125);
    c.Cavalry = 1234;

    const Bytes b = Encode(c);
    EXPECT_EQ(U32At(b, 0), 0xFFFFFFFFu);
    EXPECT_EQ(ShortAt(b, 4, 31), "king");
    EXPECT_EQ(U32At(b, 36), 5u);
    EXPECT_EQ(ShortAt(b, 40, 31), kNickGbk);
    EXPECT_EQ(F64At(b, 72), 40000.125);
    EXPECT_EQ(U32At(b, 80), 1234u);
    ExpectRoundTrip(c, b);
}

TEST(Records, ChequeRecordAtItsOffsets) {
    TChequeRecord c;
    c.Unused0 = {9, 8, 7, 6};
    // As a 16-bit pattern -3 is 0x10000 - 3 = 0xFFFD, the value checked at offset 4.
    c.PictureId = -3;
    c.Amount = 50;
    c.SenderId = 77;
    c.SenderNick = kNick;
    c.ReceiverId = 88;
    c.ReceiverNick = "r";
    // A negative day count goes to the wire as a plain double, sign included.
    c.GiveTime = TDateTime(-1.25);

    const Bytes b = Encode(c);
    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(b[3], 6);
    EXPECT_EQ(U16At(b, 4), 0xFFFD);
    EXPECT_EQ(U16At(b, 6), 50);
    EXPECT_EQ(U32At(b, 8), 77u);
    EXPECT_EQ(ShortAt(b, 12, 31), kNickGbk);
    EXPECT_EQ(U32At(b, 44), 88u);
    EXPECT_EQ(ShortAt(b, 48, 31), "r");
    EXPECT_EQ(F64At(b, 80), -1.25);
    ExpectRoundTrip(c, b);
}

TEST(Records, ShortStringFieldsFromTheWire) {
    // A length byte above the capacity is clamped to it; a full field is read
    // whole; a text too long for its field is cut at a character boundary.
    Bytes b(TRoomUserInfo::Size, 0);
    // Offset 4 is the nickname's length byte and 5 to 35 are its 31 text bytes. Taken at its word,
    // 255 would run into the fields after the nickname.
    b[4] = 255;
    for (std::size_t i = 5; i < 36; ++i)
        b[i] = 'z';
    ByteReader r(b);
    EXPECT_EQ(TRoomUserInfo::Read(r).Nickname, std::string(31, 'z'));
    EXPECT_TRUE(r.Ok());

    TRoomUserInfo u;
    u.Nickname = "a";
    for (int i = 0; i < 20; ++i)
        u.Nickname += "公";
    const Bytes w = Encode(u);
    EXPECT_EQ(w[4], 31);  // "a" and 15 double-byte characters; the 16th does not fit
    // 0xAB is the second byte of the double-byte character, so the field ends on a whole one.
    EXPECT_EQ(static_cast<std::uint8_t>(w[4 + 31]), 0xAB);
}

TEST(Records, ShortStringsOfEveryCapacity) {
    // Odd and even capacities both matter: after one ASCII letter, double-byte characters fill an
    // odd field exactly but leave one byte over in an even one.
    for (std::size_t capacity : {18u, 20u, 31u, 33u, 40u, 50u, 100u, 250u}) {
        SCOPED_TRACE(capacity);
        // Full: written and read whole.
        const std::string full(capacity, 'f');
        ByteWriter w;
        w.ShortString(full, capacity);
        ASSERT_EQ(w.Size(), capacity + 1);
        EXPECT_EQ(w.Buffer()[0], capacity);
        ByteReader r(w.Buffer());
        EXPECT_EQ(r.ShortString(capacity), full);
        EXPECT_EQ(ShortAt(w.Buffer(), 0, capacity), full);

        // Too long, ending in double-byte characters: cut before the one that
        // does not fit whole.
        std::string longer = "a";
        // The loop counts UTF-8 bytes, three per character, while the field counts two in GBK.
        // Twice the capacity is still enough: for 18 the text grows to 37 bytes in UTF-8, which is
        // 25 in GBK.
        while (longer.size() < capacity * 2)
            longer += "公";
        ByteWriter cut;
        cut.ShortString(longer, capacity);
        // One letter plus pairs has an odd length, so capacity 31 keeps 31 bytes and capacity 18
        // keeps 17. ShortAt below checks that the byte left over is zero.
        const std::size_t kept = capacity % 2 == 1 ? capacity : capacity - 1;
        EXPECT_EQ(cut.Buffer()[0], kept);
        ByteReader back(cut.Buffer());
        // The expected text comes from the raw field bytes, so this compares the reader with a
        // direct conversion of what was written.
        EXPECT_EQ(back.ShortString(capacity), corvane::GbkToUtf8(ShortAt(cut.Buffer(), 0, capacity)));

        // A length byte above the capacity reads as the capacity.
        Bytes over = w.Buffer();
        // 255 is above the largest capacity in the list, 250, so one value serves for them all.
        over[0] = 255;
        ByteReader clamped(over);
        EXPECT_EQ(clamped.ShortString(capacity), full);
        EXPECT_TRUE(clamped.Ok());

        // A field cut short by the end of the packet is an error.
        ByteReader shortField(over.data(), over.size() - 1);
        // The length is clamped as before, but the last text byte is missing, so clamping must not
        // hide a packet that ends too soon.
        shortField.ShortString(capacity);
        EXPECT_FALSE(shortField.Ok());
    }
}
