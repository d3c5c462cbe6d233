/*
 * Implements a control that owns a Qt widget and keeps two child lists, windowless and windowed. A
 * bounds change is first offered to the control as a message, then stored, applied to the widget
 * and announced. Alignment runs over both lists, tab order and focus search over the windowed tree
 * alone, and painting and hit testing of windowless children over their own list. widget_ is the
 * whole window and clientWidget_ the part that holds the children, the cursor and the focus; they
 * are one widget until the window gets a frame.
 */
#include "Platform/Gui/WinControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ChildSizeMoveLoop.h"
#include "Platform/Gui/ControlAlignment.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredSurface.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/QtEventTranslator.h"
#include "Platform/Gui/RegionData.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"

namespace corvane {

TWinControl::TWinControl(TComponent* owner, QWidget* widget)
    : TControl(owner), translator_(std::make_unique<TQtEventTranslator>(*this)) {
    nativeWidget_ = widget != nullptr;
    widget_ = widget ? widget : new TWindowWidget;
    clientWidget_ = widget_;
    widget_->setVisible(false);
    auto* bridge = new TEventBridge(this, nullptr);
    bridge->Watch(widget_);
    bridge_ = bridge;
    handle_ = TWindowSystem::Instance().Register(this);
    widget_->setProperty("corvaneHandle", static_cast<qulonglong>(reinterpret_cast<std::uintptr_t>(handle_)));
}

TWinControl::~TWinControl() {
    // No more events: the control is going away.
    delete bridge_;
    bridge_ = nullptr;
    // Each child is detached before it is freed, so its own destructor finds no parent to call
    // back. Taking the last index first empties the windowed list, then the windowless one.
    while (ControlCount() > 0) {
        TControl* child = Controls(ControlCount() - 1);
        RemoveControl(child);
        child->Free();
    }
    TWindowSystem::Instance().Unregister(handle_);
    // This has to happen in the destructor body with widget_ still alive: RemoveControl needs the
    // dynamic_cast to find a TWinControl, and it hides and unparents the widget.
    if (parent_)
        parent_->RemoveControl(this);
    sizeMove_.reset();
    nonClient_.reset();
    // Qt deletes child widgets along with their parent, so a separate client widget goes with the
    // frame and both pointers are cleared together.
    delete widget_;
    widget_ = clientWidget_ = nullptr;
}

void TWinControl::SetWindowRegion(HRGN region) {
    windowRegion_.reset(region);
    if (region)
        widget_->setMask(region->region);
    else
        widget_->clearMask();
}

// The new client widget must be watched as well, since its events do not pass through the outer
// widget's watch.
void TWinControl::SetClientWidget(QWidget* client) {
    clientWidget_ = client;
    static_cast<TEventBridge*>(bridge_)->Watch(client);
}

// --- children ------------------------------------------------------------------

TControl* TWinControl::Controls(int index) const {
    CheckListIndex(index, ControlCount());
    // Windowless children take the low indexes. With 2 windowless and 3 windowed ones, indexes 0
    // and 1 are windowless, and 2 to 4 map to windowedChildren_[0] to [2].
    int graphic = static_cast<int>(graphicChildren_.size());
    if (index < graphic)
        return graphicChildren_[static_cast<std::size_t>(index)];
    return windowedChildren_[static_cast<std::size_t>(index - graphic)];
}

void TWinControl::InsertControl(TControl* control) {
    control->parent_ = this;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        // A new windowed child goes last in tab order: siblings holding 0, 1 and 4 give it 5, and
        // an empty list gives it 0.
        int order = 0;
        for (auto* w : windowedChildren_)
            order = std::max(order, w->tabOrder_ + 1);
        win->tabOrder_ = order;
        windowedChildren_.push_back(win);
        win->ApplyWindowKind();
        // A pop-up lives in screen coordinates as a top-level window, so it is not put inside the
        // client widget.
        if (!win->popup_) {
            win->widget_->setParent(clientWidget_);
            win->ApplyWidgetGeometry();
        }
        win->ShowWidget(win->Visible());
    } else {
        graphicChildren_.push_back(control);
        control->Invalidate();
    }
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 1);
}

// Detaches the control without freeing it. A control with another parent is left alone, so a
// repeated call does nothing.
void TWinControl::RemoveControl(TControl* control) {
    if (control->parent_ != this)
        return;
    // The pointer is not owning, so it must be dropped before the control can be freed.
    if (mouseControl_ == control)
        mouseControl_ = nullptr;
    control->Invalidate();
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        // The form must not keep a control leaving it (or freed) as its focused one.
        if (TCustomForm* form = GetParentForm(this))
            form->DefocusControl(win, this);
        windowedChildren_.erase(std::remove(windowedChildren_.begin(), windowedChildren_.end(), win),
                                windowedChildren_.end());
        if (win->widget_) {
            win->widget_->hide();
            // A pop-up stays the top-level window it is.
            if (!win->popup_)
                win->widget_->setParent(nullptr);
        }
    } else {
        graphicChildren_.erase(std::remove(graphicChildren_.begin(), graphicChildren_.end(), control),
                               graphicChildren_.end());
    }
    control->parent_ = nullptr;
    // A parent that is itself being destroyed neither announces the change nor lays out the
    // children it is about to lose.
    if (!IsDestroying())
        Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 0);
    if (control->Align() != alNone && !IsDestroying())
        Realign();
}

bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::Restack(TControl* child, bool toFront) {
    // Generic because the two lists differ in element type. The end of a list is the top:
    // PaintControls paints it last and ControlAtPos tries it first.
    auto move = [toFront](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        list.insert(toFront ? list.end() : list.begin(), item);
    };
    if (auto* win = dynamic_cast<TWinControl*>(child))
        move(windowedChildren_, win);
    else
        move(graphicChildren_, child);
}

// The list order and Qt's stacking are separate, so both are changed. Without a parent only Qt's
// stacking applies.
void TWinControl::BringToFront() {
    if (parent_)
        parent_->Restack(this, true);
    widget_->raise();
}

void TWinControl::SendToBack() {
    if (parent_)
        parent_->Restack(this, false);
    widget_->lower();
}

// Walks from the last painted child back, so the topmost match wins. A disabled child that is
// passed over lets the point reach an enabled one beneath it.
TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const {
    for (auto it = graphicChildren_.rbegin(); it != graphicChildren_.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && (allowDisabled || c->Enabled()) && c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

void TWinControl::Notification(TComponent* component, TOperation operation) {
    TControl::Notification(component, operation);
    // The component is going away, and a later mouse message must not find a stale pointer here.
    if (operation == opRemove && component == mouseControl_)
        mouseControl_ = nullptr;
}

// --- geometry ------------------------------------------------------------------

void TWinControl::ApplyWidgetGeometry() {
    widget_->setGeometry(left_, top_, width_, height_);
    UpdateNonClient();
}

namespace {

UINT WindowPosFlags(bool moved, bool sized) {
    UINT flags = 0;
    if (!moved)
        flags |= SWP_NOMOVE;
    if (!sized)
        flags |= SWP_NOSIZE;
    return flags;
}

}  // namespace

void TWinControl::ChangeBounds(int left, int top, int width, int height) {
    bool moved = left != left_ || top != top_;
    bool sized = width != width_ || height != height_;
    // The message carries a pointer to pos, so a handler can alter the position or size before it
    // takes effect. That is why the fields are filled from pos and not from the arguments.
    TWindowPos pos{handle_, left, top, width, height, WindowPosFlags(moved, sized)};
    Perform(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    left_ = pos.x;
    top_ = pos.y;
    // A negative size becomes 0, so a requested width of -5 is stored as 0.
    width_ = std::max(pos.cx, 0);
    height_ = std::max(pos.cy, 0);
    ApplyWidgetGeometry();
    // CS_HREDRAW / CS_VREDRAW: a size change redraws the whole window; without
    // them only what the change uncovered is painted.
    std::uint32_t cs = params_.WindowClass.style;
    if (sized && ((cs & CS_HREDRAW) || (cs & CS_VREDRAW)))
        Invalidate();
    SendWindowPosChanged(moved, sized);
}

// Built from the stored fields, so the receiver sees the bounds as finally adopted, after any
// change by the handler and the clamping.
void TWinControl::SendWindowPosChanged(bool moved, bool sized) {
    TWindowPos pos{handle_, left_, top_, width_, height_, WindowPosFlags(moved, sized)};
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

TPoint TWinControl::ClientOrigin() const {
    QPoint p = clientWidget_->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

TRect TWinControl::ClientRect() const {
    if (clientWidget_ == widget_)
        return Bounds(0, 0, width_, height_);
    return Bounds(0, 0, clientWidget_->width(), clientWidget_->height());
}

void TWinControl::AdjustClientRect(TRect&) const {}

// Calls nest: after two DisableAlign calls only the second EnableAlign can realign, and only if a
// request came in meanwhile. A surplus call is ignored, so the counter does not go below 0.
void TWinControl::EnableAlign() {
    if (alignDisabled_ > 0 && --alignDisabled_ == 0 && alignPending_) {
        alignPending_ = false;
        Realign();
    }
}

void TWinControl::AlignControl(TControl* control) {
    // While alignment is off or the component is loading, the request is only remembered; many
    // such requests collapse into one pending flag.
    if (alignDisabled_ > 0 || IsLoading()) {
        alignPending_ = true;
        return;
    }
    // Placing a child changes its bounds, which can ask for alignment again. Such a nested request
    // is dropped, or the pass would recurse.
    if (aligning_)
        return;
    aligning_ = true;
    TRect r = ClientRect();
    AdjustClientRect(r);
    AlignControls(control, r);
    aligning_ = false;
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
    std::vector<TControl*> all;
    std::vector<TAlignItem> items;
    // Index into the filtered list, not the child index: with a pop-up at child 1, the control at
    // child 2 gives 1. It stays -1 for a full realign, where control is null.
    int changed = -1;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->IsWindowed() && static_cast<TWinControl*>(c)->popup_)
            continue;  // a pop-up is placed on the screen, not in its parent
        if (c == control)
            changed = static_cast<int>(all.size());
        all.push_back(c);
        items.push_back({c->BoundsRect(), c->Align(), c->Visible()});
    }
    std::vector<TRect> placed = AlignItems(items, rect, changed);
    // Both lists run in step, so placed[i] belongs to all[i]. Hidden, unaligned and custom-aligned
    // children keep their bounds here.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (items[i].Align != alNone && items[i].Align != alCustom && items[i].Visible)
            all[i]->UpdateBoundsFromAlign(placed[i].Left, placed[i].Top, placed[i].Width(),
                                          placed[i].Height());
    // Anchors are measured against the whole client area, not against rect, which AdjustClientRect
    // may have narrowed.
    TRect client = ClientRect();
    for (TControl* c : all)
        if (c->Align() == alNone)
            ApplyAnchors(*c, {client.Width(), client.Height()});
}

// --- visibility, focus -----------------------------------------------------------

bool TWinControl::Showing() const {
    return widget_ && widget_->isVisible();
}

void TWinControl::CMVisibleChanged(TMessage& m) {
    // A control without a parent gets on the screen only as a pop-up. The style is asked for as
    // well when it becomes visible, since popup_ may not be set yet.
    if (parent_ || popup_ || (Visible() && (WantedStyle() & WS_POPUP)))
        ShowWidget(Visible());
    TControl::CMVisibleChanged(m);
    if (parent_)
        NotifyShowing(Visible());
}

void TWinControl::CMEnabledChanged(TMessage& m) {
    widget_->setEnabled(Enabled());
    Perform(WM_ENABLE, Enabled() ? 1 : 0, 0);
    TControl::CMEnabledChanged(m);
}

void TWinControl::CMFontChanged(TMessage& m) {
    // A native widget keeps its own font once set, so after the window got a
    // frame around it the font must go to it rather than to the frame.
    if (nativeWidget_)
        clientWidget_->setFont(ToQFont(Font()));
    NotifyControls(CM_PARENTFONTCHANGED);
    TControl::CMFontChanged(m);
}

void TWinControl::CMColorChanged(TMessage& m) {
    NotifyControls(CM_PARENTCOLORCHANGED);
    TControl::CMColorChanged(m);
}

void TWinControl::NotifyShowing(bool showing) {
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        // A hidden child stays off the screen whatever its parent does.
        if (!showing || child->Visible())
            child->Perform(CM_SHOWINGCHANGED, showing ? 1 : 0, 0);
    }
}

void TWinControl::NotifyControls(UINT msg) {
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Perform(msg, 0, 0);
}

void TWinControl::SetCursor(TCursor cursor) {
    TControl::SetCursor(cursor);
    clientWidget_->setCursor(QtCursorFor(cursor));
}

void TWinControl::SetTabStop(bool value) {
    tabStop_ = value;
    // With ClickFocus the widget still takes the focus from a click, but Qt's Tab handling passes
    // it by.
    if (nativeWidget_)
        widget_->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SortedTabList(std::vector<TWinControl*>& out) const {
    out = windowedChildren_;
    // Stable, so children with equal tabOrder_ values stay in list order.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->tabOrder_ < b->tabOrder_; });
}

// Returns the position among the siblings, not the stored number: stored values 0, 3 and 7 read as
// 0, 1 and 2. Without a parent it is -1.
int TWinControl::TabOrder() const {
    if (!parent_)
        return -1;
    std::vector<TWinControl*> list;
    parent_->SortedTabList(list);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!parent_)
        return;
    std::vector<TWinControl*> list;
    parent_->SortedTabList(list);
    // The control is taken out first, so order means its final position. Moving A to 1 in A, B, C
    // leaves B, C and then gives B, A, C; an order of 9 is clamped to 2.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    // Renumbering all siblings from 0 removes gaps and duplicates.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->tabOrder_ = static_cast<int>(i);
}

bool TWinControl::CanFocus() const {
    // One hidden or disabled ancestor is enough to refuse the focus, so the whole parent chain is
    // walked.
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
        // The cast holds because the walk starts at a TWinControl and InsertControl makes only a
        // TWinControl a parent.
        if (static_cast<const TWinControl*>(c)->popup_)
            return false;  // a pop-up never takes the focus
    }
    return true;
}

bool TWinControl::Focused() const {
    TCustomForm* form = GetParentForm(this);
    return form && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        return;
    // Our focus moves at once; Qt follows, and moves its input focus only
    // inside an active window.
    TWindowSystem::Instance().MoveFocus(handle_);
    clientWidget_->setFocus(Qt::OtherFocusReason);
}

// Depth first: each control is followed by its own descendants before its next sibling, which
// gives one tab sequence for the whole tree.
void TWinControl::FlatTabList(std::vector<TWinControl*>& out) const {
    std::vector<TWinControl*> list;
    SortedTabList(list);
    for (auto* c : list) {
        out.push_back(c);
        c->FlatTabList(out);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    FlatTabList(list);
    if (list.empty())
        return nullptr;
    int n = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // If current is not in the list, the start is chosen so that the first step lands on an end:
    // with 4 entries, forward goes from 3 to 0 and backward from 0 to 3.
    int start = it == list.end() ? (forward ? n - 1 : 0) : static_cast<int>(it - list.begin());
    // Running up to n brings the search round to current itself, which is returned if it qualifies
    // and no other control does.
    for (int step = 1; step <= n; ++step) {
        // C++ keeps the sign of a remainder, so -1 % 4 is -1; adding n and reducing again turns it
        // into 3.
        int i = ((start + (forward ? step : -step)) % n + n) % n;
        TWinControl* c = list[static_cast<std::size_t>(i)];
        if (c->CanFocus() && (!checkTabStop || c->TabStop()))
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

// --- painting ------------------------------------------------------------------

void TWinControl::Invalidate() {
    // Qt's update only schedules a paint, so several calls can merge into one, whereas Repaint
    // paints at once. A separate frame is not covered by the client's update and is invalidated
    // too.
    clientWidget_->update();
    if (widget_ != clientWidget_)
        NonClient().Invalidate();
}

void TWinControl::InvalidateRect(const TRect& r) {
    clientWidget_->update(ToQRect(r));
}

void TWinControl::Repaint() {
    // The client widget is a child of the frame widget: one repaint paints both.
    if (widget_ != clientWidget_)
        NonClient().Invalidate();
    if (widget_->isVisible())
        widget_->repaint();
}

void TWinControl::Update() {}

void TWinControl::SetParentBackground(bool value) {
    parentBackground_ = value;
    ApplyOpaque();
    Invalidate();
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc, TControl* first) {
    if (!dc || !dc->Painter())
        return;
    QPainter* p = dc->Painter();
    // Painting starts at first and goes on to the top of the list. A first that is not in the list
    // is treated as if none were given.
    auto it = graphicChildren_.begin();
    if (first) {
        it = std::find(graphicChildren_.begin(), graphicChildren_.end(), first);
        if (it == graphicChildren_.end())
            it = graphicChildren_.begin();
    }
    // A copy: a paint handler may change the list.
    std::vector<TControl*> children(it, graphicChildren_.end());
    for (TControl* c : children) {
        if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0)
            continue;
        QRect bounds(c->Left(), c->Top(), c->Width(), c->Height());
        // Skips children wholly outside the area being painted, but only if the painter has a clip
        // to compare with.
        if (p->hasClipping() && !p->clipBoundingRect().intersects(QRectF(bounds)))
            continue;
        // The child paints with its own top left corner as (0, 0). Intersecting keeps the outer
        // clip in force, and restore undoes both changes before the next child.
        p->save();
        p->translate(c->Left(), c->Top());
        p->setClipRect(QRect(0, 0, c->Width(), c->Height()), Qt::IntersectClip);
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        p->restore();
    }
}

}  // namespace corvane
