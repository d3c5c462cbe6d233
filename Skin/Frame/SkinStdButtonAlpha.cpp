// A caption button on the layered border's top strip (TskSkinStdButtonObject):
// its state images carry per-pixel alpha from the skin's masks, so round
// buttons keep the strip's soft background around them.
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/StripPixels.h"

namespace corvane {

// The table is read by position: sources[i] fills alphaImages_[i], so its rows must stand in the
// order of TAlphaImage. A new state needs its enumerator and its row at the same place, or a
// button would show the image of another state.
void TskSkinStdButtonObject::PrepareAlphaImages() {
    struct Source {
        const TRect& Rect;
        int Mask;
    };
    const Source sources[aiCount] = {
        {SkinRect, AlphaMaskPictureIndex},
        {ActiveSkinRect, AlphaMaskActivePictureIndex},
        {DownSkinRect, AlphaMaskActivePictureIndex},
        {RestoreRect, AlphaMaskPictureIndex},
        {RestoreActiveRect, AlphaMaskActivePictureIndex},
        {RestoreDownRect, AlphaMaskActivePictureIndex},
        {InActiveSkinRect, AlphaMaskInActivePictureIndex},
        {RestoreInActiveRect, AlphaMaskInActivePictureIndex},
    };
    for (int i = 0; i < aiCount; ++i) {
        TPixelImage& image = alphaImages_[static_cast<std::size_t>(i)];
        // Emptied before the checks below, so that a state without a rectangle drops the image of
        // an earlier call. AlphaImageNow takes an empty restore image as the sign to fall back to
        // the plain one.
        image = {};
        const Source& s = sources[i];
        if (s.Rect.IsEmpty() || !ActivePicture || !SkinData)
            continue;
        // An index of -1 stands for no mask, and WithMaskAlpha then makes the whole image opaque.
        const TPixelImage* mask = s.Mask == -1 ? nullptr : SkinData->ActivePicture(s.Mask);
        image = WithMaskAlpha(*ActivePicture, s.Rect, mask);
    }
}

// The first state that fits wins: inactive form, pressed, hot, then normal. In restore state each
// choice prefers its restore image.
const TPixelImage& TskSkinStdButtonObject::AlphaImageNow() const {
    const bool restore = Enabled && InRestoreState(true);
    auto pick = [&](TAlphaImage plain, TAlphaImage restored) -> const TPixelImage& {
        const TPixelImage& r = alphaImages_[restored];
        return restore && !r.Empty() ? r : alphaImages_[plain];
    };
    if (!Parent.GetFormActive() && !InActiveSkinRect.IsEmpty())
        return pick(aiInActive, aiRestoreInActive);
    if (Down && MouseIn && !DownSkinRect.IsEmpty())
        return pick(aiDown, aiRestoreDown);
    if (MouseIn && !ActiveSkinRect.IsEmpty())
        return pick(aiActive, aiRestoreActive);
    return pick(aiNormal, aiRestoreNormal);
}

// False leaves the strip untouched. True is returned even when the chosen image is empty and
// nothing was blended.
bool TskSkinStdButtonObject::DrawAlpha(TPixelImage& strip) {
    // The form's icon is drawn as on the frame.
    if (!HasDescription || IconCase())
        return false;
    const TPixelImage& image = AlphaImageNow();
    if (!image.Empty())
        BlendOnStrip(strip, ObjectRect.Left, ObjectRect.Top,
                     ScaledPixels(image, ObjectRect.Width(), ObjectRect.Height()));
    return true;
}

}  // namespace corvane
