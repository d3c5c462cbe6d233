// The contact sheet of the skinned boxes: edits, password edit, up-down,
// list and combo boxes and colour grids in their states, skinned and plain.
//
//   BoxContactSheet <output folder> [program skin.skn]
//
// Writes boxes-testskin.png and, when the program's skin file exists,
// boxes-skin1.png.

#include <string>
#include <vector>

#include "BoxTestSkin.h"
#include "Skin/BoxControls/BasicColors.h"
#include "Skin/BoxControls/SkinColorComboBox.h"
#include "Skin/BoxControls/SkinColorGrid.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinCustomColorGrid.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/BoxControls/SkinTrackEdit.h"
#include "Skin/BoxControls/SkinUpDown.h"
#include "tests/support/Skin/ContactSheetWriter.h"

namespace corvane {
namespace {

// Builds one control owned by and parented to the form, at (10, 10). An empty name leaves the
// control on the element name it starts with. The name goes in before the skin data, so the skin
// is assigned to a control that already knows which element it wants. `skin` may be null for a row
// that has more to set up first and assigns the skin itself.
template <class T>
T* Make(TForm* form, TskSkinData* skin, int w, int h, const std::string& name) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(10, 10, w, h);
    if (!name.empty())
        c->SetSkinDataName(name);
    c->SetSkinData(skin);
    return c;
}

// Each row is a label, a factory and the states to show. The states are plain strings shared with
// Apply and test::ApplyCommonState: a name that Apply compares with nothing passes through it
// without an error, so a new state needs a matching branch there unless the common step handles
// it.
std::vector<test::TSheetRow> Rows() {
    return {
        {"TskSkinEdit",
         [](TForm* f, TskSkinData* s) {
             auto* e = Make<TskSkinEdit>(f, s, 110, 20, "");
             e->SetText("Text 文字");
             return e;
         },
         {"normal", "hot", "focused", "disabled", "readonly"}},
        {"button edit",
         [](TForm* f, TskSkinData* s) {
             // Made without a skin so that the button mode is on before the skin arrives; the edit
             // then meets the "buttonedit" element already knowing that it has a button to place.
             auto* e = Make<TskSkinEdit>(f, nullptr, 110, 20, "buttonedit");
             e->SetButtonMode(true);
             e->SetSkinData(s);
             e->SetText("42");
             return e;
         },
         {"normal", "button hot", "button down", "disabled"}},
        {"TskSkinPasswordEdit",
         [](TForm* f, TskSkinData* s) {
             auto* p = Make<TskSkinPasswordEdit>(f, s, 110, 21, "");
             p->SetText("secret");
             return p;
         },
         {"normal", "hot", "focused", "disabled", "rect", "triangle"}},
        {"TskSkinMemo",
         [](TForm* f, TskSkinData* s) {
             auto* m = Make<TskSkinMemo>(f, s, 110, 48, "");
             m->SetText("Line one\n第二行\nthree");
             return m;
         },
         {"normal", "hot", "focused", "disabled", "colour"}},
        {"TskSkinTrackEdit",
         [](TForm* f, TskSkinData* s) {
             auto* t = Make<TskSkinTrackEdit>(f, s, 110, 20, "");
             t->SetValue(42);
             return t;
         },
         {"normal", "focused", "disabled"}},
        {"TskSkinUpDown",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinUpDown>(f, s, 40, 20, ""); },
         {"normal", "up hot", "up down", "down hot", "resizable"}},
        {"TskSkinListBox",
         [](TForm* f, TskSkinData* s) {
             auto* l = Make<TskSkinListBox>(f, s, 110, 80, "");
             for (const char* item : {"Apple", "Banana", "樱桃", "Date", "Elder"})
                 l->Items().Add(item);
             // Index 1 is "Banana", so a selected row is seen between unselected ones.
             l->SetItemIndex(1);
             return l;
         },
         {"normal", "focused", "disabled", "caption"}},
        {"TskSkinComboBox",
         [](TForm* f, TskSkinData* s) {
             auto* c = Make<TskSkinComboBox>(f, s, 110, 20, "");
             c->Items().Add("Apple");
             c->Items().Add("Banana");
             c->SetItemIndex(0);
             return c;
         },
         {"normal", "hot", "focused", "disabled", "free size"}},
        {"tool-button combo box",
         [](TForm* f, TskSkinData* s) {
             auto* c = Make<TskSkinComboBox>(f, s, 110, 22, "");
             c->Items().Add("Apple");
             c->Items().Add("Banana");
             c->SetItemIndex(1);
             c->SetToolButtonStyle(true);
             // Asks for 110 x 22 again after the style switch, so the cell's size doesn't depend
             // on what the switch does to the bounds.
             c->SetBounds(c->Left(), c->Top(), 110, 22);
             return c;
         },
         {"normal", "hot", "focused", "disabled", "open"}},
        {"editable combo box",
         [](TForm* f, TskSkinData* s) {
             auto* c = Make<TskSkinComboBox>(f, s, 110, 20, "");
             // The edit style comes before the text because "Typed 文字" isn't among the items,
             // whose one entry is "Apple"; the box has to accept free text by then.
             c->SetStyle(skcbEditStyle);
             c->Items().Add("Apple");
             c->SetText("Typed 文字");
             return c;
         },
         {"normal", "hot", "focused", "disabled"}},
        {"list box items",
         [](TForm* f, TskSkinData* s) {
             // The list element with item pictures where the skin has one.
             auto* l = Make<TskSkinListBox>(f, nullptr, 110, 80, "itemlist");
             l->SetSkinData(s);
             for (const char* item : {"Apple", "Banana", "樱桃"})
                 l->Items().Add(item);
             l->SetItemIndex(1);
             return l;
         },
         {"normal", "focused"}},
        {"TskSkinColorComboBox",
         [](TForm* f, TskSkinData* s) {
             auto* c = Make<TskSkinColorComboBox>(f, s, 112, 20, "");  // inside its cell
             c->SetSelected(clBlue);
             return c;
         },
         {"normal", "focused", "disabled"}},
        {"colour grids",
         [](TForm* f, TskSkinData* s) {
             auto* g = Make<TskSkinColorGrid>(f, s, 110, 60, "groupbox");
             g->SetRowCount(2);
             g->SetColCount(6);
             // Two rows of six give twelve cells, so index 4 of the basic colours is within the
             // grid's count.
             g->SetColorValue(BasicColors[4]);
             return g;
         },
         {"normal"}},
        {"custom colour grid",
         [](TForm* f, TskSkinData* s) {
             auto* g = Make<TskSkinCustomColorGrid>(f, s, 110, 60, "groupbox");
             g->AddColor(clRed);
             g->AddColor(clLime);
             return g;
         },
         {"normal"}},
    };
}

// Puts a control into the named state, the common part first and then what its class adds. The
// casts are separate tests, not an else chain, so a control takes each branch whose class it is or
// derives from. A state that no branch names leaves the control as the common step left it.
void Apply(TGuiHarness& gui, TForm* form, TControl* c, const std::string& state) {
    test::ApplyCommonState(gui, form, c, state);
    if (auto* e = dynamic_cast<TskSkinEdit*>(c)) {
        if (state == "readonly")
            e->SetReadOnly(true);
        // The button's rectangle is relative to the edit's window, while the harness takes form
        // points, so Left and Top are added to its centre. A button at 90..108 in an edit at Left
        // 10 is aimed at x = 10 + 198 / 2 = 109.
        const TRect button = e->ButtonRectInWindow();
        const TPoint onButton{e->Left() + (button.Left + button.Right) / 2,
                              e->Top() + (button.Top + button.Bottom) / 2};
        // Both button states move the mouse first; the press then lands on a button the mouse is
        // already over, as with a real click.
        if (state == "button hot" || state == "button down")
            gui.MouseMove(form, onButton);
        if (state == "button down")
            gui.MouseDown(form, onButton);
    }
    if (auto* l = dynamic_cast<TskSkinListBox*>(c); l && state == "caption") {
        l->SetCaption("Caption");
        l->SetCaptionMode(true);
    }
    // The list is left open, as nothing here closes it again.
    if (auto* b = dynamic_cast<TskSkinComboBox*>(c); b && state == "open")
        b->DropDown();
    if (auto* b = dynamic_cast<TskSkinComboBox*>(c); b && state == "free size") {
        // The skin's own size is switched off before the new bounds, so that 28 is applied under
        // free sizing. The test skin's combo box is 20 high, so this cell shows the box at a
        // height its element doesn't have.
        b->SetUseSkinSize(false);
        b->SetBounds(b->Left(), b->Top(), 110, 28);
    }
    if (auto* m = dynamic_cast<TskSkinMemo*>(c); m && state == "colour")
        m->SetBitMapBG(false);
    if (auto* p = dynamic_cast<TskSkinPasswordEdit*>(c)) {
        if (state == "rect")
            p->SetPasswordKind(pkRect);
        if (state == "triangle")
            p->SetPasswordKind(pkTriangle);
    }
    if (auto* u = dynamic_cast<TskSkinUpDown*>(c)) {
        // Part 0 is the up button and part 1 the down button, both relative to the control. An up
        // part at 20..40 in a control at Left 10 is aimed at x = 10 + 60 / 2 = 40.
        const TRect up = u->ButtonRect(0), down = u->ButtonRect(1);
        const TPoint upAt{u->Left() + (up.Left + up.Right) / 2, u->Top() + (up.Top + up.Bottom) / 2};
        const TPoint downAt{u->Left() + (down.Left + down.Right) / 2,
                            u->Top() + (down.Top + down.Bottom) / 2};
        // "up down" means the up button pressed, not both buttons, and so it needs the move as
        // well as the press below.
        if (state == "up hot" || state == "up down")
            gui.MouseMove(form, upAt);
        if (state == "up down")
            gui.MouseDown(form, upAt);
        if (state == "down hot")
            gui.MouseMove(form, downAt);
        if (state == "resizable") {
            // As with the combo box, free sizing comes first; 60 x 30 is one and a half times the
            // test skin's 40 x 20 element.
            u->SetUseSkinSize(false);
            u->SetBounds(10, 10, 60, 30);
        }
    }
}

}  // namespace
}  // namespace corvane

// The sheet runner gets the rows, the state function and a loader that fills the skin it is
// handed. "boxes" is the stem of the picture names, and the runner's result is the exit code.
int main(int argc, char** argv) {
    return corvane::test::RunContactSheet(
        argc, argv, "boxes", corvane::Rows(), corvane::Apply,
        [](corvane::TskSkinData& s) { corvane::test::BoxTestSkin().LoadInto(s); });
}
