/*
 * Sets up an unskinned bar in a shown, active main form and gives the tests ways to drive it and
 * read it back. SetUp gives the bar its parent, frame and menu before the form is shown, then
 * drains the message queue after showing and after activating, so a test starts from a settled
 * window. The skin is loaded at once but reaches the frame and the bar only through UseSkin, so a
 * test can check the plain look first. Clicked menu items append to one shared list of commands,
 * while the reading helpers query the bar's object list or the frame's menu engine afresh on each
 * call.
 */
#pragma once
// An MDI main form (400 x 300) with a skinned frame, a main menu bar linked
// to both and a main menu of five items: "&File" (Open, Exit), "&Edit"
// (Undo), "&View" (Zoom), "&Window" (the window menu, empty) and "&Help"
// (a command of its own), on the offscreen harness. Every command logs its
// caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "Skin/MenuBar/SkinMainMenuBarButton.h"
#include "Skin/MenuBar/SkinMainMenuBarItem.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "tests/Skin/MenuBar/MenuBarTestSkin.h"

namespace corvane::test {

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        MenuBarTestSkin().LoadInto(skin);
        form = gui.App().CreateForm<TForm>();
        form->SetFormStyle(fsMDIForm);
        form->SetBounds(100, 100, 400, 300);
        form->SetCaption("Main");
        frame = new TskSkinFrame(form);
        menu = new TMainMenu(form);
        AddItem(menu->Items(), "&File", "File", {"Open", "Exit"});
        AddItem(menu->Items(), "&Edit", "Edit", {"Undo"});
        AddItem(menu->Items(), "&View", "View", {"Zoom"});
        form->WindowMenu = AddItem(menu->Items(), "&Window", "Window", {});
        AddItem(menu->Items(), "&Help", "Help", {});
        bar = new TskSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
        form->Show();
        gui.ProcessMessages();
        form->ActivateWindow(WA_ACTIVE);
        gui.ProcessMessages();
    }

    // The group index goes to the top item alone; its sub-items keep the default. Items are
    // constructed with the main form even when the parent belongs to a child's menu.
    TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, const std::string& name,
                       const std::vector<std::string>& subItems, int group = 0) {
        auto* item = new TMenuItem(form);
        item->SetName(name);
        item->SetCaption(caption);
        item->SetGroupIndex(group);
        // The caption is captured by value because the parameter is a reference that may be gone
        // by the time of a click.
        item->OnClick = [this, caption](TObject*) { commands.push_back(caption); };
        for (const std::string& s : subItems) {
            auto* sub = new TMenuItem(form);
            sub->SetCaption(s);
            sub->OnClick = [this, s](TObject*) { commands.push_back(s); };
            item->Add(sub);
        }
        parent->Add(item);
        return item;
    }

    // A shown MDI child with a skinned frame (the bar's skin when skinned).
    TForm* AddChild(const std::string& caption, TskSkinFrame** frameOut = nullptr) {
        auto* child = gui.App().CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 200, 150);
        child->SetCaption(caption);
        auto* f = new TskSkinFrame(child);
        if (frameOut)
            *frameOut = f;
        child->Show();
        gui.ProcessMessages();
        return child;
    }

    // The MDI buttons' commands in bar order.
    std::vector<int> ButtonCommands() {
        std::vector<int> out;
        // The bar keeps menu items and MDI buttons in one object list, so the cast picks out the
        // buttons.
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* b = dynamic_cast<TskSkinMainMenuBarButton*>(bar->Objects(i)))
                out.push_back(b->Command);
        return out;
    }

    TskSkinMainMenuBarButton& Button(int command) {
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* b = dynamic_cast<TskSkinMainMenuBarButton*>(bar->Objects(i));
                b && b->Command == command)
                return *b;
        // A function that returns a value cannot use gtest's fatal macros, so a missing button is
        // recorded here and the test runs on.
        ADD_FAILURE() << "no button " << command;
        return *static_cast<TskSkinMainMenuBarButton*>(bar->Objects(0));
    }

    int MainChildren() const { return form->MDIChildCount(); }
    void ActivateChild(TCustomForm* child) { form->MDIClient()->ActivateChild(child); }

    // The frame and the bar share one skin object, held by the fixture. Nothing here undoes the
    // call, so checks of the plain look have to come before it.
    void UseSkin() {
        frame->SetSkinData(&skin);
        bar->SetSkinData(&skin);
        gui.ProcessMessages();
    }

    // The skin with other options, before it is first used.
    void UseSkin(const TMenuBarSkinOptions& options) {
        MenuBarTestSkin(options).LoadInto(skin);
        UseSkin();
    }

    // The index counts menu items only. With one button ahead of them in the list, Item(0) is
    // object 1; the counter moves only when the cast succeeds.
    TskSkinMainMenuBarItem& Item(int index) {
        int seen = 0;
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(bar->Objects(i)); item && seen++ == index)
                return *item;
        ADD_FAILURE() << "no item " << index;
        return *static_cast<TskSkinMainMenuBarItem*>(bar->Objects(0));
    }

    // Integer division drops a half: edges 4 and 21 give 12.
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // The captions of the items whose state is on, in bar order.
    std::vector<std::string> ActiveItems() {
        std::vector<std::string> out;
        for (int i = 0; i < bar->ObjectCount(); ++i)
            if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(bar->Objects(i)); item && item->Active)
                out.push_back(item->MenuItem->Caption());
        return out;
    }

    // The menu engine belongs to the main form's frame, not to the bar, so the frame must exist
    // before this is called.
    TskSkinMenu& Engine() { return *frame->SkinMenu(); }
    // The captions of the open menu's first level.
    std::vector<std::string> OpenMenu() {
        std::vector<std::string> out;
        // An empty result can mean that no menu is open or that the open one has no entries; a
        // test that must tell them apart has to ask the engine.
        if (!Engine().MenuVisible() || Engine().LevelCount() == 0)
            return out;
        TskSkinPopupWindow* level = Engine().Levels(0);
        for (int i = 0; i < level->ItemCount(); ++i)
            out.push_back(level->Items(i)->SourceItem()->Caption());
        return out;
    }

    void Alt() { gui.Key(form, Qt::Key_Alt, "", Qt::AltModifier); }

    // Each call renders the whole bar again, so the pixel shows the state at the time of the call.
    // The position is in the bar's own coordinates.
    TColor BarPixel(int x, int y) { return TGuiHarness::PixelAt(gui.Render(bar), x, y); }

    TGuiHarness gui;
    TskSkinData skin;
    TForm* form = nullptr;
    TskSkinFrame* frame = nullptr;
    TMainMenu* menu = nullptr;
    TskSkinMainMenuBar* bar = nullptr;
    // Captions in click order. Top items log theirs with the ampersand, such as "&Help", sub-items
    // without one, such as "Open". The fixture does not clear the list between steps.
    std::vector<std::string> commands;
};

}  // namespace corvane::test
