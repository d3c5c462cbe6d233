// The MDI demonstration under a window manager with real input, on both
// program skins: children opened from the main menu bar over the client's
// logo, an item morphing under the pointer, the children tiled, one
// maximised into the bar and restored from it, the bar's keyboard mode,
// tabs reordered by dragging, a child closed from its tab, and the tabs
// shown as the skin's buttons. Each step
// leaves a screenshot; the last test puts them on one contact sheet.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CorvaneTestPaths.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "RealInput.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMDITabsBar.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "Skin/MenuBar/SkinMainMenuBarButton.h"
#include "Skin/MenuBar/SkinMainMenuBarItem.h"
#include "Skin/Menus/SkinMenu.h"
#include "WindowManagerState.h"
#include "XvfbFixture.h"
#include "tools/MdiDemo/MdiDemoChild.h"
#include "tools/MdiDemo/MdiDemoForm.h"

namespace corvane {
namespace {

// The form's part of each screenshot, by skin, for the contact sheet.
struct TShot {
    std::string label;
    QImage image;
};
std::vector<TShot>& Shots() {
    static std::vector<TShot> shots;
    return shots;
}

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TPoint ControlPoint(TControl* control, TPoint p) {
    return control->ClientToScreen(p);
}

class MdiDemoXvfbTest : public XvfbTest {
protected:
    void Run(const std::string& skinName) {
        TskCompressedStoredSkin stored;
        const std::string file = std::string(CORVANE_PROGRAM_DIR) + "/SkinRes/Default/" + skinName + ".skn";
        ASSERT_TRUE(stored.LoadFromCompressedFile(file).Ok()) << file;
        skin.LoadCompressedStoredSkin(stored);
        form = new TMdiDemoForm(&gui.App(), &skin);
        gui.App().SetMainForm(form);
        form->AfterConstruction();
        bar = form->MenuBar();
        tabs = form->TabsBar();
        ASSERT_TRUE(ShowAndWait(form));
        const auto window = static_cast<std::uint32_t>(form->Widget()->window()->winId());
        ASSERT_TRUE(WaitFor([&] { return TWindowManagerState::ActiveWindow() == window; }));
        EXPECT_TRUE(bar->IsSkinned());

        // Open three children: File, then Return on its first item (New).
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(ClickItem("&File"));
            ASSERT_TRUE(WaitFor([&] { return form->Frame()->SkinMenu()->MenuVisible(); }));
            ASSERT_TRUE(TRealInput::Key({"Return"}));
            ASSERT_TRUE(WaitFor([&] { return form->MDIChildCount() == i; }));
        }
        EXPECT_EQ(tabs->TabCount(), 3);
        Shot(skinName, "opened");

        // The pointer over Help: the item morphs into its hot look, and the
        // morph timer stops once it is there (the harness's clock drives the
        // timers: it moves on while the test waits).
        TskSkinMainMenuBarItem* help = Item("&Help");
        ASSERT_NE(help, nullptr);
        // GetCursorPos reads the harness's pointer: it goes where the real one does.
        const TPoint overHelp = ControlPoint(bar, Centre(help->ObjectRect));
        gui.MovePointer(overHelp);
        ASSERT_TRUE(MovePointer(overHelp));
        ASSERT_TRUE(
            WaitTicking([&] { return help->Active && help->MorphKf == 1 && !bar->MorphTimerRunning(); }));
        Shot(skinName, "hot item");
        const TPoint away = ScreenPoint(form, {form->Width() / 2, form->Height() - 20});
        gui.MovePointer(away);
        ASSERT_TRUE(MovePointer(away));
        ASSERT_TRUE(WaitTicking([&] { return help->MorphKf == 0 && !bar->MorphTimerRunning(); }));

        // Window, Tile.
        ASSERT_TRUE(ClickItem("&Window"));
        ASSERT_TRUE(WaitFor([&] { return form->Frame()->SkinMenu()->MenuVisible(); }));
        ASSERT_TRUE(TRealInput::Key({"Return"}));
        ASSERT_TRUE(
            WaitFor([&] { return form->MDIChildren(0)->Top() == 0 && form->MDIChildren(1)->Top() == 0; }));
        Shot(skinName, "tiled");

        // The active child's maximise button: it fills the client, and the
        // bar takes its buttons.
        auto* child = static_cast<TMdiDemoChild*>(form->ActiveMDIChild());
        ASSERT_NE(child, nullptr);
        TskActiveSkinObject* max = child->Frame()->FindObject("maxbutton");
        ASSERT_NE(max, nullptr);
        ASSERT_TRUE(Click(ScreenPoint(child, Centre(max->ObjectRect))));
        ASSERT_TRUE(WaitFor([&] { return child->Frame()->FrameMaximized() && bar->MDIButtonsShown(); }));
        EXPECT_EQ(child->Width(), form->MDIClient()->ClientWidth());
        Shot(skinName, "maximised");

        // Keyboard mode: Alt, Right to Window, Down opens it, Escape twice.
        ASSERT_TRUE(TRealInput::Key({"alt"}));
        ASSERT_TRUE(WaitFor([&] { return form->Frame()->MainMenuActive(); }));
        ASSERT_TRUE(TRealInput::Key({"Right", "Down"}));
        ASSERT_TRUE(WaitFor([&] { return form->Frame()->SkinMenu()->MenuVisible(); }));
        EXPECT_TRUE(bar->ItemOf(form->WindowMenu)->Down);
        Shot(skinName, "keyboard");
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !form->Frame()->SkinMenu()->MenuVisible(); }));
        EXPECT_TRUE(form->Frame()->MainMenuActive());
        EXPECT_TRUE(bar->ItemOf(form->WindowMenu)->Active);
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !form->Frame()->MainMenuActive(); }));

        // The bar's restore button gives the child its frame back.
        bar->Layout();
        TskSkinMainMenuBarButton* restore = nullptr;
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* b = dynamic_cast<TskSkinMainMenuBarButton*>(bar->Objects(i));
                b && b->Command == mbcRestore)
                restore = b;
        ASSERT_NE(restore, nullptr);
        ASSERT_TRUE(Click(ControlPoint(bar, Centre(restore->ObjectRect))));
        ASSERT_TRUE(WaitFor([&] { return !child->Frame()->FrameMaximized() && !bar->MDIButtonsShown(); }));

        // Drag the first tab past the middle of the second.
        tabs->CalcTabRects();
        TCustomForm* first = tabs->Tabs(0)->Child;
        const TRect t0 = tabs->Tabs(0)->ObjectRect, t1 = tabs->Tabs(1)->ObjectRect;
        const TPoint from = ControlPoint(tabs, {t0.Left + 10, t0.Top + t0.Height() / 2});
        // The dragged tab's right edge goes just past the second tab's middle.
        const TPoint to = {from.X + (t1.Left + t1.Right) / 2 - t0.Right + 5, from.Y};
        ASSERT_TRUE(Drag(from, to));
        ASSERT_TRUE(WaitFor([&] { return tabs->Tabs(1)->Child == first; }));
        Shot(skinName, "reordered");

        // Close the last child from its tab's close button.
        tabs->CalcTabRects();
        TskMDITab* last = tabs->Tabs(2);
        TRect button = last->ButtonRect;
        button.Offset(last->ObjectRect.Left, last->ObjectRect.Top);
        ASSERT_FALSE(button.IsEmpty());
        ASSERT_TRUE(Click(ControlPoint(tabs, Centre(button))));
        ASSERT_TRUE(WaitFor([&] { return form->MDIChildCount() == 2 && tabs->TabCount() == 2; }));
        Shot(skinName, "closed");

        // The tabs as the skin's buttons: a click on the other child's tab
        // presses it.
        tabs->SetTabKind(sktkButton);
        tabs->CalcTabRects();
        const int other = tabs->Tabs(0)->Active ? 1 : 0;
        ASSERT_TRUE(Click(ControlPoint(tabs, Centre(tabs->Tabs(other)->ObjectRect))));
        ASSERT_TRUE(WaitFor([&] { return tabs->Tabs(other)->Active; }));
        Shot(skinName, "button tabs");
    }

    // Waits with the harness's clock moving on, so that the program's timers run.
    bool WaitTicking(const std::function<bool()>& done) {
        return WaitFor([&] {
            gui.Advance(25);
            return done();
        });
    }

    TskSkinMainMenuBarItem* Item(const std::string& caption) {
        bar->Layout();
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(bar->Objects(i));
                item && item->MenuItem->Caption() == caption)
                return item;
        return nullptr;
    }

    bool ClickItem(const std::string& caption) {
        bar->Layout();
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(bar->Objects(i));
                item && item->MenuItem->Caption() == caption)
                return Click(ControlPoint(bar, Centre(item->ObjectRect)));
        ADD_FAILURE() << "no item " << caption;
        return false;
    }

    void Shot(const std::string& skinName, const std::string& step) {
        // The bar's morphs run to their ends first, as they would have by
        // the time anyone looked.
        EXPECT_TRUE(WaitTicking([&] { return !bar->MorphTimerRunning() && !bar->AnimateTimerRunning(); }));
        gui.ProcessMessages();
        const QImage screen = Screenshot("mdidemo-" + skinName + "-" + step);
        const TPoint origin = ScreenPoint(form, {0, 0});
        Shots().push_back(
            {skinName + ": " + step, screen.copy(origin.X, origin.Y, form->Width(), form->Height())});
    }

    // The form goes before the skin it paints with: the skin has no form
    // list to tell the form that it is gone.
    void TearDown() override {
        delete form;
        form = nullptr;
        gui.ProcessMessages();
    }

    TskSkinData skin;
    TMdiDemoForm* form = nullptr;
    TskSkinMainMenuBar* bar = nullptr;
    TskSkinMDITabsBar* tabs = nullptr;
};

TEST_F(MdiDemoXvfbTest, Skin1) {
    Run("skin1");
}

TEST_F(MdiDemoXvfbTest, Skin2) {
    Run("skin2");
}

// Last: every step of both skins on one sheet, two columns.
TEST_F(MdiDemoXvfbTest, ContactSheet) {
    const std::vector<TShot>& shots = Shots();
    ASSERT_FALSE(shots.empty());
    const int cellW = shots.front().image.width() / 2, cellH = shots.front().image.height() / 2 + 20;
    const int columns = 2, rows = (static_cast<int>(shots.size()) + 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // Skin1's steps down the left column, skin2's down the right.
    const int perSkin = static_cast<int>(shots.size()) / 2;
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
        const int column = perSkin ? i / perSkin : 0, row = perSkin ? i % perSkin : i;
        const QRect cell(column * cellW, row * cellH, cellW, cellH);
        p.drawText(cell.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(shots[i].label));
        p.drawImage(QRect(cell.left(), cell.top() + 20, cellW, cellH - 20), shots[i].image);
    }
    p.end();
    if (const char* dir = std::getenv("CORVANE_ARTIFACTS"); dir && *dir) {
        QDir().mkpath(QString::fromUtf8(dir));
        EXPECT_TRUE(sheet.save(QDir(QString::fromUtf8(dir)).filePath("mdidemo-contact-sheet.png")));
    }
}

}  // namespace
}  // namespace corvane
