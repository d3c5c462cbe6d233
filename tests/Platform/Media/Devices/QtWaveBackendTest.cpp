// The wave components on the machine's devices: the synthetic tone records
// without any sound hardware; the output plays on a PulseAudio null sink of
// the test's own, and skips where none can start.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "Platform/Host/QtHost.h"
#include "Platform/Media/Devices/QtWaveBackend.h"
#include "Platform/Media/Devices/SyntheticSources.h"
#include "Platform/Media/Wave/AudioIn.h"
#include "Platform/Media/Wave/AudioOut.h"
#include "Platform/Media/Wave/PcmPeakLevel.h"
#include "tests/support/PulseServer.h"

namespace corvane::media {
namespace {

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Wakes the waiting loop now and then to ask again; it sleeps in between.
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class QtWaveBackendTest : public ::testing::Test {
protected:
    QtWaveBackendTest() : app_(argc_, argv_) {}

    // The server first: Qt's audio connects to it when first asked.
    TPulseServer pulse_;
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
    TQtHost host_;
    TQtWaveBackend backend_{host_};
};

TEST_F(QtWaveBackendTest, TheSyntheticToneIsTheLastInputAndRecordsBlocksInOrder) {
    const std::vector<std::string> inputs = backend_.InputDeviceNames();
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back(), kSyntheticToneName);

    TdeAudioIn in(backend_);
    TdeWaveFormat format;
    format.SetPcm(1, 8000, 16);
    in.SetFormat(format);
    in.SetBufferSize(160);
    in.SetDeviceNumber(static_cast<std::uint8_t>(inputs.size() - 1));
    std::vector<std::int32_t> peaks;
    in.OnAudioRecorded = [&](TdeAudioIO& sender, const std::uint8_t* data, std::size_t size) {
        EXPECT_EQ(size, 160u);
        std::int32_t left = 0, right = 0;
        PcmPeakLevel(sender.Format(), data, size, left, right);
        peaks.push_back(std::abs(left));
    };
    in.Open();
    ASSERT_TRUE(RunUntil([&] { return peaks.size() >= 8; }, 10000));
    in.Close();
    for (std::int32_t peak : peaks)
        EXPECT_GT(peak, 12000) << "a 10 ms block of 440 Hz holds a crest";
}

TEST_F(QtWaveBackendTest, PlayedBlocksComeBackFromTheServersOutput) {
    if (!pulse_.Started())
        GTEST_SKIP() << "no PulseAudio server for the test: " << pulse_.Why();
    ASSERT_FALSE(backend_.OutputDeviceNames().empty());
    TdeAudioOut out(backend_);
    TdeWaveFormat format;
    format.SetPcm(1, 8000, 16);
    out.SetFormat(format);
    std::size_t played = 0;
    out.OnAudioPlayed = [&](TdeAudioIO&, const std::uint8_t*, std::size_t size) { played += size; };
    out.Open();
    for (std::uint64_t block = 0; block < 10; ++block) {
        const std::vector<std::uint8_t> tone = SyntheticTone(format, 1600, block * 800);
        out.Play(tone.data(), tone.size());
    }
    EXPECT_EQ(out.Queued(), 10u);
    ASSERT_TRUE(RunUntil([&] { return played == 16000; }, 15000)) << played;
    EXPECT_EQ(out.Queued(), 0u);
    out.Close();
}

}  // namespace
}  // namespace corvane::media
