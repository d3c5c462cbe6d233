/*
 * Links a page to at most one page control and paints the page's background. Changes of tab
 * visibility, image or caption are passed on to that control, which keeps the list of pages and
 * the tab skin. Painting and resizing ask the control for its skin first, so a page without a
 * control paints nothing.
 */
#include "Skin/Tabs/SkinTabSheet.h"

#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/TabBackground.h"

namespace corvane {

TskSkinCustomTabSheet::TskSkinCustomTabSheet(TComponent* owner)
    : TCustomControl(owner), wallPaper_(std::make_unique<TBitmap>()) {
    SetAlign(alClient);
    SetVisible(false);
}

TskSkinCustomTabSheet::~TskSkinCustomTabSheet() {
    SetPageControl(nullptr);
}

void TskSkinCustomTabSheet::SetPageControl(TskSkinPageControl* control) {
    if (control == pageControl_)
        return;
    // The old control is called while pageControl_ still names it, the new one once pageControl_
    // has been changed, so during each call the page names the control it is leaving or joining.
    if (pageControl_)
        pageControl_->RemovePage(this);
    pageControl_ = control;
    if (control)
        control->InsertPage(this);
}

int TskSkinCustomTabSheet::PageIndex() const {
    if (!pageControl_)
        return -1;
    for (int i = 0; i < pageControl_->PageCount(); ++i)
        if (pageControl_->Pages(i) == this)
            return i;
    return -1;
}

void TskSkinCustomTabSheet::SetTabVisible(bool value) {
    if (value == tabVisible_)
        return;
    tabVisible_ = value;
    if (pageControl_) {
        // A page whose tab becomes visible is made active only when there is no active page;
        // hiding a tab leaves the choice of another page to PageTabChanged.
        if (value && !pageControl_->ActivePage())
            pageControl_->SetActivePage(this);
        pageControl_->PageTabChanged();
    }
}

void TskSkinCustomTabSheet::SetImageIndex(int value) {
    imageIndex_ = value;
    if (pageControl_)
        pageControl_->Invalidate();
}

void TskSkinCustomTabSheet::CMTextChanged(TMessage& m) {
    TCustomControl::CMTextChanged(m);
    if (pageControl_) {
        pageControl_->CheckScroller();
        pageControl_->Invalidate();
    }
}

void TskSkinCustomTabSheet::WndProc(TMessage& m) {
    if (m.Msg == kSkinnedQuery) {
        m.Result = kSkinnedAnswer;
        return;
    }
    TCustomControl::WndProc(m);
}

void TskSkinCustomTabSheet::WMEraseBkgnd(TMessage& m) {
    // A nonzero result reports the background as erased, because Paint lays it itself.
    m.Result = 1;
}

// Children that show the page's background through themselves are told
// when a stretched background changed under them.
void TskSkinCustomTabSheet::WMSize(TMessage& m) {
    TCustomControl::WMSize(m);
    Repaint();
    if (!pageControl_)
        return;
    // The parameters are fetched before TabSkin is read, here and in Paint; a null skin means
    // there is no tab element.
    pageControl_->FetchSkinParams();
    const TskTabSkin* s = pageControl_->TabSkin();
    if (!s || !s->StretchEffect)
        return;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->IsWindowed())
            Controls(i)->Perform(WM_PARENT_BG_CHANGED, 0, 0);
}

void TskSkinCustomTabSheet::Paint() {
    if (Width() <= 0 || Height() <= 0 || !pageControl_)
        return;
    TCanvas& c = Canvas();
    // A wallpaper wins over the skin and is tiled, whatever the skin's stretch setting.
    if (!wallPaper_->Image().Empty()) {
        const TPixelImage& w = wallPaper_->Image();
        LayBackground(c, w, Bounds(0, 0, w.Width(), w.Height()), Width(), Height(), false, 0);
        return;
    }
    pageControl_->FetchSkinParams();
    const TskTabSkin* s = pageControl_->TabSkin();
    const TskSkinData* data = pageControl_->SkinData();
    const TPixelImage* bg = s && s->BGPictureIndex >= 0 ? data->ActivePicture(s->BGPictureIndex) : nullptr;
    if (bg) {
        LayBackground(c, *bg, Bounds(0, 0, bg->Width(), bg->Height()), Width(), Height(), s->StretchEffect,
                      s->StretchType);
        return;
    }
    if (!s) {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(ClientRect());
        return;
    }
    // ClientRect counts from the element's corner, so SkinRect's corner is added to reach picture
    // coordinates: Left 3 in an element at 100 becomes 103.
    TRect part = s->ClientRect;
    part.Offset(s->SkinRect.Left, s->SkinRect.Top);
    // A stretched client part spans the whole page control; the page shows its share.
    if (s->StretchEffect)
        LayBackground(c, *s->Picture, part, pageControl_->Width(), pageControl_->Height(), true,
                      s->StretchType);
    else
        LayBackground(c, *s->Picture, part, Width(), Height(), false, 0);
}

}  // namespace corvane
