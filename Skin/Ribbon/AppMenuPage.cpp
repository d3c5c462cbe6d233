/*
 * Places and paints a page of the application menu. Once it has a parent and a menu, the page
 * takes its position from the menu's page area, whatever bounds are asked for. Its background
 * comes from the menu's skin, with the plain window colour when there is none.
 */
#include "Skin/Ribbon/AppMenuPage.h"

#include <algorithm>

#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Ribbon/RibbonPictures.h"
#include "Skin/Ribbon/SkinAppMenu.h"

namespace corvane {
namespace {

// Least width and height of a placed page, kept even when the menu's page area is smaller.
constexpr int kMinPageSide = 100;
// A page reaches this far below its own item in the list.
constexpr int kBelowItem = 20;

}  // namespace

TskAppMenuPage::TskAppMenuPage(TComponent* owner) : TskScrollPage(owner, skUpright) {
    SetCanScroll(false);
}

TskAppMenuPage::~TskAppMenuPage() {
    // The menu must hear of this, or it could go on using a page that no longer exists.
    if (menu_)
        menu_->PageGone(this);
}

void TskAppMenuPage::Notification(TComponent* component, TOperation operation) {
    TskScrollPage::Notification(component, operation);
    // Drops the pointer when its control goes away, so the focus is not sent to a destroyed
    // control.
    if (operation == opRemove && component == FirstActiveControl)
        FirstActiveControl = nullptr;
}

void TskAppMenuPage::SetDefaultWidth(int value) {
    if (value == defaultWidth_)
        return;
    defaultWidth_ = value;
    SetWidth(value);
}

void TskAppMenuPage::SetBounds(int left, int top, int width, int height) {
    if (!Parent() || !menu_) {
        TskScrollPage::SetBounds(left, top, width, height);
        return;
    }
    const TRect r = menu_->GetPageRect();
    // The default width holds unless it is 0, exceeds the area, or a width beyond the area is
    // requested. In an area 400 wide with a default of 250, a request for 300 gives 250 and one
    // for 450 gives 400.
    int w = defaultWidth_;
    if (width > r.Width() || defaultWidth_ == 0 || defaultWidth_ > r.Width())
        w = r.Width();
    int h = r.Height();
    const int item = menu_->ItemIndexOfPage(this);
    if (item >= 0) {
        // The item rectangles must be current before the bottom is read.
        menu_->LayoutItems();
        const int bottom = menu_->Items().Items(item)->ItemRect.Bottom;
        if (bottom + kBelowItem > r.Bottom)
            h = bottom + kBelowItem - r.Top;
    }
    TskScrollPage::SetBounds(r.Left, r.Top, std::max(w, kMinPageSide), std::max(h, kMinPageSide));
}

const TskSkinData* TskAppMenuPage::ArrowSkin() const {
    return menu_ && menu_->SkinDescription() ? menu_->SkinData() : nullptr;
}

void TskAppMenuPage::WMSize(TMessage& m) {
    TskScrollPage::WMSize(m);
    Invalidate();
}

void TskAppMenuPage::WMEraseBkgnd(TMessage& m) {
    // Reports the background as erased, so the system does not paint its own over it.
    m.Result = 1;
    if (!m.WParam)
        return;
    TCanvas canvas;
    canvas.SetHandle(reinterpret_cast<HDC>(m.WParam));
    const TRect area = ClientRect();
    const TskDataSkinAppMenu* d = nullptr;
    TPixelImage source;
    if (menu_) {
        menu_->GetPageRect();  // looks the skin element up afresh
        d = menu_->SkinDescription();
        if (d && menu_->SkinPicture())
            source = PageBackgroundSource(*menu_->SkinData(), -1, menu_->SkinPicture(), d->SkinRect,
                                          d->ClientRect);
    }
    if (!d ||
        !DrawBackgroundPicture(canvas, area, source, d->StretchEffect, static_cast<int>(d->StretchType))) {
        canvas.Brush().SetColor(clWindow);
        canvas.FillRect(area);
    }
    // The device context came with the message and is not the canvas's own, so it is detached
    // before the canvas is destroyed.
    canvas.SetHandle(nullptr);
}

}  // namespace corvane
