/*
 * Builds a window with a skinned ribbon, two quick buttons and an application menu, and shows the
 * last command chosen in a panel below. The constructor creates the ribbon before the pages and
 * the menu before its items, because AddPage, AddMenuCommand and AddMenuPage work on those
 * members. The click handlers set here lead to Run, which records the command, except the one for
 * Exit, which closes the form.
 */
#include "tools/RibbonDemo/RibbonDemoForm.h"

#include <vector>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Panel.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Ribbon/AppButton.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/RibbonPage.h"
#include "Skin/Ribbon/SkinAppMenu.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {
namespace {

// Buttons stand 90 apart (84 + 6). The 14 on the Home page therefore end at 6 + 13 * 90 + 84 =
// 1260, well past the form's width of 720, so that page holds more than fits at once.
constexpr int kButtonWidth = 84, kButtonHeight = 60, kButtonGap = 6;
constexpr int kGlyphSide = 16;

}  // namespace

TRibbonDemoForm::TRibbonDemoForm(TComponent* owner, TskSkinData* skin) : TForm(owner), skin_(skin) {
    SetCaption("Ribbon demonstration");
    SetBounds(80, 60, 720, 480);
    frame_ = new TskSkinFrame(this);
    frame_->SetSkinData(skin);

    ribbon_ = new TskRibbon(this);
    ribbon_->SetParent(this);
    ribbon_->SetFrame(frame_);
    ribbon_->SetSkinData(skin);
    ribbon_->AppButton()->SetCaption("File");
    home_ = AddPage("Home", {"Paste", "Cut", "Copy", "Bold", "Italic", "Underline", "Left", "Centre", "Right",
                             "Bullets", "Numbers", "Find", "Replace", "Select"});
    AddPage("Insert", {"Picture", "Table", "Link"});
    AddPage("View", {"Zoom in", "Zoom out"});
    // Tabs are added in the order of the AddPage calls, so 0 is Home.
    ribbon_->SetTabIndex(0);

    ribbon_->SetButtonsImageList(MakeGlyphs());
    const char* quick[] = {"Save", "Undo"};
    for (int i = 0; i < 2; ++i) {
        TskRibbonButtonItem* b = ribbon_->Buttons().Add();
        // The index picks a glyph from MakeGlyphs, which draws exactly two. A third quick button
        // needs a third colour there and a higher loop bound here.
        b->SetImageIndex(i);
        b->Hint = quick[i];
        // The handler captures its own copy of the text, since it runs long after the loop has
        // ended.
        const std::string name = quick[i];
        b->OnClick = [this, name](TObject*) { Run(name); };
    }

    appMenu_ = new TskAppMenu(this);
    appMenu_->SetSkinData(skin);
    ribbon_->SetAppMenu(appMenu_);
    AddMenuCommand("New");
    AddMenuCommand("Open");
    recent_ = AddMenuPage("Recent", {"report.txt", "notes.txt", "plan.txt"});
    AddMenuPage("Print", {"Print now", "Preview"});
    TskAppMenuItem* exit = appMenu_->Items().Add();
    exit->SetCaption("Exit");
    exit->OnClick = [this](TObject*) { Close(); };

    // Run writes to this panel, yet it may be created last, because the handlers above run only on
    // a click.
    status_ = new TPanel(this);
    status_->SetAlign(alClient);
    status_->SetParent(this);
    status_->SetCaption("No command yet");
}

TskRibbonPage* TRibbonDemoForm::AddPage(const std::string& caption, const std::vector<std::string>& buttons) {
    auto* page = new TskRibbonPage(this);
    page->SetCaption(caption);
    ribbon_->Tabs().Add()->SetPage(page);
    page->SetParent(ribbon_);
    // The left edges run 6, 96, 186 and so on, one gap before each button.
    int x = kButtonGap;
    for (const std::string& name : buttons) {
        auto* b = new TskSkinButton(this);
        b->SetCaption(name);
        b->SetBounds(x, kButtonGap, kButtonWidth, kButtonHeight);
        b->SetParent(page);
        b->SetSkinData(skin_);
        b->OnClick = [this, name](TObject*) { Run(name); };
        x += kButtonWidth + kButtonGap;
    }
    page->Replace();
    return page;
}

void TRibbonDemoForm::AddMenuCommand(const std::string& caption) {
    TskAppMenuItem* item = appMenu_->Items().Add();
    item->SetCaption(caption);
    item->OnClick = [this, caption](TObject*) { Run(caption); };
}

TskAppMenuPage* TRibbonDemoForm::AddMenuPage(const std::string& caption,
                                             const std::vector<std::string>& entries) {
    auto* page = new TskAppMenuPage(this);
    page->SetMenu(appMenu_);
    TskAppMenuItem* item = appMenu_->Items().Add();
    item->SetCaption(caption);
    int y = kButtonGap;
    for (const std::string& name : entries) {
        auto* b = new TskSkinButton(this);
        b->SetCaption(name);
        b->SetBounds(kButtonGap, y, 160, 26);
        b->SetParent(page);
        b->SetSkinData(skin_);
        // The entry sits on a page inside the open menu, so the menu is hidden before the command
        // is reported.
        b->OnClick = [this, name](TObject*) {
            ribbon_->HideAppMenu(nullptr);
            Run(name);
        };
        // Only the first entry finds this unset, so it becomes the page's first active control; an
        // empty list leaves it unset.
        if (!page->FirstActiveControl)
            page->FirstActiveControl = b;
        // Entries are 26 high with a gap of 6, so their tops are at 6, 38 and 70.
        y += 26 + kButtonGap;
    }
    item->SetPage(page);
    return page;
}

TCustomImageList* TRibbonDemoForm::MakeGlyphs() {
    auto* list = new TCustomImageList(this);
    list->SetSize(kGlyphSide, kGlyphSide);
    const TColor colours[] = {0x2060C0, 0x20A040};
    for (TColor c : colours) {
        TBitmap b(kGlyphSide, kGlyphSide);
        TCanvas& canvas = b.Canvas();
        canvas.Brush().SetColor(clFuchsia);
        // The whole 16 by 16 square is filled with the mask colour first. The 12 by 12 square
        // drawn over it leaves a border of 2 pixels that AddMasked makes transparent, so no glyph
        // colour may equal clFuchsia.
        canvas.FillRect(TRect(0, 0, kGlyphSide, kGlyphSide));
        canvas.Brush().SetColor(c);
        canvas.FillRect(TRect(2, 2, kGlyphSide - 2, kGlyphSide - 2));
        list->AddMasked(b, clFuchsia);
    }
    return list;
}

void TRibbonDemoForm::Run(const std::string& command) {
    // Choosing the same command twice leaves the same name and caption; only the count shows the
    // second time.
    lastCommand_ = command;
    ++commandCount_;
    status_->SetCaption("Command: " + command);
}

}  // namespace corvane
