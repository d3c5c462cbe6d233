#pragma once
// A shown form on the offscreen harness with the boxes' test skin loaded.

#include <gtest/gtest.h>

#include "BoxTestSkin.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane::test {

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        TWindowSystem::Instance().SetKeyShift(0);
        BoxTestSkin().LoadInto(skin);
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

    // Colour of a control's client pixel as it paints now.
    TColor At(TControl* c, int x, int y) { return TGuiHarness::PixelAt(gui.Render(c), x, y); }
    // Colour of a pixel of a control's whole window (frame included), as the form shows it.
    TColor OnForm(TControl* c, int x, int y) {
        return TGuiHarness::PixelAt(gui.Render(form), c->Left() + x, c->Top() + y);
    }

    TGuiHarness gui;
    TskSkinData skin;
    TForm* form = nullptr;
};

}  // namespace corvane::test
