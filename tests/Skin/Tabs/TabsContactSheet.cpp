// The contact sheet of the tab library's controls: page controls in every
// tab position and state, the office list box, the link label and a PNG
// image list, skinned and plain.
//
//   TabsContactSheet <output folder> [program skin.skn]
//
// Writes tabs-testskin.png (the in-memory test skin with its tab element)
// and, with the program's skin, tabs-skin1.png.

#include "Platform/Gui/Bitmap.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/SkinLinkLabel.h"
#include "Skin/Tabs/SkinOfficeListBox.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"
#include "TabTestSkin.h"
#include "tests/support/Skin/ContactSheetWriter.h"

namespace corvane::test {
namespace {

// The form owns the page control and its sheets, and SetPageControl turns each sheet into a tab.
// Tab 0 is selected only once the sheets exist. Three 60-pixel tabs take 180 of the 200 pixels, so
// they fit here; the states that need an overflow add pages of their own.
TControl* MakePages(TForm* form, TskSkinData* skin) {
    auto* pc = new TskSkinPageControl(form);
    pc->SetParent(form);
    pc->SetBounds(10, 10, 200, 110);
    pc->SetTabWidth(60);
    for (const char* caption : {"Users", "Gifts", "Seats"}) {
        auto* sheet = new TskSkinTabSheet(form);
        sheet->SetPageControl(pc);
        sheet->SetCaption(caption);
    }
    pc->SetTabIndex(0);
    pc->SetSkinData(skin);
    return pc;
}

TControl* MakeOfficeList(TForm* form, TskSkinData* skin) {
    auto* list = new TskSkinOfficeListBox(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 200, 110);
    list->SetItemHeight(30);
    const char* captions[] = {"Halls", "Music", "Chat", "Games", "Friends"};
    // Item 0 is a header, so the states below pick from items 1 to 4. Five items at height 30 want
    // 150 pixels and the list has 110, which gives the "scrolled" state something to scroll.
    for (int i = 0; i < 5; ++i) {
        auto* item = list->Items().Add();
        item->SetCaption(captions[i]);
        item->SetHeader(i == 0);
    }
    list->SetSkinData(skin);
    return list;
}

TControl* MakeLink(TForm* form, TskSkinData* skin) {
    auto* label = new TskSkinLinkLabel(form);
    label->SetParent(form);
    label->SetBounds(20, 20, 10, 10);
    label->SetCaption("Find password 找回密码");
    label->SetUrlOpener([](const std::string&) {});
    if (skin)
        label->SetSkinData(skin);
    return label;
}

// A paint box that draws two PNG list pictures, enabled and disabled.
class TPngSample : public TGraphicControl {
public:
    // The list is a member and goes with the paint box, so it gets no owner.
    explicit TPngSample(TComponent* owner) : TGraphicControl(owner), list_(nullptr) {
        list_.SetPngWidth(24);
        list_.SetPngHeight(24);
        TPixelImage disc(24, 24, 32);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const int dx = x - 12, dy = y - 12;
                // Opaque inside a radius of 11 around (12, 12), fully transparent outside. On the
                // middle row x = 22 gives 100 and is drawn, x = 23 gives 121 and is not, so the
                // disc has a clear edge on every side.
                disc.SetPixel(x, y, dx * dx + dy * dy < 121 ? 0xFF2040E0u : 0u);
            }
        list_.PngImages().Add()->SetPngImage(TskPngImage(disc, TskPngColorType::RGBAlpha));
    }

protected:
    void Paint() override {
        // The second picture starts at 40 and is 24 wide, so it ends at 64, inside the 80-pixel
        // box.
        list_.Draw(Canvas(), 0, 0, 0, true);
        list_.Draw(Canvas(), 40, 0, 0, false);
    }

private:
    TskPngImageList list_;
};

// The state names are matched as plain text in the Apply functions. A name without a branch there,
// such as "top" or "normal", leaves the control as its maker built it, and so would a misspelt
// one.
std::vector<TSheetRow> Rows() {
    return {
        {"TskSkinPageControl",
         MakePages,
         {"top", "bottom", "left", "right", "hot", "close buttons", "scroller", "multi-line",
          "scroll opposite", "centred"}},
        {"TskSkinOfficeListBox",
         MakeOfficeList,
         {"normal", "selected", "titles", "checks", "scrolled", "disabled"}},
        {"TskSkinLinkLabel", MakeLink, {"normal", "hot", "glow", "disabled"}},
        {"TskPngImageList",
         [](TForm* f, TskSkinData*) -> TControl* {
             auto* s = new TPngSample(f);
             s->SetParent(f);
             s->SetBounds(20, 20, 80, 30);
             return s;
         },
         {"enabled / disabled"}},
    };
}

void ApplyPages(TGuiHarness& gui, TForm* form, TskSkinPageControl* pc, const std::string& state) {
    const TPoint origin{pc->Left(), pc->Top()};
    if (state == "bottom")
        pc->SetTabPosition(tpBottom);
    if (state == "left")
        pc->SetTabPosition(tpLeft);
    if (state == "right")
        pc->SetTabPosition(tpRight);
    if (state == "hot" || state == "close buttons") {
        if (state == "close buttons")
            pc->SetShowCloseButtons(true);
        // Rendered after the close buttons are switched on and before the tab's rectangle is read,
        // so the mouse position comes from the layout being shown.
        gui.Render(form);
        const TRect tab = pc->GetItemRect(1);
        // The tab's rectangle is relative to the page control and the mouse position to the form,
        // hence the origin. With the control at 10, a tab starting at 63 is hit at x = 83.
        gui.MouseMove(form, {origin.X + tab.Left + 10, origin.Y + tab.Top + 8});
    }
    if (state == "scroller") {
        for (const char* caption : {"Cars", "Rings"}) {
            auto* sheet = new TskSkinTabSheet(form);
            sheet->SetPageControl(pc);
            sheet->SetCaption(caption);
        }
        // Five tabs need 300 pixels and have 200. The height goes from 110 to 111, so the bounds
        // really change after the new pages are in.
        pc->SetBounds(pc->Left(), pc->Top(), 200, 111);
    }
    if (state == "multi-line") {
        for (int i = 0; i < 2; ++i)
            (new TskSkinTabSheet(form))->SetPageControl(pc);
        pc->SetMultiLine(true);
    }
    if (state == "scroll opposite") {
        for (int i = 0; i < 3; ++i)
            (new TskSkinTabSheet(form))->SetPageControl(pc);
        pc->SetScrollOpposite(true);
        // Selects the last of six tabs, whose 360 pixels do not fit in 200.
        pc->SetTabIndex(pc->PageCount() - 1);
    }
    if (state == "centred")
        pc->SetTabsInCenter(true);
}

void ApplyOfficeList(TskSkinOfficeListBox* list, const std::string& state) {
    if (state == "selected")
        list->SetItemIndex(2);
    if (state == "titles") {
        // Taller items make room for a title above the caption; only item 1 gets both.
        list->SetItemHeight(44);
        list->Items().Items(1)->SetTitle("Music rooms");
        list->Items().Items(1)->SetCaption("12 rooms open");
    }
    if (state == "checks") {
        list->SetShowCheckBoxes(true);
        list->Items().Items(1)->SetChecked(true);
        list->SetItemIndex(1);
    }
    if (state == "scrolled")
        list->SetItemIndex(4);
    if (state == "disabled")
        list->Items().Items(3)->SetEnabled(false);
}

// Picks the branch by the control's real type. The PNG sample matches none and is drawn unchanged.
void Apply(TGuiHarness& gui, TForm* form, TControl* c, const std::string& state) {
    if (auto* pc = dynamic_cast<TskSkinPageControl*>(c))
        ApplyPages(gui, form, pc, state);
    if (auto* list = dynamic_cast<TskSkinOfficeListBox*>(c))
        ApplyOfficeList(list, state);
    if (auto* label = dynamic_cast<TskSkinLinkLabel*>(c)) {
        if (state == "glow") {
            // Automatic sizing goes off first, so that it cannot undo the larger bounds that leave
            // room for the glow.
            label->SetAutoSize(false);
            label->SetBounds(label->Left(), label->Top(), 200, 40);
            label->SetGlowEffect(true);
            label->SetGlowSize(5);
        }
        // The glow state needs the mouse over the label too.
        if (state == "hot" || state == "glow")
            gui.MouseMove(form, {label->Left() + 5, label->Top() + 5});
        if (state == "disabled")
            label->SetEnabled(false);
    }
}

}  // namespace
}  // namespace corvane::test

int main(int argc, char** argv) {
    using namespace corvane::test;
    // A cell holds a 200 x 110 control placed at (10, 10) with a margin of 10 all round: 10 + 200
    // + 10 = 220 and 10 + 110 + 10 = 130.
    TSheetLayout layout;
    layout.cellWidth = 220;
    layout.cellHeight = 130;
    layout.labelWidth = 150;
    layout.formWidth = 320;
    layout.formHeight = 220;
    return RunContactSheet(
        argc, argv, "tabs", Rows(), Apply,
        [](corvane::TskSkinData& skin) {
            TTestSkinBuilder builder = StandardTestSkin();
            AddTabElement(builder);
            builder.LoadInto(skin);
        },
        layout);
}
