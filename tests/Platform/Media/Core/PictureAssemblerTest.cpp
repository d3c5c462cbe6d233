#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/PictureAssembler.h"
#include "Platform/Media/Core/Vp8Payload.h"

using namespace corvane;
using namespace corvane::media;

namespace {

// A sender of pictures, each `pieces` packets long. Picture n's coded bytes
// start with the key flag byte and then carry n, so what comes out names it.
class TSender {
public:
    explicit TSender(std::uint16_t firstSequence, std::uint32_t ssrc = 1)
        : sequence_(firstSequence), ssrc_(ssrc) {}

    std::vector<std::vector<std::uint8_t>> Picture(bool key, int pieces = 3) {
        std::vector<std::uint8_t> coded(static_cast<std::size_t>(pieces) * 10, 0);
        coded[0] = key ? 0x00 : 0x01;
        coded[1] = static_cast<std::uint8_t>(number_);
        const auto payloads = PacketizeVp8(coded, static_cast<std::uint16_t>(number_), 14);
        std::vector<std::vector<std::uint8_t>> packets;
        for (std::size_t i = 0; i < payloads.size(); ++i)
            packets.push_back(EncodeRtp({.Marker = i + 1 == payloads.size(),
                                         .PayloadType = Vp8PayloadType,
                                         .Sequence = sequence_++,
                                         .Timestamp = 3000u * static_cast<std::uint32_t>(number_),
                                         .Ssrc = ssrc_},
                                        payloads[i]));
        ++number_;
        return packets;
    }

private:
    std::uint16_t sequence_;
    std::uint32_t ssrc_;
    int number_ = 0;
};

void Push(TPictureAssembler& assembler, const std::vector<std::uint8_t>& bytes) {
    assembler.Push(*DecodeRtp(bytes));
}

// The numbers of the pictures handed out, "k" after a key picture.
std::string Drain(TPictureAssembler& assembler) {
    std::string out;
    while (const auto picture = assembler.Pop())
        out += std::to_string(picture->Data[1]) + (picture->Key ? "k " : " ");
    return out;
}

}  // namespace

TEST(PictureAssembler, WaitsForAKeyPictureThenHandsOutWholePicturesInOrder) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender sender(100);
    EXPECT_TRUE(assembler.TakeKeyRequest());  // a fresh viewer asks for a key picture at once
    EXPECT_FALSE(assembler.TakeKeyRequest());
    // Each picture goes out as soon as its last piece comes.
    std::string seen;
    for (bool key : {false, true, false, false})
        for (const auto& p : sender.Picture(key)) {
            Push(assembler, p);
            seen += Drain(assembler);
        }
    EXPECT_EQ(seen, "1k 2 3 ");
    EXPECT_FALSE(assembler.Frozen());
    EXPECT_FALSE(assembler.TakeKeyRequest());
}

TEST(PictureAssembler, ReorderingAndDuplicatesChangeNothing) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender sender(65530);  // runs across the sequence wrap
    std::vector<std::vector<std::uint8_t>> all;
    for (bool key : {true, false, false, false, false}) {
        auto packets = sender.Picture(key);
        all.insert(all.end(), packets.begin(), packets.end());
    }
    // Swap neighbours pairwise and send every packet twice.
    for (std::size_t i = 0; i + 1 < all.size(); i += 2)
        std::swap(all[i], all[i + 1]);
    std::string seen;
    for (const auto& p : all) {
        Push(assembler, p);
        Push(assembler, p);
        seen += Drain(assembler);
    }
    EXPECT_EQ(seen, "0k 1 2 3 4 ");
    EXPECT_FALSE(assembler.Frozen());
}

TEST(PictureAssembler, ALostPieceFreezesTheViewUntilAWholeKeyPicture) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender sender(10);
    std::string seen;
    for (const auto& p : sender.Picture(true))
        Push(assembler, p);
    seen += Drain(assembler);
    EXPECT_FALSE(assembler.TakeKeyRequest());
    auto lost = sender.Picture(false);
    Push(assembler, lost[0]);
    Push(assembler, lost[2]);  // lost[1] never comes
    for (const auto& p : sender.Picture(false))
        Push(assembler, p);
    seen += Drain(assembler);
    EXPECT_EQ(seen, "0k ");
    EXPECT_FALSE(assembler.TakeKeyRequest());  // might still be reordering
    clock.Advance(TPictureAssembler::ReorderWaitMs);
    seen += Drain(assembler);
    EXPECT_TRUE(assembler.Frozen());
    EXPECT_TRUE(assembler.TakeKeyRequest());
    EXPECT_FALSE(assembler.TakeKeyRequest());  // not again at once
    // The lost piece coming late does not bring the stale picture back.
    Push(assembler, lost[1]);
    for (const auto& p : sender.Picture(false))
        Push(assembler, p);
    seen += Drain(assembler);
    EXPECT_EQ(seen, "0k ");
    clock.Advance(TPictureAssembler::KeyRequestIntervalMs);
    EXPECT_TRUE(assembler.TakeKeyRequest());
    for (bool key : {true, false})
        for (const auto& p : sender.Picture(key))
            Push(assembler, p);
    seen += Drain(assembler);
    EXPECT_EQ(seen, "0k 4k 5 ");
    EXPECT_FALSE(assembler.TakeKeyRequest());
}

TEST(PictureAssembler, AWholeLostPictureIsALossToo) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender sender(0xFFFE);
    for (const auto& p : sender.Picture(true, 1))
        Push(assembler, p);
    sender.Picture(false, 1);  // dropped on the way
    for (const auto& p : sender.Picture(false, 1))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "0k ");
    clock.Advance(TPictureAssembler::ReorderWaitMs - 1);
    EXPECT_EQ(Drain(assembler), "");
    EXPECT_FALSE(assembler.Frozen());
    clock.Advance(1);
    EXPECT_EQ(Drain(assembler), "");
    EXPECT_TRUE(assembler.Frozen());
}

TEST(PictureAssembler, ANewerKeyPictureJumpsOverAGapAndADecodeFailureFreezes) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender sender(500);
    for (const auto& p : sender.Picture(true))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "0k ");
    auto partial = sender.Picture(false);
    Push(assembler, partial[0]);
    for (const auto& p : sender.Picture(true))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "2k ");
    assembler.DecodeFailed();
    EXPECT_TRUE(assembler.Frozen());
    EXPECT_TRUE(assembler.TakeKeyRequest());
    for (const auto& p : sender.Picture(false))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "");
}

TEST(PictureAssembler, PacketsThatAreNotVp8OrNotPiecesAreIgnored) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    const std::vector<std::uint8_t> audio =
        EncodeRtp({.Marker = true, .PayloadType = OpusPayloadType, .Sequence = 1},
                  std::vector<std::uint8_t>{0x10, 0x00});
    const std::vector<std::uint8_t> empty = EncodeRtp(
        {.Marker = true, .PayloadType = Vp8PayloadType, .Sequence = 1}, std::vector<std::uint8_t>{0x90});
    Push(assembler, audio);
    Push(assembler, empty);
    EXPECT_EQ(Drain(assembler), "");
}

// Another sender's stream, its sequence numbers ahead of the holder's, takes
// the view for a while; when it stops, the holder's next picture starts the
// view afresh: a key request at once, and his key picture shown.
TEST(PictureAssembler, AnotherSendersStreamDoesNotHoldBackTheHoldersPictures) {
    ManualClock clock;
    TPictureAssembler assembler(clock);
    TSender holder(100, 1);
    TSender stranger(1100, 2);
    EXPECT_TRUE(assembler.TakeKeyRequest());
    std::string seen;
    for (TSender* sender : {&holder, &stranger})
        for (bool key : {true, false, false})
            for (const auto& p : sender->Picture(key)) {
                Push(assembler, p);
                seen += Drain(assembler);
                clock.Advance(10);
            }
    EXPECT_EQ(seen, "0k 1 2 0k 1 2 ");
    EXPECT_FALSE(assembler.TakeKeyRequest());

    clock.Advance(40);
    for (const auto& p : holder.Picture(false))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "");
    EXPECT_TRUE(assembler.Frozen());
    EXPECT_TRUE(assembler.TakeKeyRequest());
    clock.Advance(100);  // the holder answers the request
    for (const auto& p : holder.Picture(true))
        Push(assembler, p);
    EXPECT_EQ(Drain(assembler), "4k ");
    EXPECT_FALSE(assembler.Frozen());
}
