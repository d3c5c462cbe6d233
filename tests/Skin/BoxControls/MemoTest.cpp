/*
 * Drives a skinned multi-line text box through a GUI harness and checks its geometry, rendered
 * pixels, scrolling and key handling. Each test places its memo through one helper, which also
 * hooks the two mouse events to counters on the fixture. Scroll bars are separate controls that a
 * test attaches to the memo, after which each side has to follow the other. Colours are read from
 * a rendered image, so hover and focus must be settled before a pixel is compared.
 */
#include "Skin/BoxControls/SkinMemo.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Platform/Gui/Clipboard.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane::test {
namespace {

class MemoTest : public BoxTest {
protected:
    TskSkinMemo* Memo(TskSkinData* data, int h = 100) {
        auto* m = Place<TskSkinMemo>(form, 20, 20, 200, h, data);
        m->OnMouseEnter = [this](TObject*) { ++enters; };
        m->OnMouseLeave = [this](TObject*) { ++leaves; };
        return m;
    }
    TskSkinScrollBar* Bar(TScrollBarKind kind) {
        auto* b = new TskSkinScrollBar(form);
        b->SetParent(form);
        b->SetKind(kind);
        b->SetBounds(kind == sbVertical ? 230 : 20, kind == sbVertical ? 20 : 130,
                     kind == sbVertical ? 17 : 200, kind == sbVertical ? 100 : 17);
        return b;
    }
    // Puts a break between lines but none after the last, so the memo gets exactly n lines and no
    // empty one at the end.
    static void FillLines(TskSkinMemo* m, int n, const std::string& line) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += line + (i + 1 < n ? "\n" : "");
        m->SetText(text);
    }
    int enters = 0, leaves = 0;
};

TEST_F(MemoTest, TextRectangleIsInsetByTheBorder) {
    struct {
        bool skinned, bitmap;
        TRect expected;
    } cases[] = {{false, true, Rect(3, 2, 196, 98)},
                 {false, false, Rect(6, 2, 196, 98)},
                 {true, true, Rect(5, 5, 193, 94)},
                 {true, false, Rect(7, 6, 193, 94)}};
    // The text rectangle is checked twice, through the accessor and through EM_GETRECT, because
    // the two must agree. In the plain bitmap case the 200 by 100 memo gives 3, 2, 196, 98.
    for (auto c : cases) {
        auto* m = Memo(c.skinned ? &skin : nullptr);
        m->SetBitMapBG(c.bitmap);
        m->Repaint();
        EXPECT_EQ(m->TextRect(), c.expected) << c.skinned << c.bitmap;
        TRect formatting{};
        m->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
        EXPECT_EQ(formatting, c.expected) << c.skinned << c.bitmap;
        delete m;
    }
    auto* bare = Memo(&skin);
    bare->SetBorderStyle(bsNone);
    EXPECT_EQ(bare->TextRect(), Rect(0, 0, 0, 0));
}

TEST_F(MemoTest, BackgroundIsTheElementsClientPictureOrItsColour) {
    auto* m = Memo(&skin);
    EXPECT_EQ(At(m, 0, 0), TColor(tskin::Marker));
    EXPECT_EQ(At(m, 1, 50), TColor(tskin::Normal));    // border
    EXPECT_EQ(At(m, 100, 50), TColor(tskin::Normal));  // client picture under the text
    gui.MouseMove(m, {100, 50});
    EXPECT_EQ(At(m, 100, 50), TColor(tskin::Active));
    // The pointer has to leave and the clock has to advance first, or the next pixel would be read
    // from a memo that still counts as hovered.
    gui.MouseMove(form, {400, 300});
    gui.Advance(100);
    m->SetBitMapBG(false);
    EXPECT_EQ(At(m, 100, 50), TColor(boxskin::MemoBG));
    m->SetFocus();
    EXPECT_EQ(At(m, 100, 50), TColor(boxskin::MemoActiveBG));
}

TEST_F(MemoTest, ExternalBarsFollowTheTextAndScrollIt) {
    auto* m = Memo(&skin);
    // With wrapping on, the long lines set further down would fold instead of running past the
    // right edge.
    m->SetWordWrap(false);
    auto* v = Bar(sbVertical);
    auto* h = Bar(sbHorizontal);
    m->SetVScrollBar(v);
    m->SetHScrollBar(h);
    FillLines(m, 3, "short");
    EXPECT_FALSE(v->Enabled());
    EXPECT_FALSE(h->Enabled());
    FillLines(m, 40, "line");
    EXPECT_TRUE(v->Enabled());
    EXPECT_GT(v->Max(), 30);
    EXPECT_GT(v->PageSize(), 0);
    v->SetPosition(5);
    EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 5);
    // The wheel: one line per message, the bar in step.
    m->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(MakeLParam(0, static_cast<std::uint16_t>(-360))), 0);
    EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 6);
    EXPECT_EQ(v->Position(), 6);
    m->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(MakeLParam(0, 120)), 0);
    EXPECT_EQ(m->Perform(EM_GETFIRSTVISIBLELINE), 5);
    // Two hundred letters on one line cannot fit a memo 200 pixels wide, so the horizontal bar
    // must wake up.
    FillLines(m, 2, std::string(200, 'w'));
    EXPECT_TRUE(h->Enabled());
    m->SetEnabled(false);
    EXPECT_FALSE(v->Enabled());
    EXPECT_FALSE(h->Enabled());
    delete v;  // the memo forgets a bar that goes away
    EXPECT_EQ(m->VScrollBar(), nullptr);
}

TEST_F(MemoTest, DisabledMemoDrawsEveryLineThatFits) {
    auto* probe = Memo(nullptr);
    const int lines = probe->VisibleLineCount();
    // The probe memo supplies the line height of the current font, and the max keeps the division
    // valid if no line fits.
    const int lh = probe->ClientHeight() / std::max(lines, 1);
    delete probe;
    auto* m = Memo(nullptr, 4 * lh + 4);  // four lines between the borders
    ASSERT_EQ(m->VisibleLineCount(), 4);
    FillLines(m, 6, "WWWWWWWW");
    m->SetEnabled(false);
    QImage shot = gui.Render(m);
    const TRect text = m->TextRect();
    // Looks for one pixel of exactly the disabled text colour in the first 40 columns of a band.
    // The system colour is resolved to RGB first, since a rendered pixel holds plain RGB.
    auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = text.Left; x < text.Left + 40; ++x)
                if (TGuiHarness::PixelAt(shot, x, y) == TColor(ColorToRGB(clGrayText)))
                    return true;
        return false;
    };
    for (int line = 0; line < 4; ++line)
        EXPECT_TRUE(inked(text.Top + line * lh, text.Top + (line + 1) * lh)) << "line " << line;
}

TEST_F(MemoTest, ReadOnlyLetsCopyThroughOnly) {
    auto* m = Memo(&skin);
    m->SetText("abc");
    m->SetReadOnly(true);
    m->SetFocus();
    m->SelectAll();
    // The clipboard differs from the memo's text, so a paste that got through would show, and so
    // does the later copy.
    TClipboard().SetAsText("other");
    gui.Type(m, "x");
    gui.Key(m, Qt::Key_Delete);
    gui.Key(m, Qt::Key_Return, "\r");
    m->PasteFromClipboard();
    m->Undo();
    EXPECT_EQ(m->Text(), "abc");
    gui.Key(m, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(TClipboard().AsText(), "abc");
    const auto items = m->ContextMenuItems();
    // Stops here on a different count, because the lines below index up to item 7.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_FALSE(items[2].Enabled);  // cut
    EXPECT_TRUE(items[3].Enabled);   // copy
    EXPECT_FALSE(items[7].Enabled);  // select all: already all
}

TEST_F(MemoTest, MouseEnterAndLeaveComeInPairs) {
    auto* m = Memo(&skin);
    for (int round = 1; round <= 2; ++round) {
        gui.MouseMove(m, {50, 50});
        // A second move inside the memo must not count as another entry; both counters run on
        // across the rounds.
        gui.MouseMove(m, {60, 50});
        EXPECT_EQ(enters, round);
        gui.MouseMove(form, {400, 300});
        gui.Advance(100);
        EXPECT_EQ(leaves, round);
    }
}

}  // namespace
}  // namespace corvane::test
