/*
 * Builds the window that the ribbon tests act on and gives them short ways to fill and inspect it.
 * SetUp creates a form, links a frame and a ribbon to it and delivers the waiting messages, so a
 * test body starts with an active window in the plain look. UseSkin switches frame and ribbon to
 * the shared skin object, and the other helpers add tabs and buttons or read back single pixels.
 * Button clicks end up in one log, which tests compare as a whole, so the order of the names
 * counts.
 */
#pragma once
// A form (600 x 400) with a skinned frame and a ribbon linked to it, on the
// offscreen harness; tabs with pages are added by the tests. Clicks and
// commands are logged by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Base/Colors.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Ribbon/AppButton.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/RibbonPage.h"
#include "Skin/Ribbon/SkinAppMenu.h"
#include "Skin/Ribbon/SkinRibbon.h"
#include "tests/Skin/Ribbon/RibbonTestSkin.h"

namespace corvane::test {

// A derived fixture that overrides SetUp has to call this one first, since the form, frame and
// ribbon pointers are null until then.
class RibbonTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(100, 100, 600, 400);
        form->SetCaption("Ribbon");
        frame = new TskSkinFrame(form);
        ribbon = new TskRibbon(form);
        ribbon->SetParent(form);
        ribbon->SetFrame(frame);
        form->Show();
        gui.ProcessMessages();
        form->ActivateWindow(WA_ACTIVE);
        gui.ProcessMessages();
    }

    // The page belongs to the form, and the tab only refers to it. No tab is selected here; tests
    // do that with SetTabIndex.
    TskRibbonPage* AddTab(const std::string& caption) {
        auto* page = new TskRibbonPage(form);
        page->SetCaption(caption);
        ribbon->Tabs().Add()->SetPage(page);
        return page;
    }

    // Loads into the one skin member, so a further call within a test replaces the pictures in
    // place. Frame and ribbon both need the skin, and the messages are delivered before any pixel
    // is read.
    void UseSkin(TRibbonSkinOptions o = {}) {
        RibbonTestSkin(o).LoadInto(skin);
        frame->SetSkinData(&skin);
        ribbon->SetSkinData(&skin);
        gui.ProcessMessages();
    }

    // An image list of `count` 16 x 16 glyphs for the quick-access buttons.
    TCustomImageList* Glyphs(int count) {
        auto* list = new TCustomImageList(form);
        list->SetSize(16, 16);
        for (int i = 0; i < count; ++i) {
            TBitmap b(16, 16);
            b.Canvas().Brush().SetColor(0x0000FF);
            b.Canvas().FillRect(TRect(0, 0, 16, 16));
            list->Add(b, nullptr);
        }
        return list;
    }

    // The handler captures the name by value, so it stays valid after the call.
    TskRibbonButtonItem* AddButton(const std::string& name) {
        TskRibbonButtonItem* b = ribbon->Buttons().Add();
        b->SetImageIndex(0);
        b->OnClick = [this, name](TObject*) { log.push_back(name); };
        return b;
    }

    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    // Renders the control afresh on each call, so a state change shows without an explicit
    // repaint. The coordinates are the control's own.
    TColor Pixel(TControl* c, int x, int y) { return TGuiHarness::PixelAt(gui.Render(c), x, y); }
    static TColor Rgb(TColor c) { return ColorToRGB(c); }

    TGuiHarness gui;
    TskSkinData skin;
    TForm* form = nullptr;
    TskSkinFrame* frame = nullptr;
    TskRibbon* ribbon = nullptr;
    std::vector<std::string> log;
};

}  // namespace corvane::test
