/*
 * Runs the MDI side of a skin frame, for a main form and for its children alike. A child's state
 * lives in its frame: ApplyChildState sets the bounds and sends WM_MDICHILD_MAXIMIZED or
 * WM_MDICHILD_RESTORED to the main form, whose HookMessage updates childMaximized_, the caption,
 * the menu bar and the ribbon. AfterMessage, on the child's side, calls the main form's frame to
 * keep the window menu and the tabs in step. The client hook holds the link between menu items and
 * children, so it is installed before either is added.
 */
#include "Skin/Frame/FrameMDI.h"

#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/DCCanvas.h"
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

// Null when the application's main form is not an MDI form, so callers treat that like having no
// main form.
TCustomForm* MDIMainForm() {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main && main->FormStyle() == fsMDIForm ? main : nullptr;
}

}  // namespace

TskFrameMDI::TskFrameMDI(TskSkinFrame& frame) : frame_(frame) {}

TskFrameMDI::~TskFrameMDI() = default;

void TskFrameMDI::ReleaseClient() {
    hook_.reset();
}

void TskFrameMDI::ComponentRemoved(TComponent* component) {
    // The hook is being destroyed elsewhere; letting go of it avoids a second delete.
    if (component == hook_.get())
        static_cast<void>(hook_.release());
}

bool TskFrameMDI::IsChildForm() const {
    const TCustomForm& form = frame_.Form();
    // The style alone is not enough. ApplyChildState, FillClientArea and IconSlot cast the parent
    // to TMDIClient without a test, so this must hold before they run.
    return form.FormStyle() == fsMDIChild && dynamic_cast<TMDIClient*>(form.Parent()) != nullptr;
}

TskSkinFrame* TskFrameMDI::MainFormFrame() const {
    TCustomForm* main = MDIMainForm();
    // Null for the main form's own frame, so a frame never reports to itself.
    return main && main != &frame_.Form() ? FindSkinFrame(main) : nullptr;
}

std::string TskFrameMDI::FrameCaption() const {
    const TCustomForm& form = frame_.Form();
    if (!childMaximized_)
        return form.Caption();
    // The flag can still be set when no maximised child is found; the plain caption is used then.
    // Otherwise a form "Editor" with the child "Notes" reads "Editor - [Notes]".
    TCustomForm* child = GetMaximizedChild();
    return child ? form.Caption() + " - [" + child->Caption() + "]" : form.Caption();
}

TPoint TskFrameMDI::WindowOrigin() const {
    const TCustomForm& form = frame_.Form();
    // A parented form's Left and Top count from its parent, so they are turned into screen
    // coordinates.
    if (const TWinControl* parent = form.Parent())
        return parent->ClientToScreen({form.Left(), form.Top()});
    return {form.Left(), form.Top()};
}

void TskFrameMDI::GetClientArea(TRect& r) const {
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    // Without a main form the caller's rectangle is left as it came in.
    if (!main)
        return;
    r = TRect(0, 0, main->ClientWidth(), main->ClientHeight());
    for (int i = 0; i < main->ControlCount(); ++i) {
        const TControl* c = main->Controls(i);
        if (!c->Visible())
            continue;
        // Controls stacked on one edge are not added up; the one reaching furthest in decides. In
        // an 800 by 600 client, bars at 0 to 30 and 30 to 56 along the top give Top = 56.
        switch (c->Align()) {
            case alLeft:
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

void TskFrameMDI::RealignChildren() {
    TCustomForm& form = frame_.Form();
    // Every living child is told, but HookMessage on its side refills the area only if that child
    // is maximised. SendMessage returns after each child has handled it.
    for (int i = 0; i < form.MDIChildCount(); ++i)
        if (TCustomForm* child = form.MDIChildren(i); child && !child->IsDestroying())
            SendMessage(child->Handle(), WM_MDICHILD_REALIGN, 0, 0);
}

void TskFrameMDI::FillClientArea() {
    TCustomForm& form = frame_.Form();
    auto* client = static_cast<TMDIClient*>(form.Parent());
    // The client's own size serves when the main form has no skin frame.
    TRect area(0, 0, client->ClientWidth(), client->ClientHeight());
    if (TskSkinFrame* mainFrame = MainFormFrame())
        mainFrame->GetMDIClientArea(area);
    // Child bounds count from the client window, so only the size of the area is used: (50, 56,
    // 800, 600) gives a child at (0, 0), 750 wide and 544 high.
    form.SetBounds(0, 0, area.Width(), area.Height());
}

// --- window states of a child ----------------------------------------------------------------

void TskFrameMDI::ApplyChildState(TWindowState value) {
    TCustomForm& form = frame_.Form();
    const TWindowState previous = frame_.frameState_;
    TCustomForm* main = MDIMainForm();
    auto* client = static_cast<TMDIClient*>(form.Parent());
    // Bounds are kept only on leaving the normal state. Going from maximised to minimised must not
    // overwrite them, or the later restore would bring back the maximised size.
    if (previous == wsNormal)
        frame_.restoreBounds_ = form.BoundsRect();
    // Set before the frame is recalculated and the main form is told: HookMessage drops the
    // non-client area by this state, and MinimizedSize needs it for the caption-only size.
    frame_.frameState_ = value;
    form.FrameChanged();
    switch (value) {
        case wsMaximized:
            FillClientArea();
            client->ActivateChild(&form);
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_MAXIMIZED, 0, 0);
            if (frame_.OnMaximize)
                frame_.OnMaximize(&frame_);
            break;
        case wsNormal:
            // Empty means nothing was kept, and the form stays where it is. The bounds are cleared
            // after use, ready for the next change of state.
            if (!frame_.restoreBounds_.IsEmpty())
                form.SetBoundsRect(frame_.restoreBounds_);
            frame_.restoreBounds_ = {};
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_RESTORED, 0, 0);
            if (frame_.OnRestore)
                frame_.OnRestore(&frame_);
            break;
        case wsMinimized: {
            // Only the caption stays, in the row of minimised children along
            // the client's bottom edge.
            const TRect icon = IconSlot(MinimizedSize());
            form.SetBounds(icon.Left, icon.Top, icon.Width(), icon.Height());
            // A minimised child is no longer maximised either, so the main form gets the same
            // message as for a restore.
            if (main)
                SendMessage(main->Handle(), WM_MDICHILD_RESTORED, 0, 0);
            if (frame_.OnMinimize)
                frame_.OnMinimize(&frame_);
            break;
        }
    }
    form.Invalidate();
}

// A minimum width of 90 gives 160, one of 200 gives 200.
TSize TskFrameMDI::MinimizedSize() const {
    // The frame's smallest size in this state is its caption alone, and no
    // narrower than the skin allows, so that it is drawn.
    return {std::max(kMinimizedChildWidth, frame_.GetMinWidth()), frame_.GetMinHeight()};
}

TRect TskFrameMDI::IconSlot(TSize size) const {
    // The first free place from the bottom left, left to right, then the
    // row above, as the platform arranges minimised children.
    const TCustomForm& form = frame_.Form();
    const auto* client = static_cast<const TMDIClient*>(form.Parent());
    // Both guards matter: the inner one avoids a division by zero, the outer one keeps one column
    // in a client narrower than a caption. With a client of 800 by 600 and captions of 160 by 24,
    // five fit in a row, and slot 6 is column 1 of row 1, at (160, 552).
    const int perRow = std::max(1, client->ClientWidth() / std::max(size.cx, 1));
    for (int slot = 0;; ++slot) {
        const int column = slot % perRow, row = slot / perRow;
        const TRect r =
            Bounds(column * size.cx, client->ClientHeight() - (row + 1) * size.cy, size.cx, size.cy);
        // The rows have run past the client's top. This place is taken even if it overlaps, which
        // also ends the search.
        if (r.Top < 0)
            return r;
        bool taken = false;
        for (int i = 0; i < client->ChildCount() && !taken; ++i) {
            TCustomForm* other = client->Children(i);
            if (other == &form || !other->Visible() || other->IsDestroying())
                continue;
            // A skinned child's state is asked of its frame, since the form does not hold it;
            // other children answer for themselves. Any overlap blocks a place, so a minimised
            // child that was moved may block two.
            const TskSkinFrame* frame = FindSkinFrame(other);
            const bool minimized =
                frame ? frame->FrameState() == wsMinimized : other->WindowState() == wsMinimized;
            TRect common;
            taken = minimized && IntersectRect(common, r, other->BoundsRect());
        }
        if (!taken)
            return r;
    }
}

// --- messages ---------------------------------------------------------------------------------

bool TskFrameMDI::HookMessage(TMessage& m) {
    IskMainMenuBar* bar = frame_.MainMenuBar();
    switch (m.Msg) {
        case CM_MDICHILDSTATE:
            if (!IsChildForm())
                return false;
            // Lets others ask a child for its state by message, without knowing its frame.
            m.Result = frame_.frameState_;
            return true;
        case WM_SYSCOMMAND:
            // The client restores a maximised child before it arranges them:
            // the frame, not the form, holds a child's state.
            if ((m.WParam & 0xFFF0) == SC_RESTORE && IsChildForm()) {
                frame_.SetWindowState(wsNormal);
                return true;
            }
            // The ribbon is told of the key, but the message goes on to the menu bar below, or is
            // left unanswered if there is none.
            if ((m.WParam & 0xFFF0) == SC_KEYMENU && ribbon_)
                ribbon_->SystemMenuKey();
            if ((m.WParam & 0xFFF0) != SC_KEYMENU || !bar)
                return false;
            // The menu key works as a switch: it enters the menu bar, and pressed again it closes
            // it. While a popup menu is showing nothing changes here, yet the key still counts as
            // answered.
            if (!frame_.MainMenuActive())
                bar->EnterMainMenu();
            else if (!frame_.SkinMenu() || !frame_.SkinMenu()->MenuVisible())
                frame_.SkinMainMenuClose();
            return true;
        case WM_MDICHILD_REALIGN:
            if (IsChildForm() && frame_.frameState_ == wsMaximized)
                FillClientArea();
            return true;
        case WM_MDICHILD_MAXIMIZED:
            // Set before the redraw, because FrameCaption reads it to add the child's caption.
            childMaximized_ = true;
            frame_.RedrawFrame();
            if (bar)
                bar->ShowMDIButtons();
            if (ribbon_)
                ribbon_->MDIChildMaximized();
            return true;
        case WM_MDICHILD_RESTORED:
            // Another child may still be maximised, in which case the combined caption has to
            // stay.
            if (!GetMaximizedChild()) {
                childMaximized_ = false;
                frame_.RedrawFrame();
            }
            if (bar)
                bar->HideMDIButtons();
            if (ribbon_)
                ribbon_->MDIChildRestored();
            return true;
        default:
            break;
    }
    // A maximised child has no frame at all.
    if (!IsChildForm() || frame_.frameState_ != wsMaximized)
        return false;
    switch (m.Msg) {
        case WM_NCCALCSIZE:
            // Zero with the rectangle unchanged makes the client area cover the whole window.
            m.Result = 0;
            return true;
        case WM_NCPAINT:
            return true;
        case WM_NCHITTEST:
            // Every point is client area, so a maximised child can be neither dragged nor sized by
            // its edges.
            m.Result = HTCLIENT;
            return true;
        default:
            return false;
    }
}

void TskFrameMDI::AfterMessage(TMessage& m) {
    TCustomForm& form = frame_.Form();
    if (form.FormStyle() == fsMDIForm) {
        // The client window may not exist at the first of these messages; InstallClientHook does
        // nothing then, and nothing once the hook is in place, so it can be tried each time.
        if ((m.Msg == WM_SHOWWINDOW && m.WParam) || m.Msg == WM_AFTER_CHANGE_SKINDATA)
            InstallClientHook();
        if (m.Msg == WM_AFTER_CHANGE_SKINDATA)
            RealignChildren();
        return;
    }
    if (!IsChildForm())
        return;
    TskSkinFrame* main = MainFormFrame();
    // Menu items, tabs and the combined caption belong to the main form's frame; without one there
    // is nobody to tell.
    if (!main)
        return;
    switch (m.Msg) {
        case WM_SHOWWINDOW:
            if (m.WParam) {
                main->AddChildMenuItem(&form);
                main->AddChildTab(&form);
            } else {
                main->RemoveChildMenuItem(&form);
                main->RemoveChildTab(&form);
                // A hidden child must not leave its caption and buttons on the main form. The
                // receiver checks whether another one is still maximised.
                if (frame_.frameState_ == wsMaximized)
                    SendMessage(main->Form().Handle(), WM_MDICHILD_RESTORED, 0, 0);
            }
            break;
        case WM_SETTEXT:
            main->RenameChildMenuItem(&form);
            main->RedrawChildTab(&form);
            // The main form's caption contains the child's while one is maximised, so it is drawn
            // again.
            if (main->MDIChildMaximized())
                main->RedrawFrame();
            break;
        // Sent on gaining and on losing activity, so both the old and the new active child bring
        // the marks up to date.
        case WM_NCACTIVATE:
            main->CheckChildMenuItems();
            main->RefreshTabsBar();
            main->RefreshMenuBar();
            break;
        default:
            break;
    }
}

void TskFrameMDI::ChildGone(TCustomForm* child) {
    RemoveChildTab(child);
    // Takes the same steps as a restore message, but only when the last maximised child has gone;
    // otherwise the caption and the buttons stay.
    if (childMaximized_ && !GetMaximizedChild()) {
        childMaximized_ = false;
        frame_.RedrawFrame();
        if (IskMainMenuBar* bar = frame_.MainMenuBar())
            bar->HideMDIButtons();
        if (ribbon_)
            ribbon_->MDIChildRestored();
    }
    RefreshTabsBar();
    RefreshMenuBar();
}

// --- the MDI client window --------------------------------------------------------------------

void TskFrameMDI::InstallClientHook() {
    TCustomForm& form = frame_.Form();
    // One hook per frame. A form without a client window yet is left for a later call.
    if (hook_ || !form.MDIClient())
        return;
    hook_.reset(new TskMDIClientHook(frame_, *form.MDIClient()));
}

void TskFrameMDI::ClientWndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_SIZE: {
            // The client takes its new size first, as the maximised children are then fitted to
            // it.
            hook_->CallOld(m);
            RealignChildren();
            // A centred logo and a stretched background move with the size.
            const TskFormInfo* info = frame_.SkinUsed() ? &frame_.SkinData()->FormInfo() : nullptr;
            // Only one stretch flag counts: MDIBGStretchEffect when the skin has an MDI picture,
            // StretchEffect when the index is -1.
            const bool mdiPicture = info && info->MDIBGPictureIndex != -1;
            if (!frame_.LogoBitMap().Image().Empty() || (info && info->StretchEffect && !mdiPicture) ||
                (info && info->MDIBGStretchEffect && mdiPicture))
                if (TMDIClient* client = hook_->Client())
                    client->Invalidate();
            return;
        }
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            // Not passed on, so the client window gets no border of its own.
            return;
        case WM_ERASEBKGND:
            // WParam carries the device context to paint on. The result is 1 even without one,
            // which tells Windows not to erase the background itself.
            if (m.WParam) {
                TskDCCanvas canvas(reinterpret_cast<HDC>(m.WParam));
                frame_.PaintMDIClientBackground(*canvas);
            }
            m.Result = 1;
            return;
        case WM_NCACTIVATE:
            m.Result = 1;
            return;
        default:
            hook_->CallOld(m);
            return;
    }
}

// --- the window menu --------------------------------------------------------------------------

void TskFrameMDI::AddChildMenuItem(TCustomForm* child) {
    // The hook keeps the table of items and children, so it has to exist before an item can be
    // added.
    InstallClientHook();
    TCustomForm& form = frame_.Form();
    if (!form.WindowMenu || !hook_)
        return;
    TMenuItem* item = hook_->AddItem(child);
    if (!item)
        return;
    // Linked to its child: children with empty or equal names keep apart.
    item->SetCaption(child->Caption());
    // The handler holds the bare child pointer and a reference to the form, so the item must be
    // removed before the child goes away. The client window is looked up at the click and may be
    // missing by then.
    item->OnClick = [&form, child](TObject*) {
        if (TMDIClient* client = form.MDIClient())
            client->ActivateChild(child);
    };
    form.WindowMenu->Add(item);
    CheckChildMenuItems();
}

void TskFrameMDI::RemoveChildMenuItem(TCustomForm* child) {
    if (hook_)
        hook_->RemoveItem(child);
}

void TskFrameMDI::RenameChildMenuItem(TCustomForm* child) {
    // A child without an item is passed over, so a caption change before the child is first shown
    // does no harm.
    if (TMenuItem* item = hook_ ? hook_->ItemOf(child) : nullptr)
        item->SetCaption(child->Caption());
}

void TskFrameMDI::CheckChildMenuItems() {
    if (!hook_)
        return;
    const TCustomForm* active = frame_.Form().ActiveMDIChild();
    // Each item is set, not only the active one, so the former mark is cleared; with no active
    // child none stays checked.
    for (const auto& [item, child] : hook_->Items())
        item->SetChecked(child == active);
}

// --- the tabs bar and the menu bar ------------------------------------------------------------

void TskFrameMDI::AddChildTab(TCustomForm* child) {
    InstallClientHook();
    // Watched whether or not the child gets a tab, because its menu item and maximised state need
    // looking after too.
    if (hook_)
        hook_->Watch(child);
    // Accepted unless the child's handler says no. A refusal affects the tab alone; the item in
    // the window menu stays.
    bool accept = true;
    if (TskSkinFrame* childFrame = FindSkinFrame(child); childFrame && childFrame->OnAcceptToMDITabsBar)
        childFrame->OnAcceptToMDITabsBar(accept);
    if (accept && tabsBar_)
        tabsBar_->AddTab(child);
}

void TskFrameMDI::RemoveChildTab(TCustomForm* child) {
    // The tabs bar is optional, and these calls do nothing without one.
    if (tabsBar_)
        tabsBar_->DeleteTab(child);
}

void TskFrameMDI::RedrawChildTab(TCustomForm* child) {
    if (tabsBar_)
        tabsBar_->DrawChildTab(child);
}

void TskFrameMDI::RefreshTabsBar() {
    if (tabsBar_)
        tabsBar_->UpdateActiveTab();
}

void TskFrameMDI::RefreshMenuBar() {
    IskMainMenuBar* bar = frame_.MainMenuBar();
    if (!bar)
        return;
    TskSkinFrame* active = GetActiveMDIChildFrame();
    // Updated in two cases: the bar shows a child's menu that may have to go, or the active child
    // has a menu to bring in. Otherwise the bar keeps its items and is not rebuilt at each change
    // of activity.
    if (bar->ShowsChildMenu() || (active && FindFormMainMenu(&active->Form())))
        bar->UpdateItems();
}

}  // namespace corvane
