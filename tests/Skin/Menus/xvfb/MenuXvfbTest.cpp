/*
 * Opens a pop-up menu under a real X server and window manager, clicks its second item with
 * pointer input, and checks that only this item's handler ran, that the menu closed and that the
 * form stayed active throughout. The menu opens its level in the engine held by a small host
 * component on the form, and the test reads the level from that same engine. Each step waits for
 * the window system before the next one relies on it.
 */
#include <gtest/gtest.h>

#include <QWindow>
#include <string>
#include <vector>

#include "Platform/Gui/Windows.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuHost.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "Skin/Menus/SkinPopupWindow.h"
#include "WindowManagerState.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// The part of a skinned frame the menus use.
class TMenuHost : public TComponent, public ISkinMenuHost {
public:
    explicit TMenuHost(TCustomForm* form) : TComponent(form), form_(form) {
        engine_ = new TskSkinMenu(this, form);
    }
    TskSkinMenu* SkinMenu() override { return engine_; }
    TskSkinData* SkinData() const override { return nullptr; }
    TskSkinData* MenusSkinData() const override { return nullptr; }
    TCustomForm* HostForm() const override { return form_; }
    void SkinMenuOpen() override {}
    void SkinMenuClose() override { engine_->CloseMenu(); }

private:
    TCustomForm* form_;
    TskSkinMenu* engine_;
};

TEST_F(XvfbTest, AMenuItemClickedByRealInputRunsItsCommandAndTheFormStaysActive) {
    TForm* form = NewForm(Bounds(100, 100, 400, 300));
    form->SetCaption("Has a menu");
    std::vector<std::string> activation;
    TWndMethod old = form->WindowProc;
    // Notes activation changes, then passes each message on to the former procedure, so the form
    // behaves as usual.
    form->WindowProc = [&, old](TMessage& m) {
        if (m.Msg == WM_ACTIVATE)
            activation.push_back(m.WParam == WA_INACTIVE ? "off" : "on");
        old(m);
    };
    auto* host = new TMenuHost(form);
    auto* menu = new TskSkinPopupMenu(form);
    std::vector<std::string> clicks;
    for (const char* caption : {"First", "Second", "Third"}) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        item->OnClick = [&clicks, caption](TObject*) { clicks.push_back(caption); };
        menu->Items()->Add(item);
    }
    ASSERT_TRUE(ShowAndWait(form));
    // X11 window ids fit in 32 bits.
    const std::uint32_t formWindow = static_cast<std::uint32_t>(form->Widget()->window()->winId());
    ASSERT_TRUE(WaitFor([&] { return TWindowManagerState::ActiveWindow() == formWindow; }));
    // Showing the form activates it; only changes from here on count.
    activation.clear();

    // Partly outside the form, as a context menu at its right edge is.
    menu->Popup(450, 200);
    TskSkinMenu* engine = host->SkinMenu();
    ASSERT_EQ(1, engine->LevelCount());
    TskSkinPopupWindow* level = engine->Levels(0);
    // Mapping and placing a window is asynchronous, and a click sent too early would land on
    // whatever lies beneath.
    ASSERT_TRUE(WaitFor([&] {
        QWindow* native = level->Widget()->windowHandle();
        return native && native->isExposed() &&
               level->Widget()->mapToGlobal(QPoint(0, 0)) == QPoint(450, 200);
    }));
    EXPECT_EQ(GetActiveWindow(), form->Handle());

    // ItemRect is relative to the level, whose corner is at (450, 200) on the screen, so that is
    // added to get the click point.
    const TRect second = level->Items(1)->ItemRect;
    ASSERT_TRUE(Click({450 + second.Left + 20, 200 + second.Top + second.Height() / 2}));
    EXPECT_TRUE(WaitFor([&] { return !clicks.empty(); }));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Second"}));
    EXPECT_FALSE(engine->MenuVisible());
    ASSERT_TRUE(MovePointer(ScreenPoint(form, {200, 200})));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_EQ(TWindowManagerState::ActiveWindow(), formWindow);
    // Catches a brief loss of activation that the two checks above would miss. The message is
    // evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(activation.empty()) << activation.front();
    Screenshot("menu-item-clicked");
}

}  // namespace
}  // namespace corvane
