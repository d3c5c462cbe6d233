/*
 * Drives a skinned form with real mouse drags under an X server: it is moved by its caption,
 * shrunk from its bottom-right corner to the frame's minimum, then maximised and restored. Results
 * are polled with WaitFor, since the window manager answers later. The steps build on one another,
 * so their order matters: each later check expects the position or size left before it.
 */
#include <gtest/gtest.h>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "XvfbFixture.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane {
namespace {

class FrameXvfbTest : public XvfbTest {
protected:
    FrameXvfbTest() { test::FrameTestSkin().LoadInto(skin); }

    TForm* SkinnedForm(TRect bounds) {
        TForm* form = NewForm(bounds);
        form->SetCaption("Skinned");
        frame = new TskSkinFrame(form);
        frame->SetSkinData(&skin);
        return form;
    }

    TskSkinData skin;
    TskSkinFrame* frame = nullptr;
};

TEST_F(FrameXvfbTest, SkinnedFormMovesSizesToItsMinimumMaximisesAndRestores) {
    TForm* form = SkinnedForm(Bounds(100, 100, 300, 200));
    ASSERT_TRUE(ShowAndWait(form));
    Screenshot("frame-shown");

    const TPoint caption = ScreenPoint(form, {60, 12});
    // The form starts at 100, 100, so a drag by 150, 90 must leave it at 250, 190.
    ASSERT_TRUE(Drag(caption, {caption.X + 150, caption.Y + 90}));
    EXPECT_TRUE(WaitFor([&] {
        return ScreenPoint(form, {0, 0}) == TPoint{250, 190};
    })) << form->Left()
        << "," << form->Top();

    const TPoint corner = ScreenPoint(form, {298, 198});
    // Unchecked, this drag would leave 20 x 10 of the 300 x 200 form, so the frame's minimum has
    // to stop it.
    ASSERT_TRUE(Drag(corner, {corner.X - 280, corner.Y - 190}));
    EXPECT_TRUE(WaitFor([&] {
        return form->Width() == frame->GetMinWidth() && form->Height() == frame->GetMinHeight();
    })) << form->Width()
        << " x " << form->Height();
    EXPECT_EQ(ScreenPoint(form, {0, 0}), (TPoint{250, 190})) << "sized by its bottom-right corner";
    Screenshot("frame-minimum");

    const TRect normal = form->BoundsRect();
    frame->SetWindowState(wsMaximized);
    const TMonitor m = Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1});
    TRect area = m.WorkareaRect;
    // Negative values shrink the rectangle: 0, 0, 1920, 1080 would become 1, 1, 1919, 1079, with
    // an expected width of 1918.
    if (area == m.BoundsRect && m.Primary)
        area.Inflate(-1, -1);
    EXPECT_TRUE(WaitFor([&] {
        return ScreenPoint(form, {0, 0}) == area.TopLeft() && form->Width() == area.Width();
    })) << form->Left()
        << "," << form->Top() << " " << form->Width();
    Screenshot("frame-maximised");
    frame->SetWindowState(wsNormal);
    EXPECT_TRUE(WaitFor([&] {
        return form->BoundsRect() == normal && ScreenPoint(form, {0, 0}) == normal.TopLeft();
    }));
}

}  // namespace
}  // namespace corvane
