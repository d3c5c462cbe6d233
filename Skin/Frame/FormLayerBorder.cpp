#include "Skin/Frame/FormLayerBorder.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerWindow.h"

namespace corvane {

namespace {

// The picture with the mask's brightness as its alpha; no mask: opaque.
TPixelImage WithAlpha(const TPixelImage* picture, const TPixelImage* mask) {
    if (!picture || picture->Empty())
        return {};
    TPixelImage out(picture->Width(), picture->Height(), 32);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            std::uint32_t a = 255;
            if (mask && x < mask->Width() && y < mask->Height()) {
                const std::uint32_t m = mask->Pixel(x, y);
                a = ((m & 0xFF) + ((m >> 8) & 0xFF) + ((m >> 16) & 0xFF)) / 3;
            }
            out.SetPixel(x, y, (picture->Pixel(x, y) & 0xFFFFFF) | (a << 24));
        }
    return out;
}

}  // namespace

TskFormLayerBorder::TskFormLayerBorder(TComponent* owner, TCustomForm& form)
    : TComponent(owner), form_(form) {}

TskFormLayerBorder::~TskFormLayerBorder() = default;

bool TskFormLayerBorder::SetSkinData(TskSkinData* skin) {
    layerFrame_ = nullptr;
    layerImage_ = inActiveLayerImage_ = {};
    if (!skin || skin->Empty() || skin->LayerFrame().PictureIndex == -1)
        return false;
    const TskDataSkinLayerFrame& f = skin->LayerFrame();
    layerImage_ = WithAlpha(skin->ActivePicture(f.PictureIndex), skin->ActivePicture(f.MaskPictureIndex));
    if (layerImage_.Empty())
        return false;
    if (f.InActivePictureIndex != -1)
        inActiveLayerImage_ = WithAlpha(skin->ActivePicture(f.InActivePictureIndex),
                                        skin->ActivePicture(f.InActiveMaskPictureIndex));
    layerFrame_ = &f;
    alphaValue_ = f.AlphaBlendValue;
    inActiveAlphaValue_ = f.InActiveAlphaBlendValue;
    return true;
}

const TPixelImage& TskFormLayerBorder::Source() const {
    return !active_ && !inActiveLayerImage_.Empty() ? inActiveLayerImage_ : layerImage_;
}

TRect TskFormLayerBorder::BorderBounds() const {
    if (!layerFrame_)
        return {};
    return LayerBorderBounds(*layerFrame_, {layerImage_.Width(), layerImage_.Height()}, form_.BoundsRect());
}

void TskFormLayerBorder::Show() {
    // Without composition the strips would show black where they are clear.
    if (!layerFrame_ || !IsLayeredWindowsAvailable())
        return;
    showing_ = true;
    for (int side = 0; side < 4; ++side)
        windows_[static_cast<std::size_t>(side)] =
            std::make_unique<TskFormLayerWindow>(nullptr, static_cast<TskFormLayerWindow::TSide>(side));
    UpdateBorder();
}

void TskFormLayerBorder::Hide() {
    showing_ = false;
    strips_ = {};
    for (auto& w : windows_)
        w.reset();
}

void TskFormLayerBorder::UpdateBorder() {
    if (!showing_)
        return;
    const TRect b = BorderBounds();
    strips_ = TskLayerStrips::Build(Source(), *layerFrame_, b.Width(), b.Height());
    ApplyAlpha();
    Place();
}

void TskFormLayerBorder::PlaceAtForm() {
    if (showing_)
        Place();
}

void TskFormLayerBorder::Place() {
    const TRect b = BorderBounds();
    const int th = strips_.Top.Height();
    const TRect places[] = {
        Bounds(b.Left, b.Top + th, strips_.Left.Width(), strips_.Left.Height()),
        Bounds(b.Left, b.Top, strips_.Top.Width(), th),
        Bounds(b.Right - strips_.Right.Width(), b.Top + th, strips_.Right.Width(), strips_.Right.Height()),
        Bounds(b.Left, b.Bottom - strips_.Bottom.Height(), strips_.Bottom.Width(), strips_.Bottom.Height()),
    };
    for (int side = 0; side < 4; ++side) {
        TskFormLayerWindow& w = *windows_[static_cast<std::size_t>(side)];
        const TRect& r = places[side];
        w.SetBounds(r.Left, r.Top, r.Width(), r.Height());
        // An empty strip (a short form has no sides) is hidden, not shown at no size.
        w.SetVisible(!r.IsEmpty());
    }
}

void TskFormLayerBorder::ApplyAlpha() {
    if (!showing_)
        return;
    const TPixelImage* images[] = {&strips_.Left, &strips_.Top, &strips_.Right, &strips_.Bottom};
    for (int side = 0; side < 4; ++side)
        if (!images[side]->Empty())
            windows_[static_cast<std::size_t>(side)]->SetLayeredImage(
                *images[side], static_cast<std::uint8_t>(CurrentAlpha()));
}

void TskFormLayerBorder::SetAlpha(int alpha, bool redraw) {
    if (!layerFrame_)
        return;
    alphaValue_ = ScaleLayerAlpha(layerFrame_->AlphaBlendValue, alpha);
    inActiveAlphaValue_ = ScaleLayerAlpha(layerFrame_->InActiveAlphaBlendValue, alpha);
    if (redraw)
        ApplyAlpha();
}

void TskFormLayerBorder::SetActive(bool active, bool redraw) {
    active_ = active;
    if (redraw)
        UpdateBorder();
}

}  // namespace corvane
