#pragma once
// A shown form on the offscreen harness and the standard test skin loaded,
// for the tests of every library of skinned controls.

#include <gtest/gtest.h>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/SkinData.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TWindowSystem::Instance().SetKeyShift(0);
        StandardTestSkin().LoadInto(skin);
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(0, 0, 420, 320);
        form->Show();
        gui.ProcessMessages();
    }

    template <class T>
    T* Place(TWinControl* parent, int x, int y, int w, int h, TskSkinData* data) {
        auto* c = new T(form);
        c->SetParent(parent);
        c->SetBounds(x, y, w, h);
        if (data)
            c->SetSkinData(data);
        return c;
    }

    // Colour of a control's pixel as it paints now.
    TColor At(TControl* c, int x, int y) { return TGuiHarness::PixelAt(gui.Render(c), x, y); }

    // The skin outlives the harness and with it every form and control that
    // was bound to it (members end in reverse order).
    TskSkinData skin;
    TGuiHarness gui;
    TForm* form = nullptr;
};

}  // namespace corvane::test
