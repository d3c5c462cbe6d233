// Placing the caption objects and shaping the window (TskSkinFrame).
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Frame/SkinAnimateObject.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"

namespace corvane {

namespace {

int CommandOf(const TskActiveSkinObject& o) {
    if (auto* s = dynamic_cast<const TskSkinStdButtonObject*>(&o))
        return s->Command;
    if (auto* a = dynamic_cast<const TskSkinAnimateObject*>(&o))
        return a->Command;
    return -1;
}

// The floating buttons in placing order: close, maximise, minimise, roll up,
// tray, then the custom ones in list order.
std::vector<TskActiveSkinObject*> FloatingButtons(
    const std::vector<std::unique_ptr<TskActiveSkinObject>>& objects, bool plain) {
    std::vector<TskActiveSkinObject*> out;
    const int order[] = {0, 1, 2, 5, 6, 4};
    for (int command : order) {
        if (plain && command == 4)
            break;
        for (const auto& o : objects)
            if (o->SkinRectInAPicture && o->Visible && CommandOf(*o) == command)
                out.push_back(o.get());
    }
    return out;
}

TskActiveSkinObject* SysMenuButton(const std::vector<std::unique_ptr<TskActiveSkinObject>>& objects) {
    for (const auto& o : objects)
        if (o->SkinRectInAPicture && o->Visible && CommandOf(*o) == 3)
            return o.get();
    return nullptr;
}

TskActiveSkinObject* CaptionObject(const std::vector<std::unique_ptr<TskActiveSkinObject>>& objects) {
    for (const auto& o : objects)
        if (dynamic_cast<TskSkinCaptionObject*>(o.get()))
            return o.get();
    return nullptr;
}

}  // namespace

void TskSkinFrame::LayoutObjects() {
    // The full layered frame places the objects in its top strip itself.
    if (!skinData_ || skinData_->Empty() || LayeredFullBorder())
        return;
    for (auto& o : skinObjects_)
        if (!o->SkinRectInAPicture)
            o->ObjectRect = MapSkinRect(o->SkinRect);
    PlaceFloatingObjects();
}

void TskSkinFrame::PlaceFloatingObjects() {
    const bool inButtonsRect = !geometry_.NewButtonsRect.IsEmpty();
    const TRect area = inButtonsRect ? geometry_.NewButtonsRect : geometry_.NewCaptionRect;
    if (area.IsEmpty())
        return;
    const bool inCaption = !inButtonsRect;
    const TRect& caption = geometry_.NewCaptionRect;
    const int offset = geometry_.ButtonsOffset;
    TskActiveSkinObject* captionObject = CaptionObject(skinObjects_);
    TskActiveSkinObject* sysMenu = SysMenuButton(skinObjects_);
    auto sizeOf = [this](const TskActiveSkinObject& o) {
        if (CommandOf(o) == 3 && ShowIcon)
            return GetSmallIconSize();
        return TSize{o.SkinRect.Width(), o.SkinRect.Height()};
    };
    const int y = area.Top;
    if (!geometry_.ButtonsInLeft) {
        int x = area.Right;
        for (TskActiveSkinObject* o : FloatingButtons(skinObjects_, false)) {
            const TSize s = sizeOf(*o);
            o->ObjectRect = Rect(x - s.cx, y, x, y + s.cy);
            x -= s.cx + offset;
        }
        if (inCaption && captionObject)
            captionObject->ObjectRect.Right = x + offset;
        if (sysMenu) {
            const TSize s = sizeOf(*sysMenu);
            const int top = caption.Top + caption.Height() / 2 - s.cy / 2;
            sysMenu->ObjectRect = Rect(caption.Left, top, caption.Left + s.cx, top + s.cy);
            if (captionObject)
                captionObject->ObjectRect.Left = sysMenu->ObjectRect.Right;
        }
        return;
    }
    int x = area.Left;
    std::vector<TskActiveSkinObject*> buttons = FloatingButtons(skinObjects_, false);
    if (inCaption && sysMenu)
        buttons.push_back(sysMenu);
    for (TskActiveSkinObject* o : buttons) {
        const TSize s = sizeOf(*o);
        o->ObjectRect = Rect(x, y, x + s.cx, y + s.cy);
        x += s.cx + offset;
    }
    if (inCaption && captionObject)
        captionObject->ObjectRect.Left = x + offset;
}

void TskSkinFrame::LayoutPlainCaption() {
    const int h = GetDefCaptionHeight();
    const int s = GetDefButtonSize();
    plainCaptionRect_ = Rect(3, 3, frameWidth_ - 3, 3 + h);
    int x = frameWidth_ - 3;
    for (TskActiveSkinObject* o : FloatingButtons(skinObjects_, true)) {
        o->ObjectRect = Rect(x - s, 4, x, 4 + s);
        x -= s;
    }
    plainCaptionRect_.Right = x;
    if (TskActiveSkinObject* sysMenu = SysMenuButton(skinObjects_)) {
        const TSize icon = ShowIcon ? GetSmallIconSize() : TSize{s, s};
        x = plainCaptionRect_.Left;
        sysMenu->ObjectRect = Rect(x, 4, x + icon.cx, 4 + icon.cy);
        plainCaptionRect_.Left = x + icon.cx;
    }
}

// --- the window region ---------------------------------------------------------------------

namespace {

void SetRegion(TCustomForm& form, const skin::TskRegion& region) {
    SetWindowRgn(form.Handle(), CreateWindowRegion(region), true);
}

}  // namespace

void TskSkinFrame::SetPlainRegion() {
    if (!skinnable_) {
        SetWindowRgn(form_.Handle(), nullptr, true);
        regionSet_ = false;
        return;
    }
    maskStrips_ = {};
    SetRegion(form_, skin::TskRegion::FromRect(Rect(0, 0, frameWidth_, frameHeight_)));
    regionSet_ = true;
}

void TskSkinFrame::SetSkinRegion() {
    const TPixelImage& mask = skinData_->Mask();
    if (form_.BorderStyle() == bsNone) {
        SetWindowRgn(form_.Handle(), nullptr, true);
        regionSet_ = false;
        return;
    }
    if (mask.Empty() || LayeredFullBorder()) {
        SetRegion(form_, skin::TskRegion::FromRect(Rect(0, 0, frameWidth_, frameHeight_)));
        regionSet_ = true;
        return;
    }
    const TskFormInfo& info = skinData_->FormInfo();
    skin::TSkinGeometry g;
    g.LTPt = info.LeftTopPoint;
    g.RTPt = info.RightTopPoint;
    g.LBPt = info.LeftBottomPoint;
    g.RBPt = info.RightBottomPoint;
    g.ClRect = info.MaskRectArea;
    g.NewLTPt = geometry_.NewLTPoint;
    g.NewRTPt = geometry_.NewRTPoint;
    g.NewLBPt = geometry_.NewLBPoint;
    g.NewRBPt = geometry_.NewRBPoint;
    g.NewClRect = geometry_.NewMaskRectArea;
    maskStrips_ = {};
    skin::CreateSkinBorderMasks(g, mask, maskStrips_.Top, maskStrips_.Left, maskStrips_.Right,
                                maskStrips_.Bottom, frameWidth_, frameHeight_);
    const TRect& area = geometry_.NewMaskRectArea;
    skin::TskRegion region = skin::TskRegion::FromRect(area);
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Top, 0, 0)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Bottom, 0, area.Bottom)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Left, 0, area.Top)));
    region.Union(skin::TskRegion(skin::MaskRuns(maskStrips_.Right, area.Right, area.Top)));
    SetRegion(form_, region);
    regionSet_ = true;
}

void TskSkinFrame::UpdateRegion(bool relayout) {
    if (!skinData_ || skinData_->Empty())
        return;
    if (skinnable_) {
        CalcFrameGeometry();
        if (relayout)
            LayoutObjects();
        SetSkinRegion();
    } else {
        SetPlainRegion();
    }
    if (skinUsed_ && skinData_->FormInfo().StretchEffect) {
        form_.Repaint();
        for (int i = 0; i < form_.ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(form_.Controls(i)))
                SendMessage(child->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
    }
}

}  // namespace corvane
