// The combo box in the program's first skin as it ships: its frame stays
// whole around the button in every state the button is drawn in, the box
// takes the element's height, and its edit's colour follows the focus.

#include <gtest/gtest.h>

#include <filesystem>

#include "CorvaneTestPaths.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Engine/Data/CompressedStoredSkin.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {
namespace {

class ShippedSkinComboBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        const auto file = std::filesystem::path(CORVANE_PROGRAM_DIR) / "SkinRes/Default/skin1.skn";
        ASSERT_TRUE(stored.LoadFromCompressedFile(file.string()).Ok()) << file;
        shipped.SetCompressedStoredSkin(&stored);
        ASSERT_FALSE(shipped.Empty());
    }

    TskSkinComboBox* Combo(int y) {
        auto* c = Place<TskSkinComboBox>(form, 20, y, 120, 22, &shipped);
        c->Items().Add("Apple");
        c->SetItemIndex(0);
        gui.ProcessMessages();
        return c;
    }

    // The frame's outermost pixels: under the button and, for comparison,
    // where nothing is drawn over the frame (the bottom row left of the item
    // text, the left-hand column).
    struct TFrameEdges {
        std::vector<TColor> underButton, plainBottom, right, left;
        TColor inside;
    };
    TFrameEdges Edges(TskSkinComboBox* c) {
        const QImage image = gui.Render(c);
        const TRect b = c->Button().R;
        const int bottom = c->Height() - 1;
        TFrameEdges e;
        for (int x = b.Left; x < c->Width() - 6; ++x) {  // short of the rounded corner
            e.underButton.push_back(TGuiHarness::PixelAt(image, x, bottom));
            e.plainBottom.push_back(TGuiHarness::PixelAt(image, 8, bottom));
        }
        for (int y = 4; y < c->Height() - 4; ++y) {
            e.right.push_back(TGuiHarness::PixelAt(image, c->Width() - 1, y));
            e.left.push_back(TGuiHarness::PixelAt(image, 0, y));
        }
        e.inside = TGuiHarness::PixelAt(image, b.Left - 2, c->Height() / 2);
        return e;
    }

    TskCompressedStoredSkin stored;
    TskSkinData shipped;
};

TEST_F(ShippedSkinComboBoxTest, AnEditLeftByTheFocusTakesBackItsPlainColour) {
    TskSkinComboBox* c = Combo(20);
    c->SetStyle(skcbEditStyle);
    TskSkinComboBox* other = Combo(60);
    other->SetFocus();
    gui.ProcessMessages();
    const TColor plain = c->EditControl()->Font().Color();
    c->EditControl()->SetFocus();
    gui.ProcessMessages();
    ASSERT_NE(c->EditControl()->Font().Color(), plain) << "the skin gives a focused edit its active colour";
    other->SetFocus();
    gui.ProcessMessages();
    EXPECT_EQ(c->EditControl()->Font().Color(), plain);
}

TEST_F(ShippedSkinComboBoxTest, TheBoxTakesTheElementsHeightAndItsButtonFitsInside) {
    TskSkinComboBox* c = Combo(20);
    c->SetHeight(30);
    EXPECT_EQ(c->Height(), 22);
    const TRect b = c->Button().R;
    EXPECT_GT(b.Top, 0);
    EXPECT_LT(b.Bottom, c->Height());
    EXPECT_LT(b.Right, c->Width());
}

TEST_F(ShippedSkinComboBoxTest, TheFrameStaysWholeUnderTheButtonInEveryState) {
    struct TCase {
        const char* state;
        bool enabled;
        bool hovered;
    };
    const TCase cases[] = {{"resting", true, false},
                           {"disabled", false, false},
                           {"button hot", true, true},
                           {"disabled, pointer over the button", false, true}};
    int y = 20;
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.state);
        TskSkinComboBox* c = Combo(y);
        y += 40;
        c->SetEnabled(k.enabled);
        if (k.hovered) {
            const TRect b = c->Button().R;
            gui.MouseMove(c, {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
        }
        gui.ProcessMessages();
        const TFrameEdges e = Edges(c);
        ASSERT_NE(e.plainBottom.front(), e.inside);
        ASSERT_NE(e.left.front(), e.inside);
        EXPECT_EQ(e.underButton, e.plainBottom);
        EXPECT_EQ(e.right, e.left);
    }
}

}  // namespace
}  // namespace corvane::test
