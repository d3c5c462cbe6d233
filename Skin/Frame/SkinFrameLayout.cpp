// Placing the caption objects and shaping the window (TskSkinFrame).
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Frame/FrameLayerLink.h"
#include "Skin/Frame/FrameObjectLayout.h"
#include "Skin/Frame/FrameObjects.h"
#include "Skin/Frame/FrameRegion.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"

namespace corvane {

namespace {

// Gives -1 for objects that are neither standard buttons nor animated ones, such as the caption.
int CommandOf(const TskActiveSkinObject& o) {
    if (auto* s = dynamic_cast<const TskSkinStdButtonObject*>(&o))
        return s->Command;
    if (auto* a = dynamic_cast<const TskSkinAnimateObject*>(&o))
        return a->Command;
    return -1;
}

// Makes one entry per object in list order, hidden ones included, so an index computed from the
// result can be used directly on objects_->List(). Dropping entries here would shift those
// indices.
std::vector<TskLayoutObject> LayoutObjectsOf(
    const std::vector<std::unique_ptr<TskActiveSkinObject>>& objects) {
    std::vector<TskLayoutObject> out;
    out.reserve(objects.size());
    for (const auto& o : objects)
        out.push_back({CommandOf(*o), o->SkinRectInAPicture && o->Visible});
    return out;
}

TskActiveSkinObject* CaptionObject(const std::vector<std::unique_ptr<TskActiveSkinObject>>& objects) {
    for (const auto& o : objects)
        if (dynamic_cast<TskSkinCaptionObject*>(o.get()))
            return o.get();
    return nullptr;
}

}  // namespace

// Objects fixed to the skin picture are mapped first. PlaceFloatingObjects then overrides single
// edges of the caption's rectangle, so running it earlier would let the mapping undo that
// trimming.
void TskSkinFrame::LayoutObjects() {
    // The full layered frame places the objects in its top strip itself.
    if (!skinData_ || skinData_->Empty() || LayeredFullBorder())
        return;
    for (auto& o : objects_->List())
        if (!o->SkinRectInAPicture)
            o->ObjectRect = MapSkinRect(o->SkinRect);
    PlaceFloatingObjects();
}

// Reads geometry_, so CalcFrameGeometry must have run for the current size; UpdateRegion does that
// before it calls LayoutObjects. When the layout yields nothing, the objects keep the rectangles
// they had.
void TskSkinFrame::PlaceFloatingObjects() {
    const std::vector<TskLayoutObject> placing = LayoutObjectsOf(objects_->List());
    const std::vector<std::size_t> order = FloatingButtonOrder(placing, false);
    const std::optional<std::size_t> sysMenu = FloatingSysMenuButton(placing);
    // The system-menu button shows the form's icon when asked to.
    auto sizeOf = [this](const TskActiveSkinObject& o) {
        if (CommandOf(o) == TskSkinStdButtonObject::cmSysMenu && ShowIcon)
            return GetSmallIconSize();
        return TSize{o.SkinRect.Width(), o.SkinRect.Height()};
    };
    TskCaptionButtonsInput in;
    in.ButtonsRect = geometry_.NewButtonsRect;
    in.CaptionRect = geometry_.NewCaptionRect;
    in.ButtonsOffset = geometry_.ButtonsOffset;
    in.ButtonsInLeft = geometry_.ButtonsInLeft;
    // Sizes go in by layout order, not list order, and the results come back the same way. With
    // order {3, 1}, Buttons[0] is the rectangle of object 3 and Buttons[1] that of object 1.
    for (std::size_t i : order)
        in.Buttons.push_back(sizeOf(*objects_->List()[i]));
    if (sysMenu)
        in.SysMenu = sizeOf(*objects_->List()[*sysMenu]);
    const std::optional<TskCaptionButtonsLayout> out = LayOutCaptionButtons(in);
    if (!out)
        return;
    for (std::size_t k = 0; k < order.size(); ++k)
        objects_->List()[order[k]]->ObjectRect = out->Buttons[k];
    if (sysMenu && out->SysMenu)
        objects_->List()[*sysMenu]->ObjectRect = *out->SysMenu;
    // The caption gives way to the buttons: an edge the layout reports replaces the mapped one,
    // and an edge without a value stays.
    if (TskActiveSkinObject* caption = CaptionObject(objects_->List())) {
        if (out->CaptionLeft)
            caption->ObjectRect.Left = *out->CaptionLeft;
        if (out->CaptionRight)
            caption->ObjectRect.Right = *out->CaptionRight;
    }
}

// Counterpart of PlaceFloatingObjects that needs no skin geometry: it works from the default
// caption height and a square default button size. The caption area goes to plainCaptionRect_
// instead of into a caption object.
void TskSkinFrame::LayoutPlainCaption() {
    const int s = GetDefButtonSize();
    const std::vector<TskLayoutObject> placing = LayoutObjectsOf(objects_->List());
    const std::vector<std::size_t> order = FloatingButtonOrder(placing, true);
    const std::optional<std::size_t> sysMenu = FloatingSysMenuButton(placing);
    std::optional<TSize> sysMenuSize;
    if (sysMenu)
        sysMenuSize = ShowIcon ? GetSmallIconSize() : TSize{s, s};
    const TskPlainCaptionLayout out =
        LayOutPlainCaption(frameWidth_, GetDefCaptionHeight(), s, order.size(), sysMenuSize);
    for (std::size_t k = 0; k < order.size(); ++k)
        objects_->List()[order[k]]->ObjectRect = out.Buttons[k];
    if (sysMenu && out.SysMenu)
        objects_->List()[*sysMenu]->ObjectRect = *out.SysMenu;
    plainCaptionRect_ = out.Caption;
}

// --- the window region ---------------------------------------------------------------------

void TskSkinFrame::FrameSized() {
    // Cleared before the early returns, so that a size change ends the pending nudge even for a
    // frame that is not skinned.
    nudgeSizePending_ = false;
    if (!skinnable_)
        return;
    if (!skinUsed_) {
        region_->SetPlain();
        // A skinned frame smaller than its minimum width or height keeps its previous region and
        // layout.
        RedrawFrame();
    } else if (GetMinWidth() <= frameWidth_ && GetMinHeight() <= frameHeight_) {
        // Rebuilt on every size change, not only inside a sizing loop.
        if (IsLayeredBorderUsed())
            layer_->Sized();
        UpdateRegion(true);
    }
    if (!logo_.Image().Empty())
        form_.Repaint();
}

// The order matters: geometry first, then the objects placed from it, then the region. Without
// relayout the object rectangles stay as they are, though the geometry is still recalculated.
void TskSkinFrame::UpdateRegion(bool relayout) {
    if (!skinData_ || skinData_->Empty())
        return;
    if (skinnable_) {
        CalcFrameGeometry();
        if (relayout)
            LayoutObjects();
        region_->SetSkin();
    } else {
        region_->SetPlain();
    }
    // A stretched background changes with the form's size, so the form repaints and its direct
    // child windows are told that what lies behind them has changed. Controls without a window of
    // their own are skipped, as they have no handle to send to.
    if (skinUsed_ && skinData_->FormInfo().StretchEffect) {
        form_.Repaint();
        for (int i = 0; i < form_.ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(form_.Controls(i)))
                SendMessage(child->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
    }
}

int TskSkinFrame::RegionBuilds() const {
    return region_->Builds();
}

}  // namespace corvane
