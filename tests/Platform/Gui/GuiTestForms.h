#pragma once
// Forms and controls as the window layer's tests set them up.

#include <gtest/gtest.h>

#include <utility>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Testing/QueuedEvents.h"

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

}  // namespace corvane
