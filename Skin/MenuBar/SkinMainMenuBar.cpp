/*
 * Runs a main menu bar that draws its own items, plain or from a skin, and adds four window
 * buttons for a maximized MDI child. One list holds everything: the buttons occupy the first
 * mdiButtonsCount_ places and the menu items follow, so much of the code casts by index.
 * CreateItems rebuilds the list when the menu or skin changes, Layout gives each object its
 * rectangle, and TestActive turns a pointer position into enter and leave calls. Commands are
 * posted to the bar's own window and carried out by RunPostedCommand, after the object that asked
 * has returned.
 */
#include "Skin/MenuBar/SkinMainMenuBar.h"

#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMainMenuBarButton.h"
#include "Skin/MenuBar/SkinMainMenuBarItem.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {
namespace {

// The bar's own posted message: a command that runs after the call that
// asked for it (WParam: what, LParam: the button command).
constexpr UINT kBarCommand = WM_USER + 900;
// These travel in WParam. The two button values carry a command in LParam, while kRunItem takes
// its menu item from pendingItem_.
enum : WPARAM { kRunItem, kRunButton, kCloseMenuThenButton };

constexpr int kHoverInterval = 50;
constexpr int kMorphInterval = 25;
// The arrow mark's width at the items' right end.
constexpr int kTrackMarkWidth = 5;
// The plain look's inset of the items.
constexpr int kPlainInset = 2;
constexpr int kPlainItemPadding = 12;

// Left and top edges count as inside, right and bottom ones do not. Two items that share an edge
// at x = 50 thus never both claim that pixel, and an empty rectangle contains nothing.
bool StrictlyContains(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

// The timers have no owner component and are held by the unique pointers. They start disabled and
// are switched on when there is something to track or animate; their handlers capture this.
TskSkinMainMenuBar::TskSkinMainMenuBar(TComponent* owner)
    : TskSkinControl(owner),
      hoverTimer_(std::make_unique<TTimer>(nullptr)),
      morphTimer_(std::make_unique<TTimer>(nullptr)),
      animateTimer_(std::make_unique<TTimer>(nullptr)) {
    SetAlign(alTop);
    SetHeight(defaultHeight_);
    SetSkinDataName("mainmenubar");
    defItemFont_.SetName("Arial");
    defItemFont_.SetHeight(14);
    defItemFont_.SetColor(clBtnText);
    hoverTimer_->SetEnabled(false);
    hoverTimer_->SetInterval(kHoverInterval);
    hoverTimer_->OnTimer = [this](TObject*) { HoverTick(); };
    morphTimer_->SetEnabled(false);
    morphTimer_->SetInterval(kMorphInterval);
    morphTimer_->OnTimer = [this](TObject*) { MorphTick(); };
    animateTimer_->SetEnabled(false);
    animateTimer_->SetInterval(kMorphInterval);
    animateTimer_->OnTimer = [this](TObject*) { AnimateTick(); };
}

TskSkinMainMenuBar::~TskSkinMainMenuBar() {
    // The timers stop first, so no tick can reach a half-destroyed bar.
    hoverTimer_->SetEnabled(false);
    morphTimer_->SetEnabled(false);
    animateTimer_->SetEnabled(false);
    // The frame is unlinked only if it still points here, since another bar may have taken this
    // one's place.
    if (skinFrame_ && skinFrame_->MainMenuBar() == this)
        skinFrame_->SetMainMenuBar(nullptr);
    ClearObjects();
}

// Any index outside the list gives null. Callers rely on this to pass activeObject_ or
// captureObject_ while it is -1, meaning none.
TskMenuBarObject* TskSkinMainMenuBar::Objects(int index) const {
    if (index < 0 || index >= ObjectCount())
        return nullptr;
    return objects_[static_cast<std::size_t>(index)].get();
}

int TskSkinMainMenuBar::IndexOf(const TskMenuBarObject* object) const {
    for (int i = 0; i < ObjectCount(); ++i)
        if (Objects(i) == object)
            return i;
    return -1;
}

// Buttons fail the cast and are passed over, so the search may run over the whole list. Null means
// that the bar has no item for that menu entry.
TskSkinMainMenuBarItem* TskSkinMainMenuBar::ItemOf(const TMenuItem* menuItem) const {
    for (const auto& o : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get()); item && item->MenuItem == menuItem)
            return item;
    return nullptr;
}

// --- links ---------------------------------------------------------------------------------------

void TskSkinMainMenuBar::SetMainMenu(TMainMenu* value) {
    // The free notification is moved from the old menu to the new one, so that Notification hears
    // when the menu in use is destroyed.
    if (mainMenu_)
        mainMenu_->RemoveFreeNotification(this);
    mainMenu_ = value;
    if (value)
        value->FreeNotification(this);
    CreateItems();
    Repaint();
}

void TskSkinMainMenuBar::SetSkinFrame(TskSkinFrame* value) {
    if (skinFrame_) {
        skinFrame_->RemoveFreeNotification(this);
        // The old frame lets go of the bar before the new one takes it, and only if it still
        // refers to this bar.
        if (skinFrame_->MainMenuBar() == this)
            skinFrame_->SetMainMenuBar(nullptr);
    }
    skinFrame_ = value;
    if (value) {
        value->FreeNotification(this);
        value->SetMainMenuBar(this);
    }
}

void TskSkinMainMenuBar::Notification(TComponent* component, TOperation operation) {
    TskSkinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == mainMenu_) {
        mainMenu_ = nullptr;
        // The bar items hold pointers to entries of the menu that is going away, so they go with
        // it.
        ClearObjects();
    }
    if (component == skinFrame_)
        skinFrame_ = nullptr;
    // A kRunItem message may still be queued for this item. It will find null and do nothing.
    if (component == pendingItem_)
        pendingItem_ = nullptr;
}

// --- skin ----------------------------------------------------------------------------------------

void TskSkinMainMenuBar::SetSkinData(TskSkinData* value) {
    TskSkinControl::SetSkinData(value);
    // Only the case of no usable skin is handled here: the items are rebuilt in the plain look and
    // the default height returns.
    if (!value || value->Empty()) {
        skinned_ = false;
        CreateItems();
        ApplyHeight();
        Repaint();
    }
}

void TskSkinMainMenuBar::FetchSkinParams() {
    TskSkinControl::FetchSkinParams();
    // A missing element or one of another type makes the cast null. The rectangles then keep their
    // old values, so they may be read only while skinned_ is true.
    const auto* e = dynamic_cast<const TskDataSkinMainMenuBar*>(Element());
    skinned_ = e != nullptr;
    picture_ = nullptr;
    if (!e)
        return;
    skinRect_ = ToSkRect(e->SkinRect);
    skinItemsRect_ = ToSkRect(e->ItemsRect);
    menuBarItem_ = e->MenuBarItem;
    closeButton_ = e->CloseButton;
    maxButton_ = e->MaxButton;
    minButton_ = e->MinButton;
    sysMenuButton_ = e->SysMenuButton;
    trackMarkColor_ = SkinColorToColor(e->TrackMarkColor);
    trackMarkActiveColor_ = SkinColorToColor(e->TrackMarkActiveColor);
    picture_ = SkinData()->ActivePicture(e->PictureIndex);
    stretchEffect_ = e->StretchEffect;
    itemTransparent_ = e->ItemTransparent;
    // Without its picture the element draws nothing: the plain look stands in.
    skinned_ = picture_ != nullptr && !skinRect_.IsEmpty();
}

void TskSkinMainMenuBar::BeforeChangeSkinData() {
    // The objects were built from the old skin's descriptions, so they are dropped before that
    // skin changes. ChangeSkinData builds new ones.
    skinned_ = false;
    TskSkinControl::BeforeChangeSkinData();
    ClearObjects();
}

// The order matters: CreateItems reads skinned_ and the element names fetched here, and
// ApplyHeight needs the new skin rectangle.
void TskSkinMainMenuBar::ChangeSkinData() {
    FetchSkinParams();
    CreateItems();
    ApplyHeight();
    Repaint();
}

// A skin dictates the bar's height. A default height of zero or less leaves the present height as
// it is.
void TskSkinMainMenuBar::ApplyHeight() {
    if (skinned_)
        SetHeight(skinRect_.Height());
    else if (defaultHeight_ > 0)
        SetHeight(defaultHeight_);
}

void TskSkinMainMenuBar::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    // While a skin is in use the value is only stored; ApplyHeight takes it up when the plain look
    // returns.
    if (!skinned_ && value > 0)
        SetHeight(value);
}

// --- objects -------------------------------------------------------------------------------------

void TskSkinMainMenuBar::ClearObjects() {
    // Emptying the list makes every stored index meaningless, so the button count and the three
    // indices are reset along with it. Both animation timers stop because nothing is left to step.
    objects_.clear();
    morphTimer_->SetEnabled(false);
    animateTimer_->SetEnabled(false);
    mdiButtonsCount_ = 0;
    activeObject_ = oldActiveObject_ = captureObject_ = -1;
}

// Gives the menu of the active child only if the bar's frame belongs to an MDI main form. Null
// tells CreateItems to show the main menu alone.
TMainMenu* TskSkinMainMenuBar::GetChildMainMenu() const {
    if (!skinFrame_ || skinFrame_->Form().FormStyle() != fsMDIForm)
        return nullptr;
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    return main ? FindFormMainMenu(main->ActiveMDIChild()) : nullptr;
}

// Rebuilds the whole list, so any pointer to a bar object taken before the call is invalid
// afterwards.
void TskSkinMainMenuBar::CreateItems() {
    ClearObjects();
    merged_ = false;
    if (!mainMenu_)
        return;
    const TskSkinData* skin = SkinData() && !SkinData()->Empty() ? SkinData() : nullptr;
    const TskDataSkinMainMenuBarItem* description = nullptr;
    if (skin && skinned_) {
        // The skin names the item element, and a name it does not know gives a negative index. The
        // description then stays null and is passed on as such.
        const int index = skin->IndexOfObject(menuBarItem_);
        if (index >= 0)
            description =
                dynamic_cast<const TskDataSkinMainMenuBarItem*>(skin->ObjectList()[std::size_t(index)].get());
    }
    std::vector<TMenuItem*> items;
    TMenuItem* root = mainMenu_->Items();
    if (TMainMenu* child = GetChildMainMenu()) {
        merged_ = true;
        ScrollMenu = false;
        TMenuItem* childRoot = child->Items();
        // A child's group replaces the main menu's group of the same number. With main groups 0,
        // 2, 9 and child groups 2, 5 the bar shows main 0, child 2, child 5 and main 9.
        auto childHasGroup = [childRoot](int group) {
            for (int i = 0; i < childRoot->Count(); ++i)
                if (childRoot->Items(i)->GroupIndex() == group)
                    return true;
            return false;
        };
        for (int i = 0; i < root->Count(); ++i)
            if (!childHasGroup(root->Items(i)->GroupIndex()))
                items.push_back(root->Items(i));
        for (int i = 0; i < childRoot->Count(); ++i)
            items.push_back(childRoot->Items(i));
        // The sort must be stable, because entries of one group have to keep the order they had in
        // their menu.
        std::stable_sort(items.begin(), items.end(), [](const TMenuItem* a, const TMenuItem* b) {
            return a->GroupIndex() < b->GroupIndex();
        });
    } else {
        for (int i = 0; i < root->Count(); ++i)
            items.push_back(root->Items(i));
    }
    for (TMenuItem* menuItem : items) {
        // Invisible entries get no bar object, so positions in the bar and in the menu can differ.
        if (!menuItem->Visible())
            continue;
        auto item = std::make_unique<TskSkinMainMenuBarItem>(*this, description, skin);
        item->IDName = menuItem->Name();
        // OldEnabled starts equal to Enabled; Layout uses it to give the state back when an item
        // that did not fit is shown again.
        item->Enabled = item->OldEnabled = menuItem->Enabled();
        item->MenuItem = menuItem;
        objects_.push_back(std::move(item));
    }
    // ClearObjects removed the buttons too, so a bar that was showing them needs them again. They
    // are inserted in front of the items just added.
    if (mdiButtonsShown_) {
        CreateMDIButtons();
        UpdateMDIButtonStates();
    }
}

void TskSkinMainMenuBar::UpdateItems() {
    CreateItems();
    Repaint();
}

// --- MDI buttons ---------------------------------------------------------------------------------

void TskSkinMainMenuBar::ShowMDIButtons() {
    if (mdiButtonsShown_)
        return;
    mdiButtonsShown_ = true;
    // Four buttons in front move each item's index by four, so the stored indices would point at
    // the wrong objects.
    activeObject_ = oldActiveObject_ = captureObject_ = -1;
    CreateMDIButtons();
    UpdateMDIButtonStates();
    Repaint();
}

void TskSkinMainMenuBar::HideMDIButtons() {
    // While a child is still maximized the buttons stay, and only their enabled states are
    // refreshed.
    if (GetMaximizedChild()) {
        UpdateMDIButtonStates();
        Repaint();
        return;
    }
    if (!mdiButtonsShown_)
        return;
    mdiButtonsShown_ = false;
    DeleteMDIButtons();
    Repaint();
}

void TskSkinMainMenuBar::CreateMDIButtons() {
    // Without a skin no description is looked up, and the buttons get their plain names.
    const TskSkinData* skin = skinned_ ? SkinData() : nullptr;
    struct TSpec {
        const std::string* skinName;
        const char* plainName;
        int command;
    };
    // Each goes in front: the order ends as system menu, close, restore, minimise.
    const TSpec specs[] = {{&minButton_, "MinButton", mbcMinimize},
                           {&maxButton_, "MaxButton", mbcRestore},
                           {&closeButton_, "CloseButton", mbcClose},
                           {&sysMenuButton_, "SysMenuButton", mbcSysMenu}};
    for (const TSpec& s : specs) {
        const TskDataSkinStdButton* d = nullptr;
        if (skin) {
            const int index = skin->IndexOfObject(*s.skinName);
            if (index >= 0)
                d = dynamic_cast<const TskDataSkinStdButton*>(skin->ObjectList()[std::size_t(index)].get());
        }
        auto button = std::make_unique<TskSkinMainMenuBarButton>(*this, d, skin, d ? mbcClose : s.command);
        button->IDName = skin ? *s.skinName : s.plainName;
        objects_.insert(objects_.begin(), std::move(button));
        // The count doubles as the index of the first menu item, so it has to rise with each
        // insertion.
        ++mdiButtonsCount_;
    }
}

void TskSkinMainMenuBar::DeleteMDIButtons() {
    // The minimum keeps the erase within the list. The indices are reset as in ShowMDIButtons,
    // since the items move back to the front.
    const int n = std::min(mdiButtonsCount_, ObjectCount());
    objects_.erase(objects_.begin(), objects_.begin() + n);
    mdiButtonsCount_ = 0;
    activeObject_ = oldActiveObject_ = captureObject_ = -1;
}

void TskSkinMainMenuBar::UpdateMDIButtonStates() {
    TskSkinFrame* child = GetMaximizedMDIChildFrame();
    // When no child frame is found, both icons are taken as present and nothing is disabled.
    const TskBorderIcons icons = child ? child->BorderIcons() : (biSystemMenu | biMinimize);
    for (int i = 0; i < mdiButtonsCount_ && i < ObjectCount(); ++i) {
        // The cast is unchecked and holds because the first mdiButtonsCount_ objects are buttons.
        // Close and restore stay enabled whatever icons the child has.
        auto* b = static_cast<TskSkinMainMenuBarButton*>(Objects(i));
        b->Enabled = true;
        if (b->Command == mbcMinimize && !(icons & biMinimize))
            b->Enabled = false;
        if (b->Command == mbcSysMenu && !(icons & biSystemMenu))
            b->Enabled = false;
    }
}

// --- layout --------------------------------------------------------------------------------------

void TskSkinMainMenuBar::CalcItemsRect() {
    // The skin's right margin is kept at any bar width: with a skin 200 wide, items ending at 190
    // and a bar of 800, the items end at 790.
    if (skinned_)
        itemsRect_ = TRect(skinItemsRect_.Left, skinItemsRect_.Top,
                           Width() - (skinRect_.Width() - skinItemsRect_.Right), skinItemsRect_.Bottom);
    else
        itemsRect_ = TRect(kPlainInset, kPlainInset, Width() - kPlainInset, Height() - kPlainInset);
    // The placement below addresses objects 0 to 3 directly, so it needs the full set of four.
    if (!mdiButtonsShown_ || mdiButtonsCount_ < 4 || ObjectCount() < 4)
        return;
    // The system menu at the left, then close, restore and minimise at the right.
    PlaceButton(*static_cast<TskSkinMainMenuBarButton*>(Objects(0)), true);
    for (int i = 1; i < 4; ++i)
        PlaceButton(*static_cast<TskSkinMainMenuBarButton*>(Objects(i)), false);
}

// Each button uses up part of itemsRect_, so the order of calls sets the order on screen. For a
// plain bar with items from 2 to 798 and a height of 20, the system menu takes 2 to 22 and the
// left edge moves to 24; close takes 778 to 798 and the right edge moves to 776.
void TskSkinMainMenuBar::PlaceButton(TskSkinMainMenuBarButton& b, bool atLeft) {
    const int ih = itemsRect_.Height();
    int w = ih, h = ih;
    if (b.SkinSupport && b.Picture) {
        w = b.SkinRect.Width();
        h = b.SkinRect.Height();
    }
    const int top = itemsRect_.Top + ih / 2 - h / 2;
    if (atLeft) {
        b.ObjectRect = TRect(itemsRect_.Left, top, itemsRect_.Left + w, top + h);
        itemsRect_.Left += w + 2;
    } else {
        b.ObjectRect = TRect(itemsRect_.Right - w, top, itemsRect_.Right, top + h);
        itemsRect_.Right -= w + 2;
    }
}

void TskSkinMainMenuBar::Layout() {
    // This restores the full item area before the buttons take their share, so repeated layouts do
    // not shrink it further.
    CalcItemsRect();
    hiddenItems_ = false;
    // Room for the arrow mark is held back whenever scrolling is on, even if all items turn out to
    // fit.
    const int limit = ScrollMenu ? itemsRect_.Right - kTrackMarkWidth : itemsRect_.Right;
    int x = itemsRect_.Left;
    for (int i = mdiButtonsCount_; i < ObjectCount(); ++i) {
        auto* item = static_cast<TskSkinMainMenuBarItem*>(Objects(i));
        const TSize size = item->ItemSize(measure_.Canvas());
        const int bottom = item->SkinSupport && item->Picture ? itemsRect_.Top + size.cy : itemsRect_.Bottom;
        const TRect r(x, itemsRect_.Top, x + size.cx, bottom);
        // Once one item does not fit, all later ones are hidden too, even narrow ones. With a
        // limit of 300, a start at 2 and items 120 wide, two end at 122 and 242, and the third
        // would reach 362.
        if (r.Right > limit || hiddenItems_) {
            // The state is saved only on the change from visible to hidden. A second layout would
            // otherwise save the false written below and the item would come back disabled.
            if (item->ItemVisible)
                item->OldEnabled = item->Enabled;
            hiddenItems_ = true;
            item->Enabled = item->ItemVisible = false;
            // An empty rectangle keeps a hidden item out of the hit test.
            item->ObjectRect = TRect();
            continue;
        }
        if (!item->ItemVisible) {
            item->ItemVisible = true;
            item->Enabled = item->OldEnabled;
        }
        item->ObjectRect = r;
        x = r.Right;
    }
}

// Valid only after a layout, because it is cut from the right end of what the buttons left of
// itemsRect_.
TRect TskSkinMainMenuBar::GetTrackMarkRect() const {
    return TRect(itemsRect_.Right - kTrackMarkWidth, itemsRect_.Top, itemsRect_.Right, itemsRect_.Bottom);
}

// --- pointer -------------------------------------------------------------------------------------

void TskSkinMainMenuBar::TestActive(int x, int y) {
    // The hit test reads ObjectRect, so the layout is brought up to date first.
    Layout();
    oldActiveObject_ = activeObject_;
    int hit = -1;
    for (int i = 0; i < ObjectCount(); ++i) {
        TskMenuBarObject* o = Objects(i);
        if (o->Enabled && o->Visible && StrictlyContains(o->ObjectRect, x, y)) {
            hit = i;
            break;
        }
    }
    const bool oldIsItem = dynamic_cast<TskSkinMainMenuBarItem*>(Objects(oldActiveObject_)) != nullptr;
    // With StickyItem the last item stays active while the pointer is over no object. Buttons do
    // not get this treatment.
    if (hit == -1 && oldIsItem && StickyItem)
        hit = oldActiveObject_;
    // While an object holds the mouse, moving onto another one does not activate that one; the
    // active index stays as it was.
    if (captureObject_ != -1 && hit != captureObject_ && hit != -1)
        hit = activeObject_;
    activeObject_ = hit >= ObjectCount() ? -1 : hit;
    if (activeObject_ != oldActiveObject_) {
        // The old object is left before the new one is entered. Disabled objects hear neither
        // call, and an index of -1 gives null here.
        if (TskMenuBarObject* old = Objects(oldActiveObject_); old && old->Enabled)
            old->MouseLeave();
        if (TskMenuBarObject* now = Objects(activeObject_); now && now->Enabled)
            now->MouseEnter();
    }
    if (hiddenItems_ && ScrollMenu) {
        const bool inMark = StrictlyContains(GetTrackMarkRect(), x, y);
        // Repaints only when the pointer crosses the mark's border, not on each move or tick.
        if (inMark != trackMarkHot_) {
            trackMarkHot_ = inMark;
            Invalidate();
        }
    }
}

// Polls the cursor, which also catches a pointer that left without a message. Outside the bar the
// timer stops itself, and the position -1, -1 hits no object, so the active one is released unless
// it is sticky.
void TskSkinMainMenuBar::HoverTick() {
    TPoint p = ScreenToClient(GetCursorPos());
    if (p.X < 0 || p.Y < 0 || p.X >= Width() || p.Y >= Height()) {
        hoverTimer_->SetEnabled(false);
        p = {-1, -1};
    }
    TestActive(p.X, p.Y);
}

void TskSkinMainMenuBar::WndProc(TMessage& m) {
    switch (m.Msg) {
        case kBarCommand:
            RunPostedCommand(m);
            return;
        case CM_MOUSEENTER:
            TskSkinControl::WndProc(m);
            hoverTimer_->SetEnabled(true);
            return;
        case CM_MOUSELEAVE:
            TskSkinControl::WndProc(m);
            hoverTimer_->SetEnabled(false);
            // The same outside position as in HoverTick, used here at once instead of at the next
            // tick.
            TestActive(-1, -1);
            return;
        case WM_SKINMENU_CLOSED:
            // The system menu of a child closed: its button comes up.
            for (int i = 0; i < mdiButtonsCount_ && i < ObjectCount(); ++i) {
                auto* b = static_cast<TskSkinMainMenuBarButton*>(Objects(i));
                if (b->Command == mbcSysMenu && b->Down) {
                    b->Down = false;
                    // A button that the pointer is still on keeps its hot look; the others lose it
                    // together with the pressed state.
                    if (i != activeObject_)
                        b->Active = b->MouseIn = false;
                    Invalidate();
                }
            }
            return;
        case WM_SIZE:
            TskSkinControl::WndProc(m);
            CalcItemsRect();
            return;
        case WM_MOVE:
        case WM_PARENT_BG_CHANGED:
            // What shows through has moved or changed.
            TskSkinControl::WndProc(m);
            // An aligned bar is not repainted for a plain move; a changed parent background
            // repaints it wherever it is aligned.
            if (BackgroundTransparent() && (m.Msg == WM_PARENT_BG_CHANGED || Align() == alNone))
                Invalidate();
            return;
        default:
            TskSkinControl::WndProc(m);
    }
}

void TskSkinMainMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseDown(button, shift, x, y);
    // The active object is worked out afresh from the click's own position, as the last hover test
    // may be out of date.
    TestActive(x, y);
    if (TskMenuBarObject* o = Objects(activeObject_)) {
        // The object is remembered so that MouseUp reaches it even if the button is released
        // elsewhere.
        captureObject_ = activeObject_;
        o->MouseDown(x, y, button);
        return;
    }
    // The arrow mark is no object of the list, so it is tested only after no object took the
    // click.
    if (button == mbLeft && hiddenItems_ && ScrollMenu && StrictlyContains(GetTrackMarkRect(), x, y))
        PopupHiddenItems();
}

void TskSkinMainMenuBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (TskMenuBarObject* o = Objects(captureObject_))
        o->MouseUp(x, y, button);
    captureObject_ = -1;
    TskSkinControl::MouseUp(button, shift, x, y);
}

void TskSkinMainMenuBar::MouseMove(TShiftState shift, int x, int y) {
    TskSkinControl::MouseMove(shift, x, y);
    // Restarts the polling if HoverTick had switched it off while the pointer was outside.
    hoverTimer_->SetEnabled(true);
    TestActive(x, y);
}

void TskSkinMainMenuBar::DblClick() {
    TskSkinControl::DblClick();
    if (TskMenuBarObject* o = Objects(activeObject_))
        o->DblClick();
}

// --- morph and animation -------------------------------------------------------------------

void TskSkinMainMenuBar::StartMorph() {
    morphTimer_->SetEnabled(true);
}

void TskSkinMainMenuBar::StartAnimation(int interval) {
    // The clamp to 1 comes before the conversion to unsigned, where a negative interval would turn
    // into a huge one.
    animateTimer_->SetInterval(static_cast<std::uint32_t>(std::max(1, interval)));
    animateTimer_->SetEnabled(true);
}

void TskSkinMainMenuBar::MorphTick() {
    bool stepped = false;
    for (const auto& o : objects_)
        if (o->EnableMorphing() && o->CanMorphing()) {
            o->DoMorph();
            stepped = true;
        }
    // The timer runs only while some object still changes. A tick that finds nothing to step ends
    // it, and StartMorph begins again.
    if (!stepped)
        morphTimer_->SetEnabled(false);
}

void TskSkinMainMenuBar::AnimateTick() {
    bool stepped = false;
    for (const auto& o : objects_) {
        auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get());
        if (!item || !item->CanAnimate())
            continue;
        // Active items run forward and the others run back towards frame 0, so an animation left
        // halfway rewinds from where it was.
        if (item->Active && item->CurrentFrame <= item->FrameCount)
            ++item->CurrentFrame;
        else if (!item->Active && item->CurrentFrame > 0)
            --item->CurrentFrame;
        else
            continue;
        stepped = true;
        // Only the item that changed is redrawn, not the whole bar.
        DrawObject(*item);
    }
    if (!stepped)
        animateTimer_->SetEnabled(false);
}

// --- items and the menu engine -------------------------------------------------------------------

TskSkinMainMenuBarItem* TskSkinMainMenuBar::DownItem() const {
    // Returns the first pressed item in bar order, or null if none is down. Window buttons are not
    // considered.
    for (const auto& o : objects_)
        if (auto* item = dynamic_cast<TskSkinMainMenuBarItem*>(o.get()); item && item->Down)
            return item;
    return nullptr;
}

void TskSkinMainMenuBar::LeaveOtherItems(const TskSkinMainMenuBarItem* item) {
    // Passing null makes every active item leave, as no item is then exempt.
    for (const auto& o : objects_)
        if (auto* other = dynamic_cast<TskSkinMainMenuBarItem*>(o.get());
            other && other != item && other->Active)
            other->MouseLeave();
}

void TskSkinMainMenuBar::ItemEntered(TskSkinMainMenuBarItem& item) {
    if (OnItemMouseEnter)
        OnItemMouseEnter(item.MenuItem);
    // The bar shows the entry's hint as its own, and sets it only when the text differs.
    if (item.MenuItem && Hint() != item.MenuItem->Hint())
        SetHint(item.MenuItem->Hint());
}

void TskSkinMainMenuBar::ItemLeft(TskSkinMainMenuBarItem& item) {
    if (OnItemMouseLeave)
        OnItemMouseLeave(item.MenuItem);
}

void TskSkinMainMenuBar::PostItemCommand(TMenuItem* menuItem) {
    // There is one pending item. If a second is posted before the first has run, it replaces it:
    // the first message runs the second item, and the second message finds null.
    if (pendingItem_)
        pendingItem_->RemoveFreeNotification(this);
    pendingItem_ = menuItem;
    if (menuItem)
        menuItem->FreeNotification(this);
    PostMessage(Handle(), kBarCommand, kRunItem, 0);
}

void TskSkinMainMenuBar::PostButtonCommand(int command, bool closeMenuFirst) {
    PostMessage(Handle(), kBarCommand, closeMenuFirst ? kCloseMenuThenButton : kRunButton, command);
}

void TskSkinMainMenuBar::RunPostedCommand(const TMessage& m) {
    if (m.WParam == kRunItem) {
        TMenuItem* item = pendingItem_;
        // Cleared before the click, so that a handler which posts another item does not have its
        // request wiped out afterwards.
        pendingItem_ = nullptr;
        if (item) {
            item->RemoveFreeNotification(this);
            item->Click();
        }
        return;
    }
    // An open menu is closed before the command runs. Both button values then end in ButtonCommand
    // with the command from LParam.
    if (m.WParam == kCloseMenuThenButton && skinFrame_) {
        if (skinFrame_->SkinMenu())
            skinFrame_->SkinMenu()->CloseMenu();
        skinFrame_->SkinMenuClose();
    }
    ButtonCommand(static_cast<int>(m.LParam));
}

void TskSkinMainMenuBar::ButtonCommand(int command) {
    TCustomForm* child = GetMaximizedChild();
    TskSkinFrame* childFrame = FindSkinFrame(child);
    // The message was posted earlier, so the maximized child may be gone by now and the command
    // lapses.
    if (!child)
        return;
    switch (command) {
        case mbcClose:
            child->Close();
            break;
        case mbcRestore:
            if (childFrame)
                childFrame->SetWindowState(wsNormal);
            break;
        case mbcMinimize:
            if (childFrame)
                childFrame->SetWindowState(wsMinimized);
            break;
        // Any other command opens the child's system menu, which needs the bar's frame, its menu
        // engine and the child's frame.
        default: {
            Repaint();
            if (!skinFrame_ || !skinFrame_->SkinMenu() || !childFrame)
                return;
            TRect r;
            for (int i = 0; i < mdiButtonsCount_ && i < ObjectCount(); ++i)
                if (static_cast<TskSkinMainMenuBarButton*>(Objects(i))->Command == mbcSysMenu)
                    r = Objects(i)->ObjectRect;
            // The button's rectangle is in bar coordinates, while the popup is given screen ones;
            // the size carries over unchanged.
            const TPoint p = ClientToScreen(r.TopLeft());
            const TRect screen(p.X, p.Y, p.X + r.Width(), p.Y + r.Height());
            skinFrame_->SkinMenuOpen();
            // A skin set aside for menus takes precedence over the frame's own.
            TskSkinData* skin =
                skinFrame_->MenusSkinData() ? skinFrame_->MenusSkinData() : skinFrame_->SkinData();
            skinFrame_->SkinMenu()->Popup(this, skin, 0, screen, childFrame->GetSystemMenu(), PopupToUp);
            break;
        }
    }
}

void TskSkinMainMenuBar::PopupHiddenItems() {
    if (!skinFrame_ || !skinFrame_->SkinMenu() || !mainMenu_)
        return;
    // The menu lists the hidden bar items themselves: counting bar items
    // into the main menu would shift the list past items the bar does not
    // show, and a merged bar's order (and its replaced groups) is its own.
    std::vector<TMenuItem*> hidden;
    // ItemVisible comes from the last Layout, so the list matches what the bar last left out. The
    // loop starts behind the window buttons, which makes the cast valid.
    for (int i = mdiButtonsCount_; i < ObjectCount(); ++i) {
        auto* item = static_cast<TskSkinMainMenuBarItem*>(Objects(i));
        if (!item->ItemVisible && item->MenuItem)
            hidden.push_back(item->MenuItem);
    }
    // Returns before SkinMenuOpen, so the frame is not told of a menu that never appears.
    if (hidden.empty())
        return;
    const TRect mark = GetTrackMarkRect();
    const TPoint p = ClientToScreen(mark.TopLeft());
    const TRect screen(p.X, p.Y, p.X + mark.Width(), p.Y + mark.Height());
    skinFrame_->SkinMenuOpen();
    skinFrame_->SkinMenu()->PopupList(nullptr, SkinData(), screen, hidden, false);
}

}  // namespace corvane
