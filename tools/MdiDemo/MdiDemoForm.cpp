/*
 * Builds the main window of an MDI program and opens its document windows. The constructor makes
 * the frame first, then the menu with its items, then the two bars, because the bars are handed
 * the frame and the menu bar is handed the finished menu. Menu clicks come back as lambdas on this
 * form: New goes to NewChild, and most of the others call the form's own window commands.
 */
#include "tools/MdiDemo/MdiDemoForm.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMDITabsBar.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "tools/MdiDemo/MdiDemoChild.h"

namespace corvane {

TMdiDemoForm::TMdiDemoForm(TComponent* owner, TskSkinData* skin) : TForm(owner), skin_(skin) {
    SetFormStyle(fsMDIForm);
    SetCaption("MDI demonstration");
    SetBounds(80, 60, 720, 520);
    frame_ = new TskSkinFrame(this);
    frame_->SetSkinData(skin);
    // The logo is painted straight into the frame's own bitmap, so nothing has to be assigned
    // afterwards.
    DrawLogo(frame_->LogoBitMap());
    // Its corner colour is left out: the client's background shows around it.
    frame_->LogoBitMapTransparent = true;

    menu_ = new TMainMenu(this);
    // The bar tells its items apart by name: each top-level item has its own.
    TMenuItem* file = AddItem(menu_->Items(), "&File", nullptr);
    file->SetName("FileItem");
    AddItem(file, "&New", [this](TObject*) { NewChild(); });
    AddItem(file, "&Close", [this](TObject*) {
        // With no document open there is no active child and the click does nothing.
        if (TCustomForm* child = ActiveMDIChild())
            child->Close();
    });
    AddItem(file, "-", nullptr);
    AddItem(file, "E&xit", [this](TObject*) { Close(); });
    WindowMenu = AddItem(menu_->Items(), "&Window", nullptr);
    WindowMenu->SetName("WindowItem");
    AddItem(WindowMenu, "&Tile", [this](TObject*) { Tile(); });
    AddItem(WindowMenu, "&Cascade", [this](TObject*) { Cascade(); });
    AddItem(WindowMenu, "&Next", [this](TObject*) { Next(); });
    AddItem(WindowMenu, "-", nullptr);
    TMenuItem* help = AddItem(menu_->Items(), "&Help", nullptr);
    help->SetName("HelpItem");
    AddItem(help, "&About", [this](TObject*) { SetCaption("MDI demonstration - skinned bars"); });

    menuBar_ = new TskSkinMainMenuBar(this);
    menuBar_->SetParent(this);
    menuBar_->SetSkinData(skin);
    menuBar_->SetSkinFrame(frame_);
    menuBar_->SetMainMenu(menu_);

    tabsBar_ = new TskSkinMDITabsBar(this);
    // The top is set before the alignment, so the tabs bar starts out below the menu bar and not
    // level with it.
    tabsBar_->SetTop(menuBar_->Height());
    tabsBar_->SetAlign(alTop);
    tabsBar_->SetParent(this);
    tabsBar_->ShowCloseButtons = true;
    tabsBar_->SetSkinData(skin);
    tabsBar_->SetSkinFrame(frame_);
}

void TMdiDemoForm::DrawLogo(TBitmap& logo) {
    // Two overlapping windows and the program's name, in the middle of the
    // MDI client behind the children.
    logo.SetSize(132, 72);
    TCanvas& c = logo.Canvas();
    // The ground fills the corners too, and the corner colour is the one left out when the logo is
    // shown.
    c.Brush().SetColor(clAppWorkSpace);
    c.FillRect(TRect(0, 0, 132, 72));
    c.Pen().SetColor(clGray);
    c.Brush().SetColor(clSilver);
    c.RoundRect(8, 6, 70, 46, 8, 8);
    c.Brush().SetColor(clWhite);
    // Drawn second, this window covers the first where they meet, from 30,16 to 70,46.
    c.RoundRect(30, 16, 92, 56, 8, 8);
    // With a clear brush the text paints no box behind itself, which would cut into the lower edge
    // of the window above it.
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("Arial");
    c.Font().SetHeight(14);
    c.Font().SetColor(clGray);
    c.TextOut(60, 54, "MdiDemo");
}

TMenuItem* TMdiDemoForm::AddItem(TMenuItem* parent, const std::string& caption, TNotifyEvent click) {
    // The form owns every item, whichever menu it hangs under. A null click leaves the item
    // without an action, as for separators and top-level items.
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    item->OnClick = std::move(click);
    parent->Add(item);
    return item;
}

TMdiDemoChild* TMdiDemoForm::NewChild() {
    // The number only goes up: after documents 1 and 2, closing 1 still makes the next one 3. The
    // application owns the child, not this form.
    auto* child = new TMdiDemoChild(Application, skin_, ++made_);
    // Called by hand once the constructor is done and before the window is shown.
    child->AfterConstruction();
    child->Show();
    return child;
}

}  // namespace corvane
