// The frame's MDI support. A maximised child's frame drops its non-client
// area and fills the main form's MDI client area; the main form's frame
// then carries the child's caption and tells its menu bar to show the
// child's buttons. Each shown child gets an item in the main form's window
// menu, linked to that child, and a tab on the MDI tabs bar.
#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/MDIClientHook.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/MDITabsBarLink.h"
#include "Skin/Frame/MainMenuBarLink.h"
#include "Skin/Frame/RibbonLink.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {
namespace {

// The width of a minimised child's caption.
constexpr int kMinimizedChildWidth = 160;

// Null as well when the main form exists but is not an MDI form, so callers need a single test.
TCustomForm* MDIMainForm() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main && main->FormStyle() == fsMDIForm ? main : nullptr;
}

}  // namespace

// Checks the parent too, because a form can have the child style without sitting in an MDI client.
// The WM_MDICHILD_REALIGN handler relies on this before it casts the parent.
bool TskSkinFrame::IsMDIChildForm() const {
    return form_.FormStyle() == fsMDIChild && dynamic_cast<TMDIClient*>(form_.Parent()) != nullptr;
}

// Null for the main form's own frame, so a frame never treats itself as its child's host.
TskSkinFrame* TskSkinFrame::MainFormFrame() const {
    TCustomForm* main = MDIMainForm();
    return main && main != &form_ ? FindSkinFrame(main) : nullptr;
}

// With a form captioned "Editor" and a maximised child "Notes" the result is "Editor - [Notes]".
// The child is looked up afresh, as the flag alone does not say which one it is.
std::string TskSkinFrame::FrameCaption() const {
    if (!mdiChildMaximized_)
        return form_.Caption();
    TCustomForm* child = GetMaximizedChild();
    return child ? form_.Caption() + " - [" + child->Caption() + "]" : form_.Caption();
}

// A parented form's Left and Top are relative to its parent's client area and must be converted;
// without a parent they are screen coordinates already.
TPoint TskSkinFrame::WindowOrigin() const {
    if (const TWinControl* parent = form_.Parent())
        return parent->ClientToScreen({form_.Left(), form_.Top()});
    return {form_.Left(), form_.Top()};
}

// Starts from the main form's whole client area and cuts off what visible aligned controls occupy.
// In an 800 by 600 area, a 40 high top bar and a 150 wide left panel give (150, 40, 800, 600), so
// a maximised child becomes 650 by 560. Without a main form `r` is left alone, which is why
// callers fill it beforehand.
void TskSkinFrame::GetMDIClientArea(TRect& r) const {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!main)
        return;
    r = TRect(0, 0, main->ClientWidth(), main->ClientHeight());
    for (int i = 0; i < main->ControlCount(); ++i) {
        const TControl* c = main->Controls(i);
        if (!c->Visible())
            continue;
        switch (c->Align()) {
            case alLeft:
                // Taking the furthest edge makes the result independent of control order and lets
                // several bars on one side stack up.
                r.Left = std::max(r.Left, c->Left() + c->Width());
                break;
            case alTop:
                r.Top = std::max(r.Top, c->Top() + c->Height());
                break;
            case alRight:
                r.Right = std::min(r.Right, c->Left());
                break;
            case alBottom:
                r.Bottom = std::min(r.Bottom, c->Top());
                break;
            default:
                break;
        }
    }
}

// Goes to all children, but a child that is not maximised ignores the message. Forms being
// destroyed are skipped.
void TskSkinFrame::RealignChildren() {
    for (int i = 0; i < form_.MDIChildCount(); ++i)
        if (TCustomForm* child = form_.MDIChildren(i); child && !child->IsDestroying())
            SendMessage(child->Handle(), WM_MDICHILD_REALIGN, 0, 0);
}

// --- window states of a child ----------------------------------------------------------------

void TskSkinFrame::ApplyMDIChildState(TWindowState value) {
    // The normal bounds are saved only when leaving the normal state. Going from maximised to
    // minimised therefore keeps them, and a later restore still returns to the original place. The
    // form's parent must be the MDI client here, since the cast below does not check it.
    const TWindowState previous = frameState_;
    TCustomForm* main = MDIMainForm();
    auto* client = static_cast<TMDIClient*>(form_.Parent());
    if (previous == wsNormal)
        restoreBounds_ = form_.BoundsRect();
    // Set before the frame is recalculated: MDIHookMessage decides by frameState_ whether the
    // child has a non-client area.
    frameState_ = value;
    form_.FrameChanged();
    switch (value) {
        case wsMaximized: {
            TRect area(0, 0, client->ClientWidth(), client->ClientHeight());
            if (TskSkinFrame* mainFrame = MainFormFrame())
                mainFrame->GetMDIClientArea(area);
            // Only the size of the area is used. The child is positioned inside the client window,
            // so its origin is 0, 0 whatever bars surround the client.
            form_.SetBounds(0, 0, area.Width(), area.Height());
            client->ActivateChild(&form_);
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_MAXIMIZED, 0, 0);
            if (OnMaximize)
                OnMaximize(this);
            break;
        }
        case wsNormal:
            if (!restoreBounds_.IsEmpty())
                form_.SetBoundsRect(restoreBounds_);
            // Emptied after use, so that an empty rectangle means there is nothing to restore.
            restoreBounds_ = {};
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_RESTORED, 0, 0);
            if (OnRestore)
                OnRestore(this);
            break;
        case wsMinimized: {
            // Only the caption stays, at the bottom left of the client.
            const int band = form_.Height() - form_.ClientHeight();
            form_.SetBounds(0, client->ClientHeight() - band, kMinimizedChildWidth, band);
            // A minimised child is no longer maximised either, so the main frame gets the same
            // message as for a restore.
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_RESTORED, 0, 0);
            if (OnMinimize)
                OnMinimize(this);
            break;
        }
    }
    form_.Invalidate();
}

// --- messages ---------------------------------------------------------------------------------

bool TskSkinFrame::MDIHookMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of a system command internally, so they are masked
            // off before comparing: 0xF102 still counts as SC_KEYMENU, 0xF100.
            if ((m.WParam & 0xFFF0) == SC_KEYMENU && skinRibbon_)
                skinRibbon_->SystemMenuKey();
            if ((m.WParam & 0xFFF0) != SC_KEYMENU || !mainMenuBar_)
                return false;
            // The menu key toggles: it enters the menu bar, and pressed again leaves it. While a
            // popup menu is open the key changes nothing here but still counts as handled.
            if (!mainMenuActive_)
                mainMenuBar_->EnterMainMenu();
            else if (!skinMenu_ || !skinMenu_->MenuVisible())
                SkinMainMenuClose();
            return true;
        case WM_MDICHILD_REALIGN:
            if (IsMDIChildForm() && frameState_ == wsMaximized) {
                auto* client = static_cast<TMDIClient*>(form_.Parent());
                TRect area(0, 0, client->ClientWidth(), client->ClientHeight());
                if (TskSkinFrame* mainFrame = MainFormFrame())
                    mainFrame->GetMDIClientArea(area);
                form_.SetBounds(0, 0, area.Width(), area.Height());
            }
            return true;
        case WM_MDICHILD_MAXIMIZED:
            mdiChildMaximized_ = true;
            RedrawFrame();
            if (mainMenuBar_)
                mainMenuBar_->ShowMDIButtons();
            if (skinRibbon_)
                skinRibbon_->MDIChildMaximized();
            return true;
        case WM_MDICHILD_RESTORED:
            // Another child may still be maximised, in which case the combined caption stays.
            if (!GetMaximizedChild()) {
                mdiChildMaximized_ = false;
                RedrawFrame();
            }
            if (mainMenuBar_)
                mainMenuBar_->HideMDIButtons();
            if (skinRibbon_)
                skinRibbon_->MDIChildRestored();
            return true;
        default:
            break;
    }
    // A maximised child has no frame at all.
    if (!IsMDIChildForm() || frameState_ != wsMaximized)
        return false;
    // These answers depend on the current state, so a restored child falls back to its usual frame
    // handling. Result 0 for WM_NCCALCSIZE leaves the whole window as client area, and HTCLIENT
    // keeps borders and caption from being hit.
    switch (m.Msg) {
        case WM_NCCALCSIZE:
            m.Result = 0;
            return true;
        case WM_NCPAINT:
            return true;
        case WM_NCHITTEST:
            m.Result = HTCLIENT;
            return true;
        default:
            return false;
    }
}

// The main form's frame and a child's frame take separate paths. The main form hooks its client
// window when shown or after a skin change, and the latter also refits maximised children. A
// child's frame only reports its changes to the main form's frame.
void TskSkinFrame::MDIAfterMessage(TMessage& m) {
    if (form_.FormStyle() == fsMDIForm) {
        if ((m.Msg == WM_SHOWWINDOW && m.WParam) || m.Msg == WM_AFTER_CHANGE_SKINDATA)
            InstallMDIClientHook();
        if (m.Msg == WM_AFTER_CHANGE_SKINDATA)
            RealignChildren();
        return;
    }
    if (!IsMDIChildForm())
        return;
    TskSkinFrame* main = MainFormFrame();
    if (!main)
        return;
    switch (m.Msg) {
        case WM_SHOWWINDOW:
            if (m.WParam) {
                main->AddChildMenuItem(&form_);
                main->AddChildTab(&form_);
            } else {
                main->RemoveChildMenuItem(&form_);
                main->RemoveChildTab(&form_);
                // Hiding a maximised child takes its caption and buttons off the main form, just
                // as restoring it does.
                if (frameState_ == wsMaximized)
                    SendMessage(main->form_.Handle(), WM_MDICHILD_RESTORED, 0, 0);
            }
            break;
        case WM_SETTEXT:
            main->RenameChildMenuItem(&form_);
            main->RedrawChildTab(&form_);
            // While a child is maximised the main form's caption contains the child's name and has
            // to be drawn again.
            if (main->mdiChildMaximized_)
                main->RedrawFrame();
            break;
        case WM_NCACTIVATE:
            main->CheckChildMenuItems();
            main->RefreshTabsBar();
            main->RefreshMenuBar();
            break;
        default:
            break;
    }
}

// Clears the maximised state directly, as the departing child may not have sent
// WM_MDICHILD_RESTORED. The bars are refreshed last, once the tab is gone and the state is
// settled.
void TskSkinFrame::MDIChildGone(TCustomForm* child) {
    RemoveChildTab(child);
    if (mdiChildMaximized_ && !GetMaximizedChild()) {
        mdiChildMaximized_ = false;
        RedrawFrame();
        if (mainMenuBar_)
            mainMenuBar_->HideMDIButtons();
        if (skinRibbon_)
            skinRibbon_->MDIChildRestored();
    }
    RefreshTabsBar();
    RefreshMenuBar();
}

// --- the MDI client window --------------------------------------------------------------------

void TskSkinFrame::InstallMDIClientHook() {
    // Can be called repeatedly: it does nothing once hooked, and while the client window does not
    // exist yet a later call can still succeed.
    if (mdiHook_ || !form_.MDIClient())
        return;
    mdiHook_ = new TskMDIClientHook(*this, *form_.MDIClient());
}

void TskSkinFrame::MDIClientWndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_SIZE: {
            // The client must process its new size first, because maximised children are then
            // fitted to it.
            mdiHook_->CallOld(m);
            RealignChildren();
            // A centred logo and a stretched background move with the size.
            const TskFormInfo* info = skinUsed_ ? &skinData_->FormInfo() : nullptr;
            // An index of -1 means the skin has no separate picture for the MDI client.
            // StretchEffect then decides about repainting; otherwise MDIBGStretchEffect does.
            const bool mdiPicture = info && info->MDIBGPictureIndex != -1;
            if (!logo_.Image().Empty() || (info && info->StretchEffect && !mdiPicture) ||
                (info && info->MDIBGStretchEffect && mdiPicture))
                if (TMDIClient* client = mdiHook_->Client())
                    client->Invalidate();
            return;
        }
        // Not passed on, so the client window's default border is neither measured nor painted.
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            return;
        case WM_ERASEBKGND:
            if (m.WParam) {
                TCanvas canvas;
                canvas.SetHandle(reinterpret_cast<HDC>(m.WParam));
                PaintMDIClientBackground(canvas);
                // The device context came with the message and is only borrowed, so it is detached
                // before the canvas is destroyed.
                canvas.SetHandle(nullptr);
            }
            // A non-zero result tells Windows that the background is erased, so it does not fill
            // over the painted one.
            m.Result = 1;
            return;
        case WM_NCACTIVATE:
            m.Result = 1;
            return;
        default:
            mdiHook_->CallOld(m);
            return;
    }
}

// --- the window menu --------------------------------------------------------------------------

void TskSkinFrame::AddChildMenuItem(TCustomForm* child) {
    // The hook keeps the link between items and children, so it has to exist before an item can be
    // added.
    InstallMDIClientHook();
    if (!form_.WindowMenu || !mdiHook_)
        return;
    TMenuItem* item = mdiHook_->AddItem(child);
    if (!item)
        return;
    // Linked to its child: children with empty or equal names keep apart.
    item->SetCaption(child->Caption());
    // Holds a plain pointer to the child, so the item must be removed before the child is
    // destroyed. The client is looked up at the moment of the click.
    item->OnClick = [this, child](TObject*) {
        if (TMDIClient* client = form_.MDIClient())
            client->ActivateChild(child);
    };
    form_.WindowMenu->Add(item);
    CheckChildMenuItems();
}

void TskSkinFrame::RemoveChildMenuItem(TCustomForm* child) {
    if (mdiHook_)
        mdiHook_->RemoveItem(child);
}

void TskSkinFrame::RenameChildMenuItem(TCustomForm* child) {
    if (TMenuItem* item = mdiHook_ ? mdiHook_->ItemOf(child) : nullptr)
        item->SetCaption(child->Caption());
}

void TskSkinFrame::CheckChildMenuItems() {
    if (!mdiHook_)
        return;
    // With no active child the pointer is null and matches no item's child, so all checks are
    // cleared.
    const TCustomForm* active = form_.ActiveMDIChild();
    for (const auto& [item, child] : mdiHook_->Items())
        item->SetChecked(child == active);
}

// --- the tabs bar and the menu bar ------------------------------------------------------------

void TskSkinFrame::AddChildTab(TCustomForm* child) {
    InstallMDIClientHook();
    if (mdiHook_)
        mdiHook_->Watch(child);
    // Children are accepted unless their own frame's handler objects. The child is watched by the
    // hook in either case, even when it gets no tab.
    bool accept = true;
    if (TskSkinFrame* childFrame = FindSkinFrame(child); childFrame && childFrame->OnAcceptToMDITabsBar)
        childFrame->OnAcceptToMDITabsBar(accept);
    if (accept && mdiTabsBar_)
        mdiTabsBar_->AddTab(child);
}

void TskSkinFrame::RemoveChildTab(TCustomForm* child) {
    if (mdiTabsBar_)
        mdiTabsBar_->DeleteTab(child);
}

void TskSkinFrame::RedrawChildTab(TCustomForm* child) {
    if (mdiTabsBar_)
        mdiTabsBar_->DrawChildTab(child);
}

void TskSkinFrame::RefreshTabsBar() {
    if (mdiTabsBar_)
        mdiTabsBar_->UpdateActiveTab();
}

void TskSkinFrame::RefreshMenuBar() {
    if (!mainMenuBar_)
        return;
    // Both conditions matter when the active child changes: the first clears out a menu the bar
    // still shows from the previous child, the second brings in the new child's menu. If neither
    // holds, the items are left alone.
    TskSkinFrame* active = GetActiveMDIChildFrame();
    if (mainMenuBar_->ShowsChildMenu() || (active && FindFormMainMenu(&active->Form())))
        mainMenuBar_->UpdateItems();
}

}  // namespace corvane
