#pragma once
// The skinned controls' fixture (a shown form on the offscreen harness) with
// the boxes' test skin loaded.

#include "BoxTestSkin.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {

class BoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        BoxTestSkin().LoadInto(skin);
    }

    // Colour of a pixel of a control's whole window (frame included), as the form shows it.
    TColor OnForm(TControl* c, int x, int y) {
        return TGuiHarness::PixelAt(gui.Render(form), c->Left() + x, c->Top() + y);
    }
};

}  // namespace corvane::test
