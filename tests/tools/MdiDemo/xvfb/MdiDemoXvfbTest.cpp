// The MDI demonstration under a window manager with real input, on both
// program skins: children opened from the main menu bar over the client's
// logo, an item morphing under the pointer, the children tiled, one
// maximised into the bar and restored from it, the bar's keyboard mode,
// tabs reordered by dragging, a child closed from its tab, and the tabs
// shown as the skin's buttons. Each step
// leaves a screenshot; the last test puts them on one contact sheet.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <set>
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
#include "Skin/Menus/SkinMenuSpeedButton.h"
#include "Skin/Menus/SkinPopupWindow.h"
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
    // The demonstration on the skin, shown and active.
    void Open(const std::string& skinName) {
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
    }

    // Opens `count` children: File, then Return on its first item (New).
    void OpenChildren(int count) {
        for (int i = form->MDIChildCount() + 1; count > 0; ++i, --count) {
            ASSERT_TRUE(ClickItem("&File"));
            ASSERT_TRUE(WaitFor([&] { return form->Frame()->SkinMenu()->MenuVisible(); }));
            ASSERT_TRUE(TRealInput::Key({"Return"}));
            ASSERT_TRUE(WaitFor([&] { return form->MDIChildCount() == i; }));
        }
    }

    // The demonstration with three children, the first two minimised.
    void OpenWithTwoMinimised(const std::string& skinName) {
        ASSERT_NO_FATAL_FAILURE(Open(skinName));
        ASSERT_NO_FATAL_FAILURE(OpenChildren(3));
        for (int i = 0; i < 2; ++i)
            ASSERT_NO_FATAL_FAILURE(Minimise(Child(i)));
    }

    TMdiDemoChild* Child(int index) const { return static_cast<TMdiDemoChild*>(form->MDIChildren(index)); }

    // A click on the child's minimise button, and the child minimised.
    void Minimise(TMdiDemoChild* child) {
        ASSERT_NO_FATAL_FAILURE(ClickFrameButton(child, "minbutton"));
        ASSERT_TRUE(WaitFor([&] { return child->Frame()->FrameState() == wsMinimized; }));
    }

    // A click on the child's maximise button: it is maximised into the bar,
    // which shows its buttons.
    void Maximise(TMdiDemoChild* child) {
        ASSERT_NO_FATAL_FAILURE(ClickFrameButton(child, "maxbutton"));
        ASSERT_TRUE(WaitFor([&] { return child->Frame()->FrameMaximized() && bar->MDIButtonsShown(); }));
    }

    void ClickFrameButton(TMdiDemoChild* child, const std::string& name) {
        ASSERT_NE(child, nullptr);
        TskActiveSkinObject* button = child->Frame()->FindObject(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(Click(ScreenPoint(child, Centre(button->ObjectRect))));
    }

    void Run(const std::string& skinName) {
        Open(skinName);
        OpenChildren(3);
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
        ASSERT_NO_FATAL_FAILURE(Maximise(child));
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
        TskSkinMainMenuBarButton* restore = BarButton(mbcRestore);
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

    // The bar's keys while the pointer rests over the bar: Right moves the
    // open menu to the next items and Alt+H opens Help, however often the
    // hover poll looks at the still pointer.
    void BarKeysUnderPointer(const std::string& skinName) {
        Open(skinName);
        TskSkinMainMenuBarItem* file = Item("&File");
        TskSkinMainMenuBarItem* help = Item("&Help");
        ASSERT_TRUE(file && help);
        const TPoint overFile = ControlPoint(bar, Centre(file->ObjectRect));
        gui.MovePointer(overFile);
        ASSERT_TRUE(Click(overFile));
        ASSERT_TRUE(WaitTicking([&] { return file->Down && MenuOpen(); }));
        ASSERT_TRUE(TRealInput::Key({"Right", "Right"}));
        ASSERT_TRUE(WaitTicking([&] { return help->Down && MenuOpen(); }));
        // Ten hover polls with the pointer still over File.
        for (int i = 0; i < 10; ++i)
            WaitTicking([&] { return false; }, 60);
        EXPECT_TRUE(help->Down);
        EXPECT_FALSE(file->Down);
        Shot(skinName, "keys under the pointer");
        ASSERT_TRUE(TRealInput::Key({"Escape", "Escape"}));
        ASSERT_TRUE(WaitTicking([&] { return !MenuOpen() && !form->Frame()->MainMenuActive(); }));

        // Alt+H with the pointer still over File.
        ASSERT_TRUE(TRealInput::Key({"alt+h"}));
        ASSERT_TRUE(WaitTicking([&] { return help->Down && MenuOpen(); }));
        for (int i = 0; i < 10; ++i)
            WaitTicking([&] { return false; }, 60);
        EXPECT_TRUE(help->Down);
        EXPECT_FALSE(file->Down);
        ASSERT_TRUE(TRealInput::Key({"Escape", "Escape"}));
        ASSERT_TRUE(WaitTicking([&] { return !MenuOpen(); }));
    }

    // The tabs bar's two menu buttons open their menus; a child whose tab
    // did not fit is activated from the right one.
    void TabsBarMenus(const std::string& skinName) {
        Open(skinName);
        // Room for two tabs: of four children two are hidden.
        tabs->MinTabWidth = (tabs->Width() - 30) / 2;
        OpenChildren(4);
        tabs->Repaint();
        ASSERT_TRUE(WaitFor([&] { return tabs->ChildrenButton() && tabs->HiddenButton(); }));
        TskSkinMenuSpeedButton* children = tabs->ChildrenButton();
        ASSERT_TRUE(ClickMiddle(children));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        EXPECT_EQ(form->Frame()->SkinMenu()->LastLevel()->ItemCount(), 4);
        Shot(skinName, "children menu");
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !MenuOpen() && !children->Down(); }));
        // A second press on the button closes the menu it opened.
        ASSERT_TRUE(ClickMiddle(children));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        ASSERT_TRUE(ClickMiddle(children));
        ASSERT_TRUE(RunQueued());
        EXPECT_TRUE(WaitFor([&] { return !MenuOpen() && !children->Down(); }, 2000))
            << "the button opened its menu again";

        tabs->CalcTabRects();
        TCustomForm* hidden = tabs->Tabs(2)->Child;
        ASSERT_FALSE(tabs->Tabs(2)->Visible);
        ASSERT_NE(form->ActiveMDIChild(), hidden);
        TskSkinMenuSpeedButton* rest = tabs->HiddenButton();
        ASSERT_TRUE(ClickMiddle(rest));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        EXPECT_EQ(form->Frame()->SkinMenu()->LastLevel()->ItemCount(), 2);
        Shot(skinName, "hidden menu");
        ASSERT_TRUE(TRealInput::Key({"Return"}));
        ASSERT_TRUE(WaitFor([&] { return !MenuOpen() && form->ActiveMDIChild() == hidden; }));
        ASSERT_TRUE(WaitFor([&] { return tabs->HiddenButton() && !tabs->HiddenButton()->Down(); }));
    }

    // Minimised children keep their captions and buttons, side by side
    // along the client's bottom edge.
    void Minimised(const std::string& skinName) {
        ASSERT_NO_FATAL_FAILURE(OpenWithTwoMinimised(skinName));
        TMdiDemoChild* first = Child(0);
        TMdiDemoChild* second = Child(1);
        const TRect a = first->BoundsRect(), b = second->BoundsRect();
        const int clientHeight = form->MDIClient()->ClientHeight();
        EXPECT_EQ(a.Bottom, clientHeight);
        EXPECT_EQ(b.Bottom, clientHeight);
        EXPECT_EQ(a.Left, 0);
        EXPECT_EQ(b.Left, a.Right);
        gui.ProcessMessages();
        for (TMdiDemoChild* child : {first, second}) {
            // Its buttons are laid out inside its new width.
            TskActiveSkinObject* close = child->Frame()->FindObject("closebutton");
            ASSERT_NE(close, nullptr);
            EXPECT_LE(close->ObjectRect.Right, child->Width());
            EXPECT_GT(close->ObjectRect.Left, 0);
        }
        const QImage shot = Grab();
        for (TMdiDemoChild* child : {first, second}) {
            // A drawn caption, not a blank block: many colours in its band.
            const TPoint origin = ScreenPoint(child, {0, 0});
            EXPECT_GT(Colours(shot, Bounds(origin.X, origin.Y, child->Width(), child->Height())), 8);
        }
        Shot(skinName, "minimised");
    }

    // Tile with a maximised child gives it its frame back; a minimised one
    // stays in its row.
    void TileMaximised(const std::string& skinName) {
        Open(skinName);
        OpenChildren(3);
        TMdiDemoChild* iconic = Child(0);
        ASSERT_NO_FATAL_FAILURE(Minimise(iconic));
        const TRect iconBounds = iconic->BoundsRect();
        TMdiDemoChild* child = Child(2);
        ASSERT_NO_FATAL_FAILURE(Maximise(child));

        ASSERT_TRUE(ClickItem("&Window"));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        ASSERT_TRUE(TRealInput::Key({"Return"}));
        ASSERT_TRUE(WaitFor([&] { return !child->Frame()->FrameMaximized() && !bar->MDIButtonsShown(); }));
        EXPECT_FALSE(form->Frame()->MDIChildMaximized());
        EXPECT_EQ(iconic->Frame()->FrameState(), wsMinimized);
        EXPECT_EQ(iconic->BoundsRect(), iconBounds);
        for (TCustomForm* tiled : {form->MDIChildren(1), form->MDIChildren(2)}) {
            EXPECT_EQ(tiled->Top(), 0);
            EXPECT_LE(tiled->Height(), iconBounds.Top);
            EXPECT_LT(tiled->Width(), form->MDIClient()->ClientWidth());
            // A normal frame again: a client area inside the frame.
            EXPECT_LT(tiled->ClientWidth(), tiled->Width());
        }
        Shot(skinName, "tiled with a maximised child");
    }

    // The bar's system-menu button opens the maximised child's system menu
    // and leaves the child and its tab drawn.
    void BarSystemMenu(const std::string& skinName) {
        Open(skinName);
        OpenChildren(2);
        auto* child = static_cast<TMdiDemoChild*>(form->ActiveMDIChild());
        ASSERT_NO_FATAL_FAILURE(Maximise(child));
        // Away from where the menu drops: the right half of the child and the active tab.
        const TPoint c = ControlPoint(child, {child->ClientWidth() / 2, 0});
        const TRect area = Bounds(c.X, c.Y, child->ClientWidth() / 2, child->ClientHeight());
        tabs->CalcTabRects();
        const int active = tabs->IndexOfChild(child);
        ASSERT_NE(active, -1);
        const TRect tr = tabs->Tabs(active)->ObjectRect;
        const TPoint t = ControlPoint(tabs, tr.TopLeft());
        const TRect tab = Bounds(t.X, t.Y, tr.Width(), tr.Height());
        ASSERT_TRUE(RunQueued());
        const QImage before = Grab();
        Screenshot("mdidemo-" + skinName + "-before system menu");
        TskSkinMainMenuBarButton* sys = BarButton(mbcSysMenu);
        ASSERT_NE(sys, nullptr);
        ASSERT_TRUE(Click(ControlPoint(bar, Centre(sys->ObjectRect))));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        // What the menu covers is left out.
        const TskSkinPopupWindow* level = form->Frame()->SkinMenu()->LastLevel();
        ASSERT_NE(level, nullptr);
        const int menuRight = level->Left() + level->Width();
        auto rightOfMenu = [&](TRect r) {
            r.Left = std::max(r.Left, menuRight);
            return r;
        };
        EXPECT_TRUE(WaitFor([&] {
            const QImage now = Grab();
            return Same(now, before, rightOfMenu(area)) && Same(now, before, rightOfMenu(tab));
        }));
        Screenshot("mdidemo-" + skinName + "-after system menu");
        Shot(skinName, "system menu from the bar");
        ASSERT_TRUE(TRealInput::Key({"Escape"}));
        ASSERT_TRUE(WaitFor([&] { return !MenuOpen(); }));
    }

    // A press anywhere in the form closes its open menu first, and then does
    // what it does: the bar's File menu and the main form's system menu close
    // on a press in the empty client area, a child's system menu on a press
    // in the client beside the child; a second press on File closes its menu.
    void PressElsewhereClosesMenus(const std::string& skinName) {
        Open(skinName);
        TMDIClient* client = form->MDIClient();
        const TPoint inClient =
            ControlPoint(client, {client->ClientWidth() - 30, client->ClientHeight() - 30});
        ASSERT_TRUE(ClickItem("&File"));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        Shot(skinName, "file menu open");
        ASSERT_TRUE(Click(inClient));
        EXPECT_TRUE(WaitFor([&] { return !MenuOpen(); }, 2000)) << "the File menu stayed open";
        EXPECT_FALSE(form->Frame()->MainMenuActive());
        Shot(skinName, "file menu closed by a press in the client");

        ASSERT_TRUE(ClickItem("&File"));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        ASSERT_TRUE(ClickItem("&File"));
        EXPECT_TRUE(WaitFor([&] { return !MenuOpen(); }, 2000)) << "File did not close its own menu";
        ASSERT_TRUE(RunQueued());
        EXPECT_FALSE(MenuOpen());
        EXPECT_FALSE(Item("&File")->Down);

        // The main form's system menu, from its caption.
        ASSERT_TRUE(Click(ScreenPoint(form, {form->Width() / 2, CaptionY(form)}), 3));
        ASSERT_TRUE(WaitFor([&] { return MenuOpen(); }));
        Shot(skinName, "system menu open");
        ASSERT_TRUE(Click(inClient));
        EXPECT_TRUE(WaitFor([&] { return !MenuOpen(); }, 2000)) << "the system menu stayed open";
        Shot(skinName, "system menu closed by a press in the client");

        // A child's system menu, from the child's caption.
        OpenChildren(1);
        auto* child = static_cast<TMdiDemoChild*>(form->ActiveMDIChild());
        ASSERT_NE(child, nullptr);
        const auto childMenuOpen = [&] { return MenuOpen() || child->Frame()->SkinMenu()->MenuVisible(); };
        ASSERT_TRUE(Click(ScreenPoint(child, {child->Width() / 2, CaptionY(child)}), 3));
        ASSERT_TRUE(WaitFor(childMenuOpen));
        Shot(skinName, "child system menu open");
        const TRect beside = child->BoundsRect();
        ASSERT_LT(beside.Right, client->ClientWidth() - 20) << "no client area beside the child";
        ASSERT_TRUE(
            Click(ControlPoint(client, {(beside.Right + client->ClientWidth()) / 2, beside.Top + 20})));
        EXPECT_TRUE(WaitFor([&] { return !childMenuOpen(); }, 2000)) << "the child's system menu stayed open";
        Shot(skinName, "child system menu closed by a press in the client");
    }

    // The middle of a form's caption band, in its window's coordinates.
    static int CaptionY(TCustomForm* f) { return (f->Height() - f->ClientHeight()) / 4; }

    // Ctrl+F4 closes the active child, as its system menu's Close says.
    void CtrlF4(const std::string& skinName) {
        Open(skinName);
        OpenChildren(2);
        TCustomForm* active = form->ActiveMDIChild();
        ASSERT_NE(active, nullptr);
        TCustomForm* other = form->MDIChildren(0) == active ? form->MDIChildren(1) : form->MDIChildren(0);
        ASSERT_TRUE(TRealInput::Key({"ctrl+F4"}));
        ASSERT_TRUE(WaitFor([&] { return form->MDIChildCount() == 1 && tabs->TabCount() == 1; }))
            << "Ctrl+F4 closed nothing";
        EXPECT_EQ(form->MDIChildren(0), other);
        Shot(skinName, "closed by ctrl+F4");
        ASSERT_TRUE(TRealInput::Key({"ctrl+F4"}));
        ASSERT_TRUE(WaitFor([&] { return form->MDIChildCount() == 0 && tabs->TabCount() == 0; }));
        // Without children the key does nothing; the main form stays.
        ASSERT_TRUE(TRealInput::Key({"ctrl+F4"}));
        ASSERT_TRUE(RunQueued());
        EXPECT_TRUE(form->Visible());
    }

    // Minimised children stay along the client's bottom edge, in sight,
    // when the main form is made lower and higher by its bottom edge.
    void MinimisedAfterResize(const std::string& skinName) {
        ASSERT_NO_FATAL_FAILURE(OpenWithTwoMinimised(skinName));
        TMdiDemoChild* first = Child(0);
        TMdiDemoChild* second = Child(1);
        TMDIClient* client = form->MDIClient();
        const auto alongTheBottom = [&] {
            const TRect a = first->BoundsRect(), b = second->BoundsRect();
            return a.Bottom == client->ClientHeight() && b.Bottom == client->ClientHeight() && a.Left == 0 &&
                   b.Left == a.Right && b.Right <= client->ClientWidth();
        };
        ASSERT_TRUE(alongTheBottom());
        for (const int d : {-140, 100}) {
            const int height = form->Height();
            const TPoint edge = BottomEdge();
            ASSERT_NE(edge.X, -1) << "no sizing edge at the bottom";
            ASSERT_TRUE(Drag(edge, {edge.X, edge.Y + d}));
            ASSERT_TRUE(WaitFor([&] { return std::abs(form->Height() - (height + d)) < 10; }))
                << "the form was not sized: " << form->Height();
            ASSERT_TRUE(RunQueued());
            EXPECT_TRUE(alongTheBottom()) << "client height " << client->ClientHeight() << ", minimised at "
                                          << first->Top() << " and " << second->Top();
            Shot(skinName, d < 0 ? "minimised after shrinking" : "minimised after growing");
        }
    }

    // A point of the form's bottom band that sizes the form (the skin's
    // objects take some of the band), on the screen; (-1, -1) when none.
    TPoint BottomEdge() {
        for (int y = form->Height() - 1; y >= form->Height() - 8; --y)
            for (int x = form->Width() / 2; x < form->Width(); ++x)
                if (const TPoint p = ScreenPoint(form, {x, y}); form->HitTest(p) == HTBOTTOM)
                    return p;
        return {-1, -1};
    }

    bool MenuOpen() const { return form->Frame()->SkinMenu()->MenuVisible(); }

    // The screen now, without saving it.
    static QImage Grab() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    static bool Same(const QImage& a, const QImage& b, const TRect& r) {
        const QRect q(r.Left, r.Top, r.Width(), r.Height());
        return a.copy(q) == b.copy(q);
    }

    static int Colours(const QImage& shot, const TRect& r) {
        std::set<QRgb> seen;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (shot.valid(x, y))
                    seen.insert(shot.pixel(x, y));
        return static_cast<int>(seen.size());
    }

    // Waits with the harness's clock moving on, so that the program's timers run.
    bool WaitTicking(const std::function<bool()>& done, int timeoutMs = 5000) {
        return WaitFor(
            [&] {
                gui.Advance(25);
                return done();
            },
            timeoutMs);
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
        if (TskSkinMainMenuBarItem* item = Item(caption))
            return Click(ControlPoint(bar, Centre(item->ObjectRect)));
        ADD_FAILURE() << "no item " << caption;
        return false;
    }

    bool ClickMiddle(TControl* control) {
        return Click(ControlPoint(control, {control->Width() / 2, control->Height() / 2}));
    }

    // The bar's button for a maximised child's `command`, laid out.
    TskSkinMainMenuBarButton* BarButton(TskMenuBarCommand command) {
        bar->Layout();
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* button = dynamic_cast<TskSkinMainMenuBarButton*>(bar->Objects(i));
                button && button->Command == command)
                return button;
        return nullptr;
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

#define MDI_DEMO_BOTH_SKINS(Name)          \
    TEST_F(MdiDemoXvfbTest, Name##Skin1) { \
        Name("skin1");                     \
    }                                      \
    TEST_F(MdiDemoXvfbTest, Name##Skin2) { \
        Name("skin2");                     \
    }

MDI_DEMO_BOTH_SKINS(BarKeysUnderPointer)
MDI_DEMO_BOTH_SKINS(TabsBarMenus)
MDI_DEMO_BOTH_SKINS(Minimised)
MDI_DEMO_BOTH_SKINS(TileMaximised)
MDI_DEMO_BOTH_SKINS(BarSystemMenu)
MDI_DEMO_BOTH_SKINS(PressElsewhereClosesMenus)
MDI_DEMO_BOTH_SKINS(CtrlF4)
MDI_DEMO_BOTH_SKINS(MinimisedAfterResize)

// Last: every step of both skins on one sheet, skin1's steps down the left
// column, skin2's down the right.
TEST_F(MdiDemoXvfbTest, ContactSheet) {
    const std::vector<TShot>& shots = Shots();
    ASSERT_FALSE(shots.empty());
    const int cellW = shots.front().image.width() / 2, cellH = shots.front().image.height() / 2 + 20;
    std::vector<int> rowOf(shots.size()), columnOf(shots.size());
    int rowsUsed[2] = {0, 0};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        columnOf[i] = shots[i].label.rfind("skin2", 0) == 0 ? 1 : 0;
        rowOf[i] = rowsUsed[columnOf[i]]++;
    }
    const int rows = std::max(rowsUsed[0], rowsUsed[1]);
    QImage sheet(2 * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const QRect cell(columnOf[i] * cellW, rowOf[i] * cellH, cellW, cellH);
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
