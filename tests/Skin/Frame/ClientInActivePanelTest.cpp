/*
 * Checks the panel that covers a form's client area with a treated picture of it while the form is
 * inactive. The tests deactivate the form by message, then read the result from
 * frame->InactivePanel() and from the window's pixels. SetUp() turns the effect on before the skin
 * is applied; a test that wants another effect or none changes the frame before it shows the form.
 */
#include "Platform/Gui/Panel.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

constexpr TColor kChild = 0x0000E0;

// For kChild, shift 0 gives 224 and shifts 8 and 16 give 0.
int Channel(TColor c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// A skinned form with a red child panel at client (20, 20, 120, 80).
class InactivePanelTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        child = new TPanel(form);
        child->SetParent(form);
        child->SetBevelOuter(bvNone);
        child->SetParentBackground(false);
        child->SetColor(kChild);
        child->SetBounds(20, 20, 100, 60);
        frame->ClientInActiveEffect = true;
        frame->SetSkinData(&skin);
    }

    void Deactivate() {
        // A wParam of 0 asks for the inactive look. The queue is run afterwards so that pixels are
        // read once the painting is done.
        form->Perform(WM_NCACTIVATE, 0, 0);
        gui.ProcessMessages();
    }

    // A client point of the form as a window point.
    TColor ClientPixel(int x, int y) {
        const TRect c = form->ClientRectInWindow();
        return WindowPixel(c.Left + x, c.Top + y);
    }

    TPanel* child = nullptr;
};

TEST_F(InactivePanelTest, BlurredSnapshotCoversTheClientAreaUntilActivation) {
    frame->ClientInActiveEffectType = skieBlur;
    ShowForm();
    Deactivate();
    TskClientInActivePanel* panel = frame->InactivePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Parent(), form);
    EXPECT_EQ(panel->BoundsRect(), Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
    ASSERT_NE(panel->Snapshot(), nullptr);
    EXPECT_EQ(ClientPixel(70, 50), kChild) << "the content was captured, not an empty picture";
    // Column 20 is the child's first, so a blur mixes it with the background, while (70, 50) is
    // the child's centre and stays pure.
    const TColor edge = ClientPixel(20, 50);
    EXPECT_NE(edge, kChild) << "blurred at the child's edge";
    EXPECT_NE(edge, static_cast<TColor>(fskin::Client));

    form->Perform(WM_NCACTIVATE, 1, 0);
    EXPECT_EQ(frame->InactivePanel(), nullptr);
    gui.ProcessMessages();
    EXPECT_EQ(ClientPixel(20, 50), kChild);
}

TEST_F(InactivePanelTest, SemiTransparentSnapshotIsWashedTowardsTheBackground) {
    ShowForm();
    Deactivate();
    ASSERT_NE(frame->InactivePanel(), nullptr);
    const TColor washed = ClientPixel(70, 50);
    const TColor back = fskin::Client;
    for (int shift : {0, 8, 16}) {
        // One third child and two thirds background: the child's 224 contributes 224 x 85 / 255,
        // about 74.
        const int expect = (Channel(kChild, shift) * 85 + Channel(back, shift) * 170) / 255;
        EXPECT_NEAR(Channel(washed, shift), expect, 3) << "channel " << shift;
    }
    EXPECT_EQ(ClientPixel(5, 5), back) << "the background stays the background";
}

TEST_F(InactivePanelTest, AHiddenFormOrOneWithoutTheEffectGetsNoPanel) {
    Deactivate();
    EXPECT_EQ(frame->InactivePanel(), nullptr) << "hidden";
    frame->ClientInActiveEffect = false;
    ShowForm();
    Deactivate();
    EXPECT_EQ(frame->InactivePanel(), nullptr) << "effect off";
}

TEST_F(InactivePanelTest, DeactivatingTwiceKeepsOnePanel) {
    ShowForm();
    Deactivate();
    Deactivate();
    // The children are counted because InactivePanel() returns one pointer and could not reveal a
    // second panel.
    int panels = 0;
    for (int i = 0; i < form->ControlCount(); ++i)
        panels += dynamic_cast<TskClientInActivePanel*>(form->Controls(i)) ? 1 : 0;
    EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

TEST_F(InactivePanelTest, AFormClosedWhileInactiveTakesItsPanelAlong) {
    ShowForm();
    Deactivate();
    ASSERT_NE(frame->InactivePanel(), nullptr);
    delete form;
    form = nullptr;
    gui.ProcessMessages();
}

}  // namespace
}  // namespace corvane::test
