// A viewing engine against a relay of the test's own making, which carries
// whatever stream the test likes: another sender's stream with higher
// sequence numbers, and pictures far larger than any the program sends.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CorvaneTestPaths.h"
#include "Platform/Host/QtHost.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "Platform/Media/Core/Vp8Payload.h"
#include "Platform/Media/Core/Vp8PictureSize.h"
#include "Platform/Media/Engine/MediaHub.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "Platform/Media/Engine/VideoEncoder.h"
#include "tests/support/QtEventLoop.h"

using namespace corvane;
using namespace corvane::media;
using corvane::test::PumpUntil;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The relay's side of one viewer: it accepts him, sends him what the test
// gives it, and counts his key picture requests.
class TScriptedRelay {
public:
    TScriptedRelay() : socket_(*TUdpSocket::Bind(TUdpSocket::Loopback(), 0)) {}

    std::uint16_t Port() const { return socket_.LocalPort(); }
    bool HasViewer() const { return viewerPort_ != 0; }
    int KeyRequests() const { return keyRequests_; }

    void Serve() {
        std::array<std::uint8_t, 2048> buffer;
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        while (const auto size = socket_.ReceiveFrom(buffer, from, port)) {
            const std::span<const std::uint8_t> bytes(buffer.data(), *size);
            if (const auto control = DecodeMediaControl(bytes)) {
                if (control->Kind == EMediaControl::Subscribe) {
                    viewerAddress_ = from;
                    viewerPort_ = port;
                    TMediaControl answer = *control;
                    answer.Kind = EMediaControl::Accepted;
                    Send(EncodeMediaControl(answer));
                }
            } else if (DecodePictureLoss(bytes)) {
                ++keyRequests_;
            }
        }
    }
    void Send(const Bytes& bytes) { socket_.SendTo(viewerAddress_, viewerPort_, bytes); }

private:
    TUdpSocket socket_;
    std::uint32_t viewerAddress_ = 0;
    std::uint16_t viewerPort_ = 0;
    int keyRequests_ = 0;
};

// A sender's coding and packets: its own SSRC and sequence numbers.
class TSender {
public:
    TSender(int width, int height, std::uint32_t ssrc, std::uint16_t firstSequence)
        : pattern_(width, height), encoder_(width, height, 15, 300), ssrc_(ssrc), sequence_(firstSequence) {}

    void RequestKey() { encoder_.RequestKey(); }
    // Codes the next picture of its pattern and sends it.
    void SendNext(TScriptedRelay& relay) {
        if (const auto coded = encoder_.Encode(pattern_.Next()))
            SendCoded(relay, coded->Data);
    }
    void SendCoded(TScriptedRelay& relay, const Bytes& coded) {
        const auto pieces = PacketizeVp8(coded, pictureId_, 1200);
        pictureId_ = static_cast<std::uint16_t>((pictureId_ + 1) & 0x7FFF);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            relay.Send(EncodeRtp({.Marker = i + 1 == pieces.size(),
                                  .PayloadType = Vp8PayloadType,
                                  .Sequence = sequence_++,
                                  .Timestamp = 6000u * pictureId_,
                                  .Ssrc = ssrc_},
                                 pieces[i]));
    }

private:
    TTestPattern pattern_;
    TVideoEncoder encoder_;
    std::uint32_t ssrc_;
    std::uint16_t sequence_;
    std::uint16_t pictureId_ = 0;
};

// The widths of the pictures the engine announced, in order.
struct TShown final : IAVEngineEvents {
    explicit TShown(IAVEngine& engine) : Engine(engine) { engine.SetEvents(this); }
    void OnVideoOut() override {}
    void OnVolumeOut(std::uint32_t) override {}
    void OnFFTOut(const std::int16_t*, std::uint32_t) override {}
    void OnPicture() override { Widths.push_back(Engine.LatestPicture()->Width); }

    IAVEngine& Engine;
    std::vector<int> Widths;
};

// Resident memory in kilobytes.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// A flat 8192 x 8192 picture that libvpx coded as a key picture (quantizer
// 63), kept gzipped: 112 KB, about what a sender of such pictures sends
// twice a second.
Bytes OversizedKeyPicture() {
    const std::string path =
        std::string(CORVANE_TEST_DATA) + "/Platform/Media/Engine/data/oversized-key-8192.vp8.gz";
    gzFile file = gzopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    Bytes bytes;
    if (file == nullptr)
        return bytes;
    std::array<std::uint8_t, 16384> chunk;
    int got = 0;
    while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    gzclose(file);
    return bytes;
}

// The media thread's trace lines about dropped pictures.
std::atomic<int> droppedLines{0};
void CountDropped(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QStringLiteral("was dropped")))
        ++droppedLines;
}

class MediaViewerDefenceTest : public ::testing::Test {
protected:
    MediaViewerDefenceTest() : viewer_(hub_.CreateEngine({.UserId = 11, .Session = 33, .SessionShort = 1})) {
        shown_.emplace(*viewer_);
        viewer_->Open("127.0.0.1", relay_.Port(), 100, 0);
        viewer_->EnableAudio(0);
        EXPECT_TRUE(PumpUntil([&] { return relay_.Serve(), relay_.HasViewer(); }, 10000));
    }

    // Sends `sender`'s pictures on the picture clock until `done` holds or
    // the deadline passes; a key request makes his next picture a key one.
    template <typename F>
    bool SendUntil(TSender& sender, F done, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        int requests = relay_.KeyRequests();
        while (!done() && std::chrono::steady_clock::now() < end) {
            if (relay_.KeyRequests() != requests) {
                requests = relay_.KeyRequests();
                sender.RequestKey();
            }
            sender.SendNext(relay_);
            PumpUntil([&] { return relay_.Serve(), done(); }, 66);
        }
        return done();
    }
    std::size_t ShownOf(int width) const {
        return static_cast<std::size_t>(std::count(shown_->Widths.begin(), shown_->Widths.end(), width));
    }

    TQtHost host_;
    TMediaHub hub_{host_, TMediaSettings{.Source = EMediaSource::Synthetic, .PlayAudio = false}};
    TScriptedRelay relay_;
    std::unique_ptr<IAVEngine> viewer_;
    std::optional<TShown> shown_;
};

}  // namespace

TEST_F(MediaViewerDefenceTest, TheHoldersPicturesComeBackWithinASecondAfterAnotherSenderStops) {
    TSender holder(320, 240, 1, 100);
    ASSERT_TRUE(SendUntil(
        holder, [&] { return ShownOf(320) >= 3; }, std::chrono::seconds(20)));
    // Someone else's stream, its sequence numbers a thousand ahead of the holder's.
    TSender stranger(176, 144, 2, 1100);
    ASSERT_TRUE(SendUntil(
        stranger, [&] { return ShownOf(176) >= 3; }, std::chrono::seconds(20)));

    // It stops and the holder's stream goes on where it was.
    const std::size_t before = ShownOf(320);
    EXPECT_TRUE(SendUntil(
        holder, [&] { return ShownOf(320) > before; }, std::chrono::seconds(1)));
    EXPECT_EQ(shown_->Widths.back(), 320);
}

TEST_F(MediaViewerDefenceTest, PicturesOverTheBoundAreDroppedAndTheLastGoodOneStays) {
    const Bytes oversized = OversizedKeyPicture();
    ASSERT_EQ(Vp8KeyPictureSize(oversized), (TPictureSize{8192, 8192}));
    TSender holder(320, 240, 1, 100);
    ASSERT_TRUE(SendUntil(
        holder, [&] { return ShownOf(320) >= 5; }, std::chrono::seconds(20)));
    const auto lastGood = viewer_->LatestPicture();
    const std::size_t shownBefore = shown_->Widths.size();
    const long residentBefore = ResidentKb();

    // Six of them, each sent once the viewer has asked for a key picture again.
    droppedLines = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountDropped);
    int asked = 0;
    for (int i = 0; i < 6; ++i) {
        const int requests = relay_.KeyRequests();
        holder.SendCoded(relay_, oversized);
        asked += PumpUntil([&] { return relay_.Serve(), relay_.KeyRequests() > requests; }, 5000) ? 1 : 0;
    }
    const long residentAfter = ResidentKb();
    qInstallMessageHandler(previous);

    EXPECT_EQ(asked, 6);
    EXPECT_EQ(droppedLines, 1);
    EXPECT_EQ(shown_->Widths.size(), shownBefore);
    EXPECT_EQ(viewer_->LatestPicture(), lastGood);
    // One such picture decoded takes over 400 MB (its planes and their BGRA copy).
    EXPECT_LT(residentAfter - residentBefore, 32 * 1024) << residentBefore << " KB before";

    // A key picture of a size the program takes is shown again.
    ASSERT_TRUE(SendUntil(
        holder, [&] { return shown_->Widths.size() > shownBefore; }, std::chrono::seconds(20)));
    EXPECT_EQ(shown_->Widths.back(), 320);
}
