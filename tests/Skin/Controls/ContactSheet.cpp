// The contact sheet of the skinned controls: every control in every state,
// skinned and plain, side by side in one PNG for a person to look at.
//
//   ContactSheet <output folder> [program skin.skn]
//
// Writes controls-testskin.png (the in-memory test skin) and, when the
// program's skin file exists, controls-skin1.png.

#include <string>
#include <vector>

#include "Skin/Controls/SkinBevel.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinExPanel.h"
#include "Skin/Controls/SkinGauge.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Controls/SkinPaintPanel.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Controls/SkinSlider.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinSplitter.h"
#include "Skin/Controls/SkinStatusBar.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Controls/SkinTrackBar.h"
#include "tests/support/Skin/ContactSheetWriter.h"
#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane {
namespace {

// The shared recipe for a sheet control: T needs a constructor that takes the form, and the
// setters used here. The skin goes on last, when the size and the caption are already set. A
// caller that changes the skin data name afterwards attaches the skin again.
template <class T>
T* Make(TForm* form, TskSkinData* skin, int w, int h, const std::string& caption) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(10, 10, w, h);
    c->SetCaption(caption);
    c->SetSkinData(skin);
    return c;
}

// Built by hand and not through Make, because the columns, the items and the item element's name
// must be in place before the skin is attached. The box is also taller than most and starts at y
// 6, so that the header and several rows fit.
TControl* MakeListView(TForm* form, TskSkinData* skin) {
    auto* lv = new TskSkinListView(form);
    lv->SetParent(form);
    lv->SetBounds(10, 6, 110, 58);
    lv->SetViewStyle(vsReport);
    for (const char* caption : {"Name", "Size"}) {
        TListColumn* c = lv->Columns().Add();
        c->SetCaption(caption);
        c->SetWidth(50);
    }
    // Item 2, for example, reads "item 2" in the first column and "20" in the second.
    for (int i = 0; i < 4; ++i) {
        TListItem* item = lv->Items().Add();
        item->SetCaption("item " + std::to_string(i));
        item->SubItems().Add(std::to_string(i * 10));
    }
    // The test skin's own item element; a skin without it keeps the
    // element the program's lists use.
    if (skin && skin->IndexOfControl("lvitem") >= 0)
        lv->SetItemSkinDataName("lvitem");
    lv->SetSkinData(skin);
    return lv;
}

// Each row holds a title, a function that builds a fresh control for a form and a skin, and the
// names of the states to draw. The names are plain strings that Apply and its helpers compare, so
// a new or renamed state needs a matching branch there; without one the control is drawn as it was
// built. The skin passed in can be null, for the plain look.
std::vector<test::TSheetRow> Rows() {
    const std::vector<std::string> buttonStates = {"normal", "hot", "down", "disabled", "focused", "checked"};
    return {
        {"TskSkinButton",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinButton>(f, s, 90, 28, "&OK 确定"); },
         buttonStates},
        {"TskSkinSpeedButton",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinSpeedButton>(f, s, 60, 28, "Tool"); },
         {"normal", "hot", "down", "disabled", "checked", "flat"}},
        {"check box",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinCheckRadioBox>(f, s, 110, 22, "Check 选择"); },
         {"normal", "hot", "disabled", "focused", "checked", "grayed", "framed"}},
        {"radio box",
         [](TForm* f, TskSkinData* s) {
             // Make has attached the skin while the box still had its default element name, so the
             // skin is attached a second time under the name "radiobox".
             auto* b = Make<TskSkinCheckRadioBox>(f, s, 110, 22, "Radio");
             b->SetRadio(true);
             b->SetSkinDataName("radiobox");
             b->SetSkinData(s);
             return b;
         },
         {"normal", "hot", "disabled", "checked"}},
        {"TskSkinPanel",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinPanel>(f, s, 110, 50, "Panel"); },
         {"normal", "caption", "checked", "rolledup", "transparent", "groupbox", "disabled"}},
        {"TskSkinPaintPanel",
         [](TForm* f, TskSkinData* s) {
             auto* p = Make<TskSkinPaintPanel>(f, s, 110, 50, "");
             // The handler fills a yellow square of 16 x 16, set 4 pixels in from the left and top
             // of the area it is given. With an area starting at (0, 0) it covers 4 to 20 both
             // ways, which makes the position of the paint area visible.
             p->OnPanelPaint = [](TCanvas& c, const TRect& r) {
                 c.Brush().SetColor(clYellow);
                 c.FillRect(Rect(r.Left + 4, r.Top + 4, r.Left + 20, r.Top + 20));
             };
             return p;
         },
         {"normal"}},
        {"TskSkinStatusBar",
         [](TForm* f, TskSkinData* s) {
             auto* b = Make<TskSkinStatusBar>(f, s, 110, 21, "Ready");
             // An aligned control takes its place from its parent's edges. Alignment is therefore
             // switched off first, and the bounds are set again to bring the bar back to its place
             // on the sheet.
             b->SetAlign(alNone);
             b->SetBounds(10, 10, 110, 21);
             b->SetSizeGrip(true);
             return b;
         },
         {"normal"}},
        {"TskSkinStdLabel",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinStdLabel>(f, s, 110, 20, "Label 标签"); },
         {"normal", "disabled", "ellipsis"}},
        {"TskSkinSplitter",
         [](TForm* f, TskSkinData* s) {
             // Made without a skin, so that the alignment and the element name are settled before
             // the skin is attached for the first and only time.
             auto* p = Make<TskSkinSplitter>(f, nullptr, 110, 10, "");
             p->SetAlign(alTop);
             p->SetSkinDataName("hsplitter");
             p->SetSkinData(s);
             return p;
         },
         {"normal"}},
        {"TskSkinBevel",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinBevel>(f, s, 110, 40, ""); },
         {"normal", "frame", "divider", "raised"}},
        {"TskSkinScrollBar",
         [](TForm* f, TskSkinData* s) {
             auto* b = Make<TskSkinScrollBar>(f, s, 110, 17, "");
             // Moves the thumb off the start, so that the track shows on both sides of it.
             b->SetPosition(30);
             return b;
         },
         {"normal", "hot arrow", "down arrow", "dragging", "disabled", "focused", "page", "vertical"}},
        {"TskSkinTrackBar",
         [](TForm* f, TskSkinData* s) {
             auto* t = Make<TskSkinTrackBar>(f, s, 110, 20, "");
             t->SetValue(30);
             return t;
         },
         {"normal", "dragging", "disabled", "focused", "vertical"}},
        {"TskSkinGauge",
         [](TForm* f, TskSkinData* s) {
             auto* g = Make<TskSkinGauge>(f, s, 110, 20, "");
             // A part-filled gauge shows the filled and the empty part together; the states
             // "empty" and "full" overwrite this value.
             g->SetValue(40);
             return g;
         },
         {"normal", "empty", "full", "percent", "text", "vertical"}},
        {"TskSkinListView", MakeListView, {"report", "selected", "checks", "lines", "icon"}},
        {"TskSkinExPanel",
         [](TForm* f, TskSkinData* s) { return Make<TskSkinExPanel>(f, s, 110, 56, "Gifts"); },
         {"normal", "hot close", "down roll", "rolled", "rolled sideways", "no buttons"}},
        {"TskSkinSlider",
         [](TForm* f, TskSkinData* s) {
             auto* slider = Make<TskSkinSlider>(f, s, 110, 40, "");
             slider->SetValue(40);
             return slider;
         },
         {"normal", "dragging", "focused", "disabled", "no points", "vertical"}},
    };
}

// Brings one scroll bar into one named state. The mouse events go to the form, so points measured
// within the bar have the bar's Left and Top added.
void ApplyScrollBar(TGuiHarness& gui, TForm* form, TskSkinScrollBar* b, const std::string& state) {
    if (state == "vertical") {
        b->SetKind(sbVertical);
        b->SetSkinDataName("vscrollbar");
        b->SetBounds(10, 4, 17, 62);
        // Attaches the same skin again, now that the element name and the bounds are those of a
        // vertical bar.
        b->SetSkinData(b->SkinData());
    }
    if (state == "page")
        b->SetRange(0, 100, 30, 40);
    if (state == "focused") {
        b->SetCanFocused(true);
        b->SetFocus();
    }
    // A point on the arrow at the right end. For the bar at (10, 10) of 110 x 17 it is 10 + 110 -
    // 6 = 114 across and 10 + 8 = 18 down.
    TPoint p{b->Left() + b->Width() - 6, b->Top() + b->Height() / 2};
    if (state == "dragging") {
        // Dragging must start on the thumb, so the arrow point is replaced by the thumb's centre,
        // taken from the layout the bar itself reports.
        const skin::TRect thumb = b->Layout().Parts[sbpThumb];
        p = {b->Left() + (thumb.Left + thumb.Right) / 2, b->Top() + (thumb.Top + thumb.Bottom) / 2};
    }
    if (state == "hot arrow" || state == "down arrow" || state == "dragging")
        gui.MouseMove(form, p);
    // The press follows the move to the same point and is not released here, so the pressed look
    // lasts until the control is drawn.
    if (state == "down arrow" || state == "dragging")
        gui.MouseDown(form, p);
}

// Follows the scroll bar's pattern: a vertical bar gets its new bounds before its skin is attached
// again, and dragging presses the centre of the thumb without releasing it.
void ApplyTrackBar(TGuiHarness& gui, TForm* form, TskSkinTrackBar* t, const std::string& state) {
    if (state == "vertical") {
        t->SetVertical(true);
        t->SetSkinDataName("trackbar");
        t->SetBounds(10, 4, 20, 62);
        t->SetSkinData(t->SkinData());
    }
    if (state == "focused") {
        t->SetCanFocused(true);
        t->SetFocus();
    }
    if (state == "dragging") {
        const skin::TRect thumb = t->Layout().Thumb;
        const TPoint p{t->Left() + (thumb.Left + thumb.Right) / 2, t->Top() + (thumb.Top + thumb.Bottom) / 2};
        gui.MouseMove(form, p);
        gui.MouseDown(form, p);
    }
}

// The percentage is switched on for three states, since "text" and "vertical" build on it. "text"
// then puts its own words beside the number, and "vertical" turns the gauge and attaches the skin
// again for the "vgauge" element.
void ApplyGauge(TskSkinGauge* g, const std::string& state) {
    if (state == "empty")
        g->SetValue(0);
    if (state == "full")
        g->SetValue(100);
    if (state == "percent" || state == "text" || state == "vertical")
        g->SetShowPercent(true);
    if (state == "text") {
        g->SetProgressText("Copy ");
        g->SetShowProgressText(true);
    }
    if (state == "vertical") {
        g->SetVertical(true);
        g->SetSkinDataName("vgauge");
        g->SetBounds(10, 4, 22, 62);
        g->SetSkinData(g->SkinData());
    }
}

void ApplyListView(TskSkinListView* lv, const std::string& state) {
    // Every state but "report" draws its items with the skin and has the second item selected. The
    // state "selected" is complete with this step and has no branch of its own.
    if (state != "report") {
        lv->SetDrawSkin(true);
        lv->Items()[1]->SetSelected(true);
    }
    // The tick goes on the first item, so that it can be told apart from the selected second one.
    if (state == "checks") {
        lv->SetCheckboxes(true);
        lv->Items()[0]->SetChecked(true);
    }
    if (state == "lines")
        lv->SetDrawSkinLines(true);
    if (state == "icon")
        lv->SetViewStyle(vsIcon);
}

// Rolling and hiding buttons come before the render, so that the button places read afterwards
// belong to the panel's final shape. "rolled sideways" sets the direction before it rolls the
// panel.
void ApplyExPanel(TGuiHarness& gui, TForm* form, TskSkinExPanel* p, const std::string& state) {
    if (state == "rolled")
        p->SetRollState(true);
    if (state == "rolled sideways") {
        p->SetRollKind(rkRollHorizontal);
        p->SetRollState(true);
    }
    if (state == "no buttons") {
        p->SetShowCloseButton(false);
        p->SetShowRollButton(false);
    }
    gui.Render(p);  // the caption buttons take their places
    // States other than "hot close" get the roll button here, but the point is used only by the
    // two states that move the mouse.
    const int button = state == "hot close" ? TskSkinExPanel::kCloseButton : TskSkinExPanel::kRollButton;
    const TRect r = p->ButtonRect(button);
    const TPoint centre{p->Left() + (r.Left + r.Right) / 2, p->Top() + (r.Top + r.Bottom) / 2};
    if (state == "hot close" || state == "down roll")
        gui.MouseMove(form, centre);
    if (state == "down roll")
        gui.MouseDown(form, centre);
}

void ApplySlider(TGuiHarness& gui, TForm* form, TskSkinSlider* s, const std::string& state) {
    // The options are replaced as a whole, so soSmooth alone leaves the points out.
    if (state == "no points")
        s->SetOptions(soSmooth);
    if (state == "vertical") {
        s->SetOrientation(soVertical);
        s->SetBounds(10, 2, 40, 66);
    }
    if (state == "dragging") {
        // ThumbRect is relative to the slider, while the mouse events are sent in the form's
        // coordinates; hence the added Left and Top.
        const TRect t = s->ThumbRect();
        const TPoint p{s->Left() + (t.Left + t.Right) / 2, s->Top() + (t.Top + t.Bottom) / 2};
        gui.MouseMove(form, p);
        gui.MouseDown(form, p);
    }
}

// Puts a freshly built control into a named state. The shared states are applied first, then the
// ones that belong to a type. The casts are separate tests and not an else chain, so a control
// whose class derives from another listed class passes through both branches.
void Apply(TGuiHarness& gui, TForm* form, TControl* c, const std::string& state) {
    test::ApplyCommonState(gui, form, c, state);
    if (auto* b = dynamic_cast<TskSkinButton*>(c); b && state == "checked") {
        // The button joins a group first and is set down afterwards; being down is what the sheet
        // shows as checked.
        b->SetGroupIndex(1);
        b->SetDown(true);
    }
    if (auto* b = dynamic_cast<TskSkinSpeedButton*>(c)) {
        if (state == "checked") {
            b->SetGroupIndex(1);
            b->SetDown(true);
        }
        if (state == "flat")
            b->SetFlat(true);
    }
    if (auto* b = dynamic_cast<TskSkinCheckRadioBox*>(c)) {
        if (state == "checked")
            b->SetChecked(true);
        if (state == "grayed") {
            b->SetAllowGrayed(true);
            b->SetState(cbGrayed);
        }
        if (state == "framed") {
            // The framed look is the opposite of the flat one. ChangeSkinData comes after the
            // switch, so that it works with the new setting.
            b->SetFlat(false);
            b->SetChecked(true);
            b->ChangeSkinData();
        }
    }
    if (auto* p = dynamic_cast<TskSkinPanel*>(c)) {
        // Caption mode is the base of four states. "checked" and "rolledup" each add a mode and
        // then switch it on, while "groupbox" is a caption on a transparent panel.
        if (state == "caption" || state == "checked" || state == "rolledup" || state == "groupbox")
            p->SetCaptionMode(true);
        if (state == "checked") {
            p->SetCheckedMode(true);
            p->SetChecked(true);
        }
        if (state == "rolledup") {
            p->SetRollUpMode(true);
            p->SetRollUpState(true);
        }
        if (state == "transparent" || state == "groupbox")
            p->SetTransparentMode(true);
    }
    if (auto* l = dynamic_cast<TskSkinStdLabel*>(c); l && state == "ellipsis") {
        // Automatic sizing is switched off before the long path is set, so that the label stays
        // 110 pixels wide and the path has to be shortened.
        l->SetAutoSize(false);
        l->SetCaption("C:\\Program\\a very long folder\\file.txt");
        l->SetBounds(10, 10, 110, 20);
        l->SetEllipsType(sketPathEllips);
    }
    if (auto* b = dynamic_cast<TskSkinScrollBar*>(c))
        ApplyScrollBar(gui, form, b, state);
    if (auto* t = dynamic_cast<TskSkinTrackBar*>(c))
        ApplyTrackBar(gui, form, t, state);
    if (auto* g = dynamic_cast<TskSkinGauge*>(c))
        ApplyGauge(g, state);
    if (auto* lv = dynamic_cast<TskSkinListView*>(c))
        ApplyListView(lv, state);
    if (auto* p = dynamic_cast<TskSkinExPanel*>(c))
        ApplyExPanel(gui, form, p, state);
    if (auto* s = dynamic_cast<TskSkinSlider*>(c))
        ApplySlider(gui, form, s, state);
    if (auto* b = dynamic_cast<TskSkinBevel*>(c)) {
        if (state == "frame")
            b->SetShape(bsFrame);
        if (state == "divider")
            b->SetDividerMode(true);
        if (state == "raised")
            b->SetStyle(bsRaised);
    }
}

}  // namespace
}  // namespace corvane

// The shared runner gets the arguments, the sheet's base name, the rows, the function that applies
// a state and a loader for the in-memory test skin. Its result is the exit code of the program.
int main(int argc, char** argv) {
    return corvane::test::RunContactSheet(
        argc, argv, "controls", corvane::Rows(), corvane::Apply,
        [](corvane::TskSkinData& s) { corvane::test::StandardTestSkin().LoadInto(s); });
}
