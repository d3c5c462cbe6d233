/*
 * Stores the picture it is handed and asks for a repaint; the paint box filling the form then
 * draws whichever picture is stored by that time.
 */
#include "Client/ClientUI/AV/AVZoomView.h"

#include <utility>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Platform/Gui/Image.h"

using namespace corvane;

TAVZoomView::TAVZoomView(TComponent* owner) : TForm(owner) {
    SetCaption("视频");
    SetClientSize(640, 480);
    auto* box = new TPaintBox(this);
    box->SetParent(this);
    box->SetAlign(alClient);
    box->OnPaint = [this, box](TObject*) {
        TAVEngine2::PaintPicture(box->Canvas(), TRect{0, 0, box->Width(), box->Height()}, picture_.get());
    };
}

void TAVZoomView::SetPicture(std::shared_ptr<const media::TAVPicture> picture) {
    picture_ = std::move(picture);
    // The first 320 by 240 picture makes a 640 by 480 window; later ones, whatever their size,
    // leave the window as it is.
    if (picture_ && !sized_ && picture_->Width > 0 && picture_->Height > 0) {
        sized_ = true;
        SetClientSize(picture_->Width * ScaleFactor, picture_->Height * ScaleFactor);
    }
    Invalidate();
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
}
