// The ribbon's side of the application menu (opening, closing, the
// application hook that closes it on Escape), the system buttons of a
// maximised MDI child, and the ribbon's message handling.
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Ribbon/AppButton.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/SkinAppMenu.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {
namespace {

// Posted by HideAppMenu: WParam the chosen item's id, LParam 1 when an item
// was chosen. What it carries runs once the form has repainted.
constexpr UINT kAppMenuClosed = WM_USER + 0x176;

}  // namespace

bool TskRibbon::AppMenuShown() const {
    return appMenu_ && appMenu_->Visible();
}

void TskRibbon::ShowAppMenu() {
    if (!appMenu_ || !appButton_)
        return;
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return;
    if (appMenu_->OnShowMenu)
        appMenu_->OnShowMenu(this);
    if (!hook_.Active() && Application)
        hook_ = Application->AddMessageHook([this](HWND, TMessage& m) { return HookFilter(m); });
    appMenu_->SetParent(form);
    const int top = appButton_->Top() + Top() + appButton_->Height();
    // The menu reaches the client area's bottom edge, where its size grip is.
    appMenu_->SetBounds(0, top, form->ClientWidth(), form->ClientHeight() - top);
    appMenu_->SetAnchors(akLeft | akTop | akRight | akBottom);
    appMenu_->Show();
    const int page = appMenu_->ActivePage() ? appMenu_->ItemIndexOfPage(appMenu_->ActivePage()) : -1;
    appMenu_->SetItemIndex(page != -1 ? page : 0);
    appMenu_->BringToFront();
    appMenu_->SetFocus();
    const int index = appMenu_->ItemIndex();
    if (index >= 0 && index < appMenu_->Items().Count()) {
        const TskAppMenuItem* item = appMenu_->Items().Items(index);
        if (!item->Visible() || !item->Enabled())
            appMenu_->SelectNextItem();
    }
    if (TskAppMenuPage* active = appMenu_->ActivePage()) {
        active->SetHoldCheck(false);
        active->Replace();
        if (active->CanScroll())
            active->CheckScroll();
    }
    Invalidate();
}

void TskRibbon::HideAppMenu(TskAppMenuItem* item) {
    hook_.Reset();
    if (appMenu_) {
        // The hidden menu must not keep the keyboard: its keys would run
        // commands nobody can see. The focus goes where the system menu key
        // puts it.
        TCustomForm* form = GetParentForm(this);
        const bool hadFocus =
            form && form->FocusedControl() && appMenu_->ContainsControl(form->FocusedControl());
        appMenu_->SetAnchors(0);
        appMenu_->Hide();
        if (hadFocus) {
            if (CanFocus())
                SetFocus();
            else
                form->SetFocusedControl(form);
        }
    }
    if (appButton_) {
        closingMenu_ = true;
        appButton_->EndTrack();
        closingMenu_ = false;
    }
    // The form shows the closed menu before any command runs; the command
    // runs from the queue, so nothing re-enters here meanwhile.
    Repaint();
    if (TCustomForm* form = GetParentForm(this))
        form->Repaint();
    PostMessage(Handle(), kAppMenuClosed, item ? static_cast<WPARAM>(item->ID()) : 0, item ? 1 : 0);
}

void TskRibbon::MenuClosedPosted(int itemId) {
    if (itemId >= 0 && appMenu_)
        if (auto* item = static_cast<TskAppMenuItem*>(appMenu_->Items().FindItemID(itemId));
            item && item->OnClick)
            item->OnClick(this);
    if (OnMenuClose)
        OnMenuClose(this);
    if (appMenu_ && appMenu_->OnHideMenu)
        appMenu_->OnHideMenu(this);
}

bool TskRibbon::HookFilter(TMessage& m) {
    if (m.Msg != WM_KEYDOWN || m.WParam != VK_ESCAPE)
        return false;
    if (!AppMenuShown() || !frame_ || !Screen || Screen->ActiveForm() != &frame_->Form())
        return false;
    HideAppMenu(nullptr);
    m.Msg = 0;
    return true;
}

void TskRibbon::SystemMenuKey() {
    if (AppMenuShown())
        HideAppMenu(nullptr);
    if (CanFocus())
        SetFocus();
}

// --- MDI system buttons ----------------------------------------------------------------------

void TskRibbon::MDIChildMaximized() {
    if (mdiButtons_->Count() > 0)
        return;
    mdiButtons_->BeginUpdate();
    for (int kind : {mbkClose, mbkRestore, mbkMinimize}) {
        TskRibbonButtonItem* b = mdiButtons_->Add();
        b->Kind = kind;
        b->OnClick = [this, kind](TObject*) { MDIButtonClick(kind); };
    }
    mdiButtons_->EndUpdate();
    hotMDIButton_ = oldHotMDIButton_ = -1;
    Invalidate();
}

void TskRibbon::MDIChildRestored() {
    if (GetMaximizedMDIChildFrame() || mdiButtons_->Count() == 0)
        return;
    mdiButtons_->Clear();
    hotMDIButton_ = oldHotMDIButton_ = -1;
    Invalidate();
}

void TskRibbon::MDIButtonClick(int kind) {
    TskSkinFrame* child = GetMaximizedMDIChildFrame();
    if (!child)
        return;
    switch (kind) {
        case mbkClose:
            child->Form().Close();
            break;
        case mbkRestore:
            child->SetWindowState(wsNormal);
            break;
        case mbkMinimize:
            child->SetWindowState(wsMinimized);
            break;
        default:
            break;
    }
}

// --- messages ------------------------------------------------------------------------------------

void TskRibbon::WndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_GETDLGCODE:
            m.Result = DLGC_WANTARROWS;
            return;
        case kAppMenuClosed:
            MenuClosedPosted(m.LParam ? static_cast<int>(m.WParam) : -1);
            return;
        default:
            TskSkinControl::WndProc(m);
    }
}

}  // namespace corvane
