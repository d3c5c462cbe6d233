/*
 * Keeps a ribbon page fitted to the ribbon's page area and paints its background. With a parent
 * and a ribbon, bounds asked for are replaced by the ribbon's page rectangle. The skin element is
 * looked up through the ribbon, and the button face colour stands in when no picture can be drawn.
 */
#include "Skin/Ribbon/RibbonPage.h"

#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Ribbon/RibbonPictures.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {

TskRibbonPage::TskRibbonPage(TComponent* owner) : TskScrollPage(owner, skSideways) {
    SetAnchors(akLeft | akTop | akRight | akBottom);
}

TskRibbonPage::~TskRibbonPage() {
    // The ribbon is told so that it does not keep a pointer to a destroyed page.
    if (ribbon_)
        ribbon_->PageGone(this);
}

void TskRibbonPage::SetCaption(const std::string& value) {
    caption_ = value;
    // The ribbon is repainted, not the page, as the caption shows on the ribbon.
    if (ribbon_)
        ribbon_->Repaint();
}

void TskRibbonPage::SetBounds(int left, int top, int width, int height) {
    if (Parent() && ribbon_) {
        const TRect r = ribbon_->GetPageRect();
        TskScrollPage::SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return;
    }
    TskScrollPage::SetBounds(left, top, width, height);
}

const TskSkinData* TskRibbonPage::ArrowSkin() const {
    // Null when the ribbon has no skin element, even if skin data is loaded.
    return ribbon_ && ribbon_->SkinDescription() ? ribbon_->SkinData() : nullptr;
}

void TskRibbonPage::WndProc(TMessage& m) {
    TskScrollPage::WndProc(m);
    // Tells the ribbon that the pointer is now over a child, after the base class has handled the
    // message.
    if (m.Msg == CM_MOUSEENTER && ribbon_)
        ribbon_->PointerOnChild();
}

void TskRibbonPage::Stepped() {
    // A stretched background does not move with the children.
    if (ribbon_ && ribbon_->SkinDescription() && ribbon_->SkinDescription()->StretchEffect)
        Invalidate();
}

void TskRibbonPage::WMSize(TMessage& m) {
    TskScrollPage::WMSize(m);
    // The background is fitted to the whole client area, so a new size makes all of it out of
    // date, not only the uncovered part.
    Invalidate();
}

void TskRibbonPage::WMEraseBkgnd(TMessage& m) {
    m.Result = 1;
    if (!m.WParam || !ribbon_ || Width() <= 0 || Height() <= 0)
        return;
    TCanvas canvas;
    canvas.SetHandle(reinterpret_cast<HDC>(m.WParam));
    const TRect area = ClientRect();
    ribbon_->GetPageRect();  // looks the skin element up afresh
    // Read only after GetPageRect, which may change the element it returns.
    const TskDataSkinTabControl* d = ribbon_->SkinDescription();
    TPixelImage source;
    if (d && ribbon_->SkinData())
        source = PageBackgroundSource(*ribbon_->SkinData(), d->BGPictureIndex,
                                      ribbon_->SkinData()->ActivePicture(d->PictureIndex), d->SkinRect,
                                      d->ClientRect);
    // The plain fill covers both a missing skin element and a picture that could not be drawn.
    if (!d ||
        !DrawBackgroundPicture(canvas, area, source, d->StretchEffect, static_cast<int>(d->StretchType))) {
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(area);
    }
    // Detached here because the device context belongs to the message's sender.
    canvas.SetHandle(nullptr);
}

}  // namespace corvane
