/*
 * Follows a small layer window from Show to Hide: it appears at alpha 0, rises to the target in
 * timed steps and is dropped together with its image. Most tests bind a recording routine in place
 * of the real layered-window update and compare the list of alphas it received. Time moves only
 * when a test advances the harness, so the ticks can be counted exactly. The last two tests
 * install the real window bindings instead and look at the window, the focus and the active form.
 */
#include "Skin/Engine/Window/SkLayerManager.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Engine/Window/SkLayerWindow.h"
#include "Skin/Engine/Window/WindowBindings.h"

namespace corvane {
namespace {

struct TLayerUpdate {
    skin::TWindowHandle window;
    int alpha;
    skin::TPoint position;
};

// What reached the layered windows, recorded by the bound routine.
std::vector<TLayerUpdate>* gUpdates = nullptr;

// As a free function it has no fixture to write to and goes through gUpdates, which must point to
// a vector whenever this is bound. It returns true so that the caller sees a successful update.
bool RecordUpdate(skin::TWindowHandle wnd, skin::TPoint position, const skin::TskBitmap&,
                  std::uint8_t alpha) {
    gUpdates->push_back({wnd, alpha, position});
    return true;
}

class LayerManagerTest : public ::testing::Test {
protected:
    // The picture is all red, and the mask is white except for a black corner at (0, 0), so one
    // image gives both an opaque and a clear pixel.
    void SetUp() override {
        saved_ = skin::SystemBindings();
        gUpdates = &updates;
        skin::SystemBindings().UpdateLayeredWindow = RecordUpdate;
        picture.Canvas().Brush().SetColor(clRed);
        picture.Canvas().FillRect(Rect(0, 0, 4, 3));
        mask.Canvas().Brush().SetColor(clWhite);
        mask.Canvas().FillRect(Rect(0, 0, 4, 3));
        mask.Canvas().SetPixel(0, 0, clBlack);
    }
    void TearDown() override {
        // The recorder is unbound before its target pointer is cleared, so no update can reach it
        // with a null vector.
        skin::SystemBindings() = saved_;
        gUpdates = nullptr;
    }
    std::vector<int> Alphas() const {
        std::vector<int> out;
        for (const TLayerUpdate& u : updates)
            out.push_back(u.alpha);
        return out;
    }

    // Declared first, the harness is constructed before the bitmaps and destroyed after them.
    TGuiHarness gui;
    std::vector<TLayerUpdate> updates;
    TBitmap picture{4, 3, pf24bit};
    TBitmap mask{4, 3, pf24bit};
    skin::TSystemBindings saved_;
};

TEST_F(LayerManagerTest, ShowsNothingWhereLayeredWindowsAreUnavailable) {
    SetLayeredWindowsAvailable(false);  // X11 without a compositing manager
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(10, 20, picture, mask, 200);
    // An empty value lifts the override, so the second Show below and later tests get the
    // platform's own answer.
    SetLayeredWindowsAvailable(std::nullopt);
    EXPECT_EQ(layer->Window(), nullptr);
    EXPECT_FALSE(layer->Showing());
    gui.Advance(100);
    EXPECT_TRUE(updates.empty());
    // The same manager is used again: a Show that was refused leaves it able to show later.
    layer->Show(10, 20, picture, mask, 200);  // the offscreen platform composes
    EXPECT_TRUE(layer->Showing());
}

TEST_F(LayerManagerTest, FadesInByTenthsEveryTwentyFiveMilliseconds) {
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(10, 20, picture, mask, 200);
    ASSERT_NE(layer->Window(), nullptr);
    EXPECT_TRUE(layer->Showing());
    EXPECT_TRUE(layer->Window()->Visible());
    EXPECT_EQ(layer->Window()->BoundsRect(), Rect(10, 20, 14, 23));
    // A tenth of the target: 200 / 10 = 20.
    EXPECT_EQ(layer->AlphaStep(), 20);
    EXPECT_EQ(Alphas(), std::vector<int>{0});  // put in at constant alpha 0
    // Ten ticks reach 200. The two extra ones must add no entry, which shows that the fade stops
    // at its target.
    for (int tick = 0; tick < 12; ++tick)
        gui.Advance(25);
    EXPECT_EQ(Alphas(), (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_FALSE(layer->Fading());
    const auto window = layer->Window()->Handle();
    // The window and its position stay the same through the whole fade, and only the alpha
    // changes.
    for (const TLayerUpdate& u : updates) {
        EXPECT_EQ(u.window, window);
        EXPECT_EQ(u.position, skin::Point(10, 20));
    }
    // The picture: colours clamped to the mask's opacity (white opaque, black clear).
    EXPECT_EQ(layer->Image()->GetPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(layer->Image()->GetPixel(0, 0), 0x00000000u);

    layer->Hide();
    EXPECT_FALSE(layer->Showing());
    EXPECT_EQ(layer->Window(), nullptr);
    EXPECT_EQ(layer->Image(), nullptr);
}

TEST_F(LayerManagerTest, ASecondShowDuringTheFadeStartsAgainInANewWindow) {
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(0, 0, picture, mask, 255);
    gui.Advance(25);
    gui.Advance(25);
    HWND first = layer->Window()->Handle();
    // Cleared here so that the alphas checked at the end belong to the second fade alone.
    updates.clear();
    layer->Show(5, 5, picture, mask, 255);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(layer->Window()->Handle(), first);
    EXPECT_EQ(layer->CurrentAlpha(), 0);
    int ticks = 0;
    // The limit of 50 turns a fade that never ends into a failed check instead of an endless loop.
    while (layer->Fading() && ticks < 50) {
        gui.Advance(25);
        ++ticks;
    }
    // 255 / 10 gives 25 in whole numbers, so ten ticks reach 250 and the eleventh would make 275
    // without the cap.
    EXPECT_EQ(ticks, 11);  // steps of 25, the last one capped at 255
    EXPECT_EQ(Alphas().back(), 255);
}

TEST_F(LayerManagerTest, ATargetBelowTenStillReachesItAndStops) {
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(0, 0, picture, mask, 6);
    for (int tick = 0; tick < 20; ++tick)
        gui.Advance(25);
    // A tenth of 6 is 0 in whole numbers, which would never get anywhere, so the expected step is
    // 1.
    EXPECT_EQ(Alphas(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(layer->Fading());
}

TEST_F(LayerManagerTest, WithoutTheRoutineTheLayerStaysEmpty) {
    // Set after SetUp has bound the recorder. The window is still created, but it never becomes
    // layered because nothing hands it a picture.
    skin::SystemBindings().UpdateLayeredWindow = nullptr;
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(0, 0, picture, mask, 100);
    gui.Advance(300);
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(layer->Window()->Layered());
}

TEST_F(LayerManagerTest, TheWindowLayerShowsThePictureWithItsAlpha) {
    // Puts the real update routine in place of the recorder from SetUp, so this test reads the
    // window and not the list of updates.
    InstallWindowBindings();
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(nullptr));
    layer->Show(30, 40, picture, mask, 100);
    // Ten ticks of 25 milliseconds, enough for steps of 10 to reach 100.
    gui.Advance(250);
    EXPECT_TRUE(layer->Window()->Layered());
    EXPECT_EQ(layer->Window()->BoundsRect(), Rect(30, 40, 34, 43));
    // The constant alpha of a layered window goes through its own routine.
    skin::SetLayeredWindowAlpha(layer->Window()->Handle(), 77);
    EXPECT_EQ(GetLayeredWindowAlpha(layer->Window()->Handle()), 77);
    // A click does not activate it.
    EXPECT_EQ(layer->Window()->Perform(WM_MOUSEACTIVATE), MA_NOACTIVATE);
}

TEST_F(LayerManagerTest, ShowingTheLayerLeavesTheActiveFormActive) {
    InstallWindowBindings();
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    int deactivated = 0;
    form->OnDeactivate = [&](TObject*) { ++deactivated; };
    form->Show();
    edit->SetFocus();
    // Activation and focus have to settle first, since the checks after the layer appears compare
    // against this state.
    gui.ProcessMessages();
    ASSERT_EQ(GetActiveWindow(), form->Handle());
    TComponentPtr<TskLayerManager> layer(Create<TskLayerManager>(form));
    layer->Show(90, 90, picture, mask, 200);
    gui.Advance(300);
    gui.ProcessMessages();  // whatever Qt does with the new window
    // A pop-up over the form, on top, that the mouse passes through.
    QWidget* window = layer->Window()->Widget();
    EXPECT_TRUE(layer->Window()->IsPopup());
    EXPECT_TRUE(window->isVisible());
    // Input passes through to whatever lies below, so the layer cannot take a click meant for the
    // form.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->geometry(), QRect(90, 90, 4, 3));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_EQ(GetFocus(), edit->Handle());
    EXPECT_EQ(deactivated, 0);
    // Not on top when asked so.
    layer->Hide();
    // Changed while there is no window. The next Show creates one, and the setting is checked on
    // that.
    layer->SetStayOnTop(false);
    layer->Show(90, 90, picture, mask, 200);
    EXPECT_FALSE(layer->Window()->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

}  // namespace
}  // namespace corvane
