/*
 * Sets up an MDI tabs bar that has no skin until a test gives it one, and adds helpers to open
 * numbered children and read back captions and pixels. The bar is made after the base SetUp, as it
 * needs that fixture's form and frame.
 */
#pragma once
// An MDI tabs bar (415 x 21 at 0, 40) on the menu bar's MDI main form,
// linked to its frame.

#include <string>
#include <vector>

#include "Skin/MenuBar/SkinMDITabsBar.h"
#include "tests/Skin/MenuBar/MenuBarFixture.h"

namespace corvane::test {

class MDITabsBarTest : public MenuBarTest {
protected:
    void SetUp() override {
        MenuBarTest::SetUp();
        tabs = new TskSkinMDITabsBar(form);
        tabs->SetParent(form);
        tabs->SetBounds(0, 40, 415, 21);
        tabs->SetSkinFrame(frame);
    }

    std::vector<TForm*> AddChildren(int count) {
        std::vector<TForm*> children;
        for (int i = 0; i < count; ++i)
            children.push_back(AddChild("Doc" + std::to_string(i + 1)));
        return children;
    }

    std::vector<std::string> TabCaptions() {
        std::vector<std::string> out;
        for (int i = 0; i < tabs->TabCount(); ++i)
            out.push_back(tabs->Tabs(i)->Child->Caption());
        return out;
    }

    // Uses the tab's rectangle as it stands, so lay the tabs out before aiming the pointer with
    // it.
    TPoint TabCentre(int index) { return Centre(tabs->Tabs(index)->ObjectRect); }
    TColor TabsPixel(int x, int y) { return TGuiHarness::PixelAt(gui.Render(tabs), x, y); }

    TskSkinMDITabsBar* tabs = nullptr;
};

}  // namespace corvane::test
