/*
 * Pins the 20-byte packet header to exact bytes and checks what its readers do with short input.
 * Parse wants the whole header and gives an empty optional otherwise, while Read leaves the
 * failure in the ByteReader. The Peek functions need just the first eight bytes, which hold the
 * marker and the command id.
 */
#include "Common/MsgHeader.h"

#include <gtest/gtest.h>

#include <vector>

#include "Common/Commands.h"

using namespace corvane;

TEST(MsgHeader, GoldenBytes) {
    TMsgHeader h;
    h.Cmd = CMD_KEEPALIVE;
    h.SessionA = 0x11223344;
    h.SessionB = 0xA1B2;
    ByteWriter w;
    h.Write(w);
    // Numbers are little-endian: the marker 0x2016 goes out as 16 20 00 00, then the command at 4,
    // SessionA at 8 and SessionB at 12. The six bytes from 14 are zero.
    const std::vector<std::uint8_t> golden = {0x16, 0x20, 0x00, 0x00, 0x1B, 0x20, 0x00, 0x00, 0x44, 0x33,
                                              0x22, 0x11, 0xB2, 0xA1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(w.Buffer(), golden);
    ASSERT_EQ(golden.size(), TMsgHeader::Size);

    auto back = TMsgHeader::Parse(golden);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Marker, PACKET_MARKER);
    EXPECT_EQ(back->Cmd, CMD_KEEPALIVE);
    EXPECT_EQ(back->SessionA, 0x11223344u);
    EXPECT_EQ(back->SessionB, 0xA1B2);
}

TEST(MsgHeader, AShortPacketIsAnError) {
    const std::vector<std::uint8_t> packet(TMsgHeader::Size - 1, 0);
    EXPECT_FALSE(TMsgHeader::Parse(packet));
    EXPECT_FALSE(TMsgHeader::Parse({}));

    ByteReader r(packet);
    TMsgHeader::Read(r);
    EXPECT_FALSE(r.Ok());
}

TEST(MsgHeader, TheCommandIdNeedsOnlyEightBytes) {
    const std::vector<std::uint8_t> idOnly = {0x16, 0x20, 0x00, 0x00, 0x87, 0x20, 0x00, 0x00};
    EXPECT_EQ(TMsgHeader::PeekCmd(idOnly), std::optional<std::uint32_t>(CMD_NO_RIGHT));
    EXPECT_FALSE(TMsgHeader::Parse(idOnly).has_value());
    // Seven bytes lack the top byte of the id, which is an error even though that byte is zero
    // here.
    EXPECT_FALSE(TMsgHeader::PeekCmd(std::span(idOnly).first(7)).has_value());
}

TEST(MsgHeader, AMarkedCommandIdNeedsTheMarkerFirst) {
    struct TCase {
        std::vector<std::uint8_t> packet;
        std::optional<std::uint32_t> cmd;
    };
    // The third row differs from the first only in its marker, 0x2017, and that alone loses the
    // id.
    const TCase cases[] = {
        {{0x16, 0x20, 0x00, 0x00, 0x87, 0x20, 0x00, 0x00}, CMD_NO_RIGHT},
        {{0x16, 0x20, 0x00, 0x00, 0x87, 0x20, 0x00, 0x00, 0xFF}, CMD_NO_RIGHT},
        {{0x17, 0x20, 0x00, 0x00, 0x87, 0x20, 0x00, 0x00}, std::nullopt},
        {{0x16, 0x20, 0x00, 0x00, 0x87, 0x20, 0x00}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TMsgHeader::PeekMarkedCmd(c.packet), c.cmd) << c.packet.size();
}
