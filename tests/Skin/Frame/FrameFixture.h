#pragma once
// A 200 x 150 form at (100, 100) carrying a skinned frame, the frame test
// skin loaded (not yet given to the frame), on the offscreen harness.

#include <gtest/gtest.h>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane::test {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameTestSkin().LoadInto(skin);
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(100, 100, 200, 150);
        form->SetCaption("Frame");
        frame = new TskSkinFrame(form);
    }

    void ShowForm() {
        form->Show();
        gui.ProcessMessages();
    }

    // The hit-test code of a window point of the form.
    int HitAt(int x, int y) {
        return static_cast<int>(
            form->Perform(WM_NCHITTEST, 0, MakeLParam(form->Left() + x, form->Top() + y)));
    }

    TColor WindowPixel(int x, int y) { return TGuiHarness::PixelAt(gui.RenderWindow(form), x, y); }

    TskActiveSkinObject& Object(const std::string& name) {
        TskActiveSkinObject* o = frame->FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // The centre of an object in window coordinates.
    static TPoint Centre(const TskActiveSkinObject& o) {
        return {(o.ObjectRect.Left + o.ObjectRect.Right) / 2, (o.ObjectRect.Top + o.ObjectRect.Bottom) / 2};
    }

    // Where a maximised form goes: the work area, one pixel in on every
    // side when the work area is the whole primary monitor.
    TRect MaximizedBounds() const {
        const TMonitor m = Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1});
        TRect r = m.WorkareaRect;
        if (r == m.BoundsRect && m.Primary)
            r.Inflate(-1, -1);
        return r;
    }

    TRect WorkArea() const {
        return Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1}).WorkareaRect;
    }

    TGuiHarness gui;
    TskSkinData skin;
    TForm* form = nullptr;
    TskSkinFrame* frame = nullptr;
};

}  // namespace corvane::test
