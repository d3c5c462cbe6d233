/*
 * Checks the byte formats of the media path: RTP packets, VP8 payload descriptors, RTCP picture
 * loss, the media control messages and the size in a VP8 key picture. Encoders are held to exact
 * bytes where the layout matters, and their output is fed back through the matching decoder.
 * Hand-written byte rows cover forms the encoders are not asked for here, and cut or contradictory
 * input, for which a decoder must give an empty result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/Vp8Payload.h"
#include "Platform/Media/Core/Vp8PictureSize.h"

using namespace corvane::media;
using Bytes = std::vector<std::uint8_t>;

TEST(RtpPacket, WritesTheFixedHeaderInNetworkOrder) {
    const Bytes payload{0xAA, 0xBB};
    const Bytes bytes = EncodeRtp(
        {.Marker = true, .PayloadType = 96, .Sequence = 0x1234, .Timestamp = 0x01020304, .Ssrc = 0xCAFEBABE},
        payload);
    // The second byte joins the marker bit and the payload type: 0x80 | 96 = 0xE0.
    const Bytes expected{0x80, 0xE0, 0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0xCA, 0xFE, 0xBA, 0xBE, 0xAA, 0xBB};
    EXPECT_EQ(bytes, expected);
    const auto packet = DecodeRtp(bytes);
    ASSERT_TRUE(packet);
    EXPECT_TRUE(packet->Header.Marker);
    EXPECT_EQ(packet->Header.PayloadType, 96);
    EXPECT_EQ(packet->Header.Sequence, 0x1234);
    EXPECT_EQ(packet->Header.Timestamp, 0x01020304u);
    EXPECT_EQ(packet->Header.Ssrc, 0xCAFEBABEu);
    EXPECT_EQ(Bytes(packet->Payload.begin(), packet->Payload.end()), payload);
}

TEST(RtpPacket, ReadsContributorsExtensionAndPadding) {
    // Padding bit, extension bit, one contributing source; 2 padding bytes.
    const Bytes bytes{0xB1, 0x6F, 0,    1,    0, 0, 0, 2, 0, 0, 0,    3, 9, 9,
                      9,    9,    0xBE, 0xDE, 0, 1, 7, 7, 7, 7, 0x55, 0, 2};
    // The payload starts at byte 24: 12 of fixed header, 4 for the contributor, 4 of extension
    // header and one 4-byte extension word. The last byte, 2, counts itself as padding, so of the
    // three bytes left only 0x55 is payload.
    const auto packet = DecodeRtp(bytes);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->Header.PayloadType, 111);
    EXPECT_EQ(Bytes(packet->Payload.begin(), packet->Payload.end()), Bytes{0x55});
}

TEST(RtpPacket, RejectsWhatIsNotAWholePacket) {
    const std::vector<Bytes> cases{
        {},
        {0x80, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0},                 // short header
        {0x40, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3},              // version 1
        {0x81, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3},              // contributor missing
        {0x90, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 5},  // extension longer than the packet
        {0xA0, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 2, 9},     // padding longer than the payload
        {0xA0, 0x60, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 2, 0},     // padding count 0
        {0x81, 0xCE, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2},              // RTCP
    };
    for (const Bytes& bytes : cases)
        EXPECT_FALSE(DecodeRtp(bytes)) << ::testing::PrintToString(bytes);
}

TEST(Vp8Payload, SplitsAPictureIntoEvenPiecesThatJoinAgain) {
    Bytes picture(2500);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint8_t>(i * 7);
    picture[0] = 0x10;  // inverse key flag clear: a key picture
    const auto pieces = PacketizeVp8(picture, 0x1234, 1004);
    // Two pieces of at most 1004 bytes could carry no more than 2008, so 2500 bytes need three,
    // about 834 each when split evenly.
    ASSERT_EQ(pieces.size(), 3u);
    Bytes joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), 1004u);
        const auto d = DecodeVp8Payload(pieces[i]);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->StartsPicture(), i == 0);
        EXPECT_EQ(d->PictureId, 0x1234);
        joined.insert(joined.end(), d->Data.begin(), d->Data.end());
    }
    EXPECT_EQ(joined, picture);
    EXPECT_TRUE(DecodeVp8Payload(pieces[0])->IsKeyPicture());
    // The sizes are unsigned, so a last piece larger than the first would wrap to a huge number
    // and fail as well.
    EXPECT_LE(pieces[0].size() - pieces[2].size(), 2u);
}

TEST(Vp8Payload, ReadsEveryDescriptorForm) {
    struct Case {
        Bytes Payload;
        bool Valid;
        bool Starts;
        std::optional<std::uint16_t> PictureId;
        std::size_t DataSize;
    };
    // A set top bit in the first picture id byte means a second one follows: 0x81, 0x02 gives 0x01
    // * 256 + 2 = 0x102. A picture starts only where the 0x10 bit is set and the partition is 0,
    // so the rows beginning 0x80 and 0x11 are valid but start nothing.
    const std::vector<Case> cases{
        {{0x10, 0x9D}, true, true, std::nullopt, 1},                            // bare descriptor
        {{0x90, 0x80, 0x05, 0x9D, 0x01}, true, true, 5, 2},                     // 7-bit picture id
        {{0x80, 0x80, 0x81, 0x02, 0x9D}, true, false, 0x102, 1},                // 15-bit picture id
        {{0x90, 0xF0, 0x81, 0x02, 0x11, 0x22, 0x9D}, true, true, 0x102, 1},     // all extensions
        {{0x11, 0x9D}, true, false, std::nullopt, 1},                           // partition 1
        {{0x90, 0xF0, 0x81, 0x02, 0x11, 0x22}, false, false, std::nullopt, 0},  // no data
        {{0x90, 0x80, 0x81}, false, false, std::nullopt, 0},                    // cut picture id
        {{}, false, false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto d = DecodeVp8Payload(c.Payload);
        ASSERT_EQ(d.has_value(), c.Valid) << ::testing::PrintToString(c.Payload);
        if (!d)
            continue;
        EXPECT_EQ(d->StartsPicture(), c.Starts);
        EXPECT_EQ(d->PictureId, c.PictureId);
        EXPECT_EQ(d->Data.size(), c.DataSize);
    }
}

TEST(RtcpFeedback, PictureLossRoundTripsAndIsFoundInACompoundPacket) {
    const Bytes pli = EncodePictureLoss({.SenderSsrc = 7, .MediaSsrc = 0x01020304});
    // The length field counts 32-bit words less one: 12 bytes are 3 words, hence 2.
    EXPECT_EQ(pli, (Bytes{0x81, 206, 0, 2, 0, 0, 0, 7, 1, 2, 3, 4}));
    // Its length of 1 means 8 bytes, which the decoder has to step over to reach the picture loss
    // packet.
    Bytes compound{0x80, 201, 0, 1, 0, 0, 0, 9};  // an empty receiver report first
    compound.insert(compound.end(), pli.begin(), pli.end());
    const auto found = DecodePictureLoss(compound);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->SenderSsrc, 7u);
    EXPECT_EQ(found->MediaSsrc, 0x01020304u);
    EXPECT_FALSE(DecodePictureLoss(Bytes{0x81, 206, 0, 2, 0, 0, 0, 7}));  // length beyond the data
    EXPECT_FALSE(DecodePictureLoss(Bytes{0x82, 206, 0, 2, 0, 0, 0, 7, 1, 2, 3, 4}));  // other feedback
    EXPECT_FALSE(DecodePictureLoss(Bytes{0x80, 201, 0xFF, 0xFF}));
}

TEST(MediaControl, RoundTripsEveryKindAndRejectsStrangers) {
    for (auto kind : {EMediaControl::Publish, EMediaControl::Subscribe, EMediaControl::Leave,
                      EMediaControl::KeepAlive, EMediaControl::Accepted, EMediaControl::Refused}) {
        const TMediaControl control{.Kind = kind,
                                    .Reason = ERefusal::NotVip,
                                    .UserId = 1001,
                                    .Session = 0xABCDEF01,
                                    .SessionShort = 77};
        const Bytes bytes = EncodeMediaControl(control);
        ASSERT_EQ(bytes.size(), MediaControlSize);
        EXPECT_TRUE(IsMediaControl(bytes));
        // The first byte is 'M', 0x4D, whose top two bits are 01, while RTP's version 2 needs 10;
        // the first byte alone tells the two apart.
        EXPECT_FALSE(IsRtpVersion(bytes));
        EXPECT_EQ(DecodeMediaControl(bytes), control);
    }
    const Bytes good = EncodeMediaControl({.Kind = EMediaControl::Publish, .UserId = 5});
    // Byte 1 is the kind, byte 3 the reason, and bytes 4 to 7 the user id with its high byte
    // first; the fields not set here encode as zeros.
    EXPECT_EQ(good, (Bytes{'M', 1, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0}));
    Bytes badKind = good;
    badKind[1] = 9;
    Bytes badReason = good;
    badReason[3] = 42;
    EXPECT_FALSE(DecodeMediaControl(badKind));
    EXPECT_FALSE(DecodeMediaControl(badReason));
    EXPECT_FALSE(DecodeMediaControl(Bytes(good.begin(), good.end() - 1)));
}

TEST(Vp8PictureSize, OnlyAKeyPictureWithAWholeHeaderDeclaresASize) {
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Coded;
        std::optional<TPictureSize> Size;
        // Not the same as having a size: a picture that is not key, or is empty, declares none and
        // passes, while a key picture whose header cannot be read is refused.
        bool Fits;  // within 640 x 480
    };
    // After the 3-byte frame tag and the start code 9D 01 2A come width and height, low byte
    // first: 0x80, 0x02 is 0x0280 = 640 and 0xE0, 0x01 is 0x01E0 = 480.
    const std::vector<std::uint8_t> key640{0x50, 0x10, 0x00, 0x9D, 0x01, 0x2A, 0x80, 0x02, 0xE0, 0x01};
    std::vector<std::uint8_t> scaled = key640;
    // The byte becomes 0xC2; keeping only the low 14 bits of the field still gives 640.
    scaled[7] |= 0xC0;  // scale bits above the 14 of the width
    std::vector<std::uint8_t> wider = key640;
    wider[6] = 0x81;  // 641
    const Case cases[] = {
        {"640 x 480", key640, TPictureSize{640, 480}, true},
        {"scaled", scaled, TPictureSize{640, 480}, true},
        {"one wider", wider, TPictureSize{641, 480}, false},
        {"8192 x 8192",
         {0x50, 0x10, 0x00, 0x9D, 0x01, 0x2A, 0x00, 0x20, 0x00, 0x20},
         TPictureSize{8192, 8192},
         false},
        {"cut short", {0x50, 0x10, 0x00, 0x9D, 0x01, 0x2A, 0x80, 0x02, 0xE0}, std::nullopt, false},
        {"no start code", {0x50, 0x10, 0x00, 0x9D, 0x01, 0x2B, 0x80, 0x02, 0xE0, 0x01}, std::nullopt, false},
        {"not key", {0x51, 0x10, 0x00, 0x00}, std::nullopt, true},
        {"empty", {}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vp8KeyPictureSize(c.Coded), c.Size) << c.Name;
        EXPECT_EQ(Vp8PictureFits(c.Coded, {640, 480}), c.Fits) << c.Name;
    }
}
