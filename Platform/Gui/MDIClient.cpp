/*
 * Keeps the child forms of an MDI main form in one client window and decides which of them is
 * active. Joining, showing, a mouse press and stepping to the next child all lead to SetActive,
 * which raises the child and, when it differs from the active one, switches the two captions and
 * calls OnActiveChildChange. The list keeps joining order, apart from the stacking on screen, and
 * free notifications take destroyed forms out of it. Tiling, cascading and icon rows ask each
 * visible child for its window state first, since minimised children are placed apart.
 */
#include "Platform/Gui/MDIClient.h"

#include <algorithm>
#include <cmath>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// Cascaded children step by the height of a plain caption.
constexpr int kCascadeStep = 24;

// Non-client presses count too, so a press on a child's caption or border activates it like one
// inside.
bool IsPress(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
           msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN;
}

}  // namespace

TMDIClient::TMDIClient(TCustomForm& form) : TWinControl(&form), form_(form) {
    SetParent(&form);
    SetAlign(alClient);
    // The hooks see messages for other windows as well, which is how presses on controls deep
    // inside a child are noticed. Without an Application there are none.
    if (Application) {
        pressHook_ = Application->AddMessageHook([this](HWND wnd, TMessage& m) { return PressHook(wnd, m); });
        keyHook_ = Application->AddMessageHook([this](HWND wnd, TMessage& m) { return KeyHook(wnd, m); });
    }
}

TMDIClient::~TMDIClient() {
    // Both hooks capture this object, so they go before the state they use.
    pressHook_.Reset();
    keyHook_.Reset();
    for (TCustomForm* child : children_)
        child->RemoveFreeNotification(this);
    // The children go with the client's windows next: none of them may find
    // an already freed one in the list meanwhile.
    children_.clear();
    active_ = nullptr;
}

TCustomForm* TMDIClient::Children(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

void TMDIClient::AddChild(TCustomForm* child) {
    if (!child || std::find(children_.begin(), children_.end(), child) != children_.end())
        return;
    // The child is listed before it gets its parent, because ChildVisibilityChanged ignores forms
    // that are not in the list.
    children_.push_back(child);
    child->FreeNotification(this);
    child->SetParent(this);
    // A hidden child joins without taking the activation; it gets it once it is shown.
    if (child->Visible())
        SetActive(child);
}

void TMDIClient::RemoveChild(TCustomForm* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    child->RemoveFreeNotification(this);
    // Clearing active_ first keeps SetActive from sending a deactivation to the child that leaves.
    // The successor is the last visible one in joining order: with A, B and C, removing an active
    // C activates B.
    if (active_ == child) {
        active_ = nullptr;
        std::vector<TCustomForm*> visible = VisibleChildren();
        SetActive(visible.empty() ? nullptr : visible.back());
    }
}

void TMDIClient::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    auto it = std::find(children_.begin(), children_.end(), component);
    if (it == children_.end())
        return;
    // The form is being destroyed, so it leaves the list and active_ before a successor is chosen,
    // and nothing is sent to it.
    children_.erase(it);
    if (active_ == component) {
        active_ = nullptr;
        std::vector<TCustomForm*> visible = VisibleChildren();
        SetActive(visible.empty() ? nullptr : visible.back());
    }
}

std::vector<TCustomForm*> TMDIClient::VisibleChildren() const {
    std::vector<TCustomForm*> visible;
    for (TCustomForm* child : children_)
        if (child->Visible() && !child->IsDestroying())
            visible.push_back(child);
    return visible;
}

void TMDIClient::ActivateChild(TCustomForm* child) {
    if (!child || std::find(children_.begin(), children_.end(), child) == children_.end())
        return;
    // Should showing the child already have activated it, the SetActive below only raises it
    // again.
    if (!child->Visible())
        child->Show();
    SetActive(child);
}

void TMDIClient::SetActive(TCustomForm* child) {
    // Done even for the child that is active already, which may lie behind others. The qualified
    // call uses TWinControl's version, whatever a form class overrides.
    if (child)
        child->TWinControl::BringToFront();
    if (child == active_)
        return;
    TCustomForm* old = active_;
    // Changed before the messages go out, so that code they run finds the new child in
    // ActiveChild. The old child's window may be gone by now, hence the Exists test.
    active_ = child;
    auto& ws = TWindowSystem::Instance();
    if (old && ws.Exists(old->Handle())) {
        TMessage off{WM_NCACTIVATE, 0, 0, 0};
        ws.Deliver(old, off);
    }
    if (child) {
        TMessage on{WM_NCACTIVATE, 1, 0, 0};
        ws.Deliver(child, on);
    }
    if (OnActiveChildChange)
        OnActiveChildChange();
}

void TMDIClient::ChildVisibilityChanged(TCustomForm* child) {
    if (std::find(children_.begin(), children_.end(), child) == children_.end())
        return;
    if (child->Visible()) {
        // In the other branch the hidden child is still active_, so SetActive deactivates its
        // caption; with no visible child left it ends with none active.
        SetActive(child);
    } else if (child == active_) {
        std::vector<TCustomForm*> visible = VisibleChildren();
        SetActive(visible.empty() ? nullptr : visible.back());
    }
}

void TMDIClient::Next() {
    std::vector<TCustomForm*> visible = VisibleChildren();
    if (visible.empty())
        return;
    auto it = std::find(visible.begin(), visible.end(), active_);
    // Wraps from the last child to the first, and also begins with the first when none is active.
    if (it == visible.end() || ++it == visible.end())
        it = visible.begin();
    SetActive(*it);
}

std::vector<TCustomForm*> TMDIClient::ArrangedChildren(int& iconsTop) {
    iconsTop = ClientHeight();
    std::vector<TCustomForm*> arranged;
    for (TCustomForm* child : VisibleChildren()) {
        switch (child->Perform(CM_MDICHILDSTATE, 0, 0)) {
            case wsMinimized:
                // With several rows of icons the highest top counts, so arranged children stay
                // above all of them.
                iconsTop = std::min(iconsTop, child->Top());
                break;
            case wsMaximized:
                // Restored before the caller sets its bounds, as an arranged child takes its place
                // in normal state.
                child->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
                arranged.push_back(child);
                break;
            default:
                arranged.push_back(child);
                break;
        }
    }
    // Icon rows reaching above the client would otherwise give the arranged children a negative
    // height.
    iconsTop = std::max(iconsTop, 0);
    return arranged;
}

void TMDIClient::Tile() {
    int iconsTop = 0;
    std::vector<TCustomForm*> visible = ArrangedChildren(iconsTop);
    if (visible.empty())
        return;
    const int n = static_cast<int>(visible.size());
    // Five children give three columns and (5 + 2) / 3 = 2 rows; the last row holds two, each half
    // the client wide. The early return for no children keeps the divisions below from dividing by
    // zero.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + columns - 1) / columns;
    const int h = iconsTop / rows;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        // The last row shares the width among the children it holds.
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const int w = ClientWidth() / inRow;
        const int column = i - row * columns;
        visible[static_cast<std::size_t>(i)]->SetBounds(column * w, row * h, w, h);
    }
}

void TMDIClient::Cascade() {
    int iconsTop = 0;
    std::vector<TCustomForm*> visible = ArrangedChildren(iconsTop);
    // A client 800 wide gives children 600 wide. Each is raised in turn, so later ones overlap
    // earlier ones, and the active child is brought back on top at the end.
    const int w = ClientWidth() * 3 / 4, h = iconsTop * 3 / 4;
    int i = 0;
    for (TCustomForm* child : visible) {
        child->SetBounds(i * kCascadeStep, i * kCascadeStep, w, h);
        child->TWinControl::BringToFront();
        ++i;
    }
    if (active_)
        active_->TWinControl::BringToFront();
}

void TMDIClient::WMSize(TMessage& m) {
    TWinControl::WMSize(m);
    ArrangeIcons();
}

void TMDIClient::ArrangeIcons() {
    std::vector<TCustomForm*> icons;
    for (TCustomForm* child : VisibleChildren())
        if (child->Perform(CM_MDICHILDSTATE, 0, 0) == wsMinimized)
            icons.push_back(child);
    // The bottom row first, each row from the left.
    std::stable_sort(icons.begin(), icons.end(), [](const TCustomForm* a, const TCustomForm* b) {
        return a->Top() != b->Top() ? a->Top() > b->Top() : a->Left() < b->Left();
    });
    // Rows are built upwards from the bottom edge. In a client 500 wide, icons 160 wide stand at
    // 0, 160 and 320; a fourth would end at 640 and opens the row above, raised by the tallest
    // icon of the row below.
    int x = 0, bottom = ClientHeight(), rowHeight = 0;
    for (TCustomForm* icon : icons) {
        // The test for x above 0 keeps an icon wider than the client in the row it starts, without
        // leaving an empty one under it.
        if (x > 0 && x + icon->Width() > ClientWidth()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        icon->SetBounds(x, bottom - icon->Height(), icon->Width(), icon->Height());
        x += icon->Width();
        rowHeight = std::max(rowHeight, icon->Height());
    }
}

// Climbs from the window's control to the one directly in the client, so a button inside a child
// yields that child. The result is null for windows elsewhere and for direct children that are not
// forms.
TCustomForm* TMDIClient::ChildOf(HWND wnd) const {
    for (TControl* c = FindControl(wnd); c; c = c->Parent())
        if (c->Parent() == this)
            return dynamic_cast<TCustomForm*>(c);
    return nullptr;
}

bool TMDIClient::PressHook(HWND wnd, const TMessage& m) {
    if (!IsPress(m.Msg))
        return false;
    if (TCustomForm* child = ChildOf(wnd); child && child != active_)
        SetActive(child);
    // The press is only watched: it goes on to its window after the activation.
    return false;
}

bool TMDIClient::KeyHook(HWND wnd, const TMessage& m) {
    if ((m.Msg != WM_KEYDOWN && m.Msg != WM_SYSKEYDOWN) || m.WParam != VK_F4 || !active_)
        return false;
    // An exact comparison: Ctrl+F4 with Shift or Alt held as well is left alone.
    if (TWindowSystem::Instance().KeyShift() != ssCtrl)
        return false;
    // Keys of the main form and its children only, not of another window.
    const TControl* target = FindControl(wnd);
    const TControl* top = target ? GetParentForm(target) : nullptr;
    // From a control in an MDI child the first form found is the child, whose parent is this
    // client; climbing on from there reaches the main form.
    while (top && top->Parent())
        top = GetParentForm(top->Parent());
    if (top != &form_)
        return false;
    // The child may be gone when the call returns, so it is not touched afterwards. The key counts
    // as handled even if the form stays open.
    SendMessage(active_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

}  // namespace corvane
