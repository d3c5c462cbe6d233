#pragma once
// The standard test skin with a "tab" element and a shown form, for the
// page control's tests.

#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "TabTestSkin.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {

class TabsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        TTestSkinBuilder b = StandardTestSkin();
        AddTabElement(b);
        b.LoadInto(skin);
    }

    // A page control of `pages` pages ("P0", "P1" ...) built as the program's
    // forms build one at run time.
    TskSkinPageControl* MakePages(int pages, int tabWidth, TskSkinData* data, int w = 300, int h = 200) {
        auto* pc = new TskSkinPageControl(form);
        pc->SetParent(form);
        pc->SetBounds(10, 10, w, h);
        pc->SetTabWidth(tabWidth);
        for (int i = 0; i < pages; ++i) {
            auto* sheet = new TskSkinTabSheet(form);
            sheet->SetPageControl(pc);
            sheet->SetCaption("P" + std::to_string(i));
        }
        pc->SetTabIndex(0);
        if (data)
            pc->SetSkinData(data);
        gui.ProcessMessages();
        return pc;
    }
    TColor Pixel(TskSkinPageControl* pc, int x, int y) { return At(pc, x, y); }
};

}  // namespace corvane::test
