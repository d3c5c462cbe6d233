// The video window's tool strip on a real X server with real pointer moves:
// it shows over the video while the pointer is over the window showing a
// user, stays while the pointer moves between the window's parts (the video,
// the name bar), and goes when the pointer leaves. No clock is advanced: the
// window's own enter and leave drive it.

#include <gtest/gtest.h>

#include <memory>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/AVShowFrame.h"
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
    gui.ProcessEventsFor(100);
    EXPECT_FALSE(frame->pnlVideoTop->Visible());

    // A user comes under the pointer that is already there.
    Open();
    EXPECT_TRUE(WaitFor([&] { return StripShows(); }));
    EXPECT_EQ(frame->pnlVideoTop->Width(), frame->avngn->Width());
    Screenshot("video-window-strip");

    // Between the window's parts the strip stays.
    ASSERT_TRUE(MovePointer(onName));
    gui.ProcessEventsFor(100);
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

}  // namespace
}  // namespace corvane
