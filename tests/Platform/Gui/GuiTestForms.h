#pragma once
// Forms and controls as the window layer's tests set them up.

#include <gtest/gtest.h>

#include <utility>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Testing/QueuedEvents.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

// A form at (0, 0) without a frame, so that its client area is the whole
// width x height window.
inline TForm* PlainForm(TApplication& app, int width, int height) {
    auto* form = app.CreateForm<TForm>();
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, width, height);
    return form;
}

// A new control of type T on `parent`, owned by the parent's form.
template <class T, class... TArgs>
T* AddControl(TWinControl* parent, TArgs&&... args) {
    auto* control = new T(GetParentForm(parent), std::forward<TArgs>(args)...);
    control->SetParent(parent);
    return control;
}

// A harness and one form at `bounds`, made before each test.
class TOneFormTest : public ::testing::Test {
protected:
    explicit TOneFormTest(TRect bounds, TFormBorderStyle border = bsSizeable)
        : form(gui.App().CreateForm<TForm>()) {
        form->SetBorderStyle(border);
        form->SetBoundsRect(bounds);
    }

    TGuiHarness gui;
    TForm* form;
};

// A child control with a frame of its own, as the skinned edits, panels and
// list views have: a 4-pixel band and a 10-pixel caption, its band lime and
// its client red.
class TBandControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_NCCALCSIZE) {
            auto* r = reinterpret_cast<TRect*>(m.LParam);
            r->Left += 4;
            r->Top += 10;
            r->Right -= 4;
            r->Bottom -= 4;
            return;
        }
        if (m.Msg == WM_NCPAINT) {
            HDC dc = GetWindowDC(Handle());
            TCanvas c;
            c.SetHandle(dc);
            c.Brush().SetColor(clLime);
            c.FillRect(Rect(0, 0, Width(), Height()));
            c.SetHandle(nullptr);
            ReleaseDC(Handle(), dc);
            return;
        }
        TCustomControl::WndProc(m);
    }
    void Paint() override {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(ClientRect());
    }
};

}  // namespace corvane
