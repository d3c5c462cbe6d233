// The video window's tool strip on a real X server with real pointer moves:
// it shows over the video while the pointer is over the window showing a
// user, stays while the pointer moves between the window's parts (the video,
// the name bar), and goes when the pointer leaves. No clock is advanced: the
// window's own enter and leave drive it.

#include <gtest/gtest.h>

#include <memory>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/FrequencyBarsPanel.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Label.h"
#include "Skin/Controls/SkinPanel.h"
#include "XvfbFixture.h"
#include "tests/support/Media/FakeAVEngine.h"

namespace corvane {
namespace {

class AVShowFrameXvfbTest : public XvfbTest {
protected:
    void SetUp() override {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        form = NewForm(Bounds(100, 100, 420, 320));
        form->SetCaption("Video");
        frame = new TframeAVShow(form);
        frame->SetParent(form);
        frame->SetBounds(20, 20, 242, 206);
        frame->SetEngineFactory(engines.Factory(), {77, 5, 6});
    }

    void TearDown() override {
        delete form;
        form = nullptr;
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }

    void Open() { frame->OpenAV(false, 123, "小红", 1, 100, 1, "10.0.0.2", 7000, 100, 0); }

    bool StripShows() const {
        return frame->pnlVideoTop->Visible() && frame->pnlVideoTop->Widget()->isVisible();
    }

    media::test::FakeAVEngines engines;
    std::unique_ptr<TgKestrine> module_;
    TForm* form = nullptr;
    TframeAVShow* frame = nullptr;
};

TEST_F(AVShowFrameXvfbTest, TheToolStripFollowsThePointerOverAShownUser) {
    ASSERT_TRUE(ShowAndWait(form));
    const TPoint outside = ScreenPoint(form, {380, 280});
    const TPoint onVideo = frame->avngn->ClientToScreen({120, 100});
    const TPoint onName = frame->lblName->ClientToScreen({frame->lblName->Width() / 2, 5});
    ASSERT_TRUE(MovePointer(outside));

    // Nobody shown: the pointer over the window brings no strip.
    ASSERT_TRUE(MovePointer(onVideo));
    ASSERT_TRUE(RunQueued());
    EXPECT_FALSE(frame->pnlVideoTop->Visible());

    // A user comes under the pointer that is already there.
    Open();
    EXPECT_TRUE(WaitFor([&] { return StripShows(); }));
    EXPECT_EQ(frame->pnlVideoTop->Width(), frame->avngn->Width());
    Screenshot("video-window-strip");

    // Between the window's parts the strip stays.
    ASSERT_TRUE(MovePointer(onName));
    ASSERT_TRUE(RunQueued());
    EXPECT_TRUE(StripShows()) << "over the name bar";
    ASSERT_TRUE(MovePointer(onVideo));
    EXPECT_TRUE(StripShows()) << "back over the video";

    // Out of the window it goes, and comes back on the way in.
    ASSERT_TRUE(MovePointer(outside));
    EXPECT_TRUE(WaitFor([&] { return !frame->pnlVideoTop->Visible(); }));
    Screenshot("video-window-no-strip");
    ASSERT_TRUE(MovePointer(onName));
    EXPECT_TRUE(WaitFor([&] { return StripShows(); }));

    // The user goes with the pointer still over it.
    frame->CloseAV();
    EXPECT_FALSE(frame->pnlVideoTop->Visible());
}

// A watched video with sound on a real X server: the spectrum's bars stand
// on the picture shown now, with no piece of an earlier picture around them.
TEST_F(AVShowFrameXvfbTest, TheSpectrumDrawsOnlyItsBarsOverTheCurrentPicture) {
    ASSERT_TRUE(ShowAndWait(form));
    Open();
    media::test::FakeAVEngine* engine = engines.Last();
    ASSERT_NE(engine, nullptr);
    engine->RaiseVideoOut();
    ASSERT_TRUE(RunQueued());
    const std::vector<std::int16_t> loud{255, 0, 200, 0, 150, 0, 100, 0, 80, 0, 60, 0, 40, 0, 20, 0};
    const std::vector<std::int16_t> soft{60, 0, 50, 0, 40, 0, 30, 0, 20, 0, 10, 0, 5, 0, 2, 0};
    constexpr std::uint32_t kRed = 0x0000C0;
    constexpr std::uint32_t kBlue = 0xC00000;
    engine->RaisePicture(320, 240, kRed);
    engine->RaiseFFT(loud);
    ASSERT_TRUE(WaitFor([&] { return frame->pnlSpectrum->Visible(); }));
    ASSERT_TRUE(RunQueued());
    // The picture moves on; the sound goes on with it.
    engine->RaisePicture(320, 240, kBlue);
    ASSERT_TRUE(RunQueued());
    for (int i = 0; i < 5; ++i) {
        engine->RaiseFFT(i % 2 == 0 ? soft : loud);
        ASSERT_TRUE(RunQueued());
    }
    engine->RaiseFFT(soft);
    ASSERT_TRUE(RunQueued());
    const QImage shot = Screenshot("video-window-spectrum");
    // Above the soft bars lies the picture now shown, blue, across the panel.
    for (const TPoint at : {TPoint{2, 1}, TPoint{35, 2}, TPoint{frame->pnlSpectrum->Width() - 3, 3}}) {
        const TColor pixel = ScreenPixel(shot, frame->pnlSpectrum->ClientToScreen(at));
        EXPECT_GT(GetBValue(pixel), 0x80) << "at " << at.X << "," << at.Y;
        EXPECT_LT(GetRValue(pixel), 0x40) << "no piece of the red picture at " << at.X << "," << at.Y;
    }
    frame->CloseAV();
}

}  // namespace
}  // namespace corvane
