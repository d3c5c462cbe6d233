#include "Skin/Frame/SkinCaptionObject.h"

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

TskSkinCaptionObject::TskSkinCaptionObject(TskSkinFrame& parent, const TskDataSkinObject* d)
    : TskActiveSkinObject(parent, d) {
    auto* c = dynamic_cast<const TskDataSkinCaption*>(d);
    if (!c)
        return;
    FontName = c->FontName;
    FontStyle = c->FontStyle;
    FontHeight = c->FontHeight;
    FontColor = static_cast<TColor>(c->FontColor);
    ActiveFontColor = static_cast<TColor>(c->ActiveFontColor);
    Alignment = static_cast<int>(c->Alignment);
    TextRect = c->TextRect;
    AnimateSkinRect = c->AnimateSkinRect;
    FrameCount = c->FrameCount;
    AnimateInterval = c->AnimateInterval;
    InActiveAnimation = c->InActiveAnimation;
}

bool TskSkinCaptionObject::HasActivationAnimation() const {
    return HasSkin() && SkinData->EnableSkinEffects && !AnimateSkinRect.IsEmpty();
}

void TskSkinCaptionObject::Draw(TCanvas& canvas, bool update) {
    if (!HasSkin())
        return;
    TskActiveSkinObject::Draw(canvas, update);
    const std::string text = Parent.Form().Caption();
    if (text.empty())
        return;
    TRect r = ObjectRect;
    if (!TextRect.IsEmpty()) {
        r = TextRect;
        r.Offset(ObjectRect.Left, ObjectRect.Top);
        r.Right = ObjectRect.Right - (SkinRect.Width() - TextRect.Right);
    }
    ApplyElementFont(canvas.Font(), FontName, FontHeight, FontStyle, Active ? ActiveFontColor : FontColor,
                     SkinData, Parent.DefCaptionFont());
    canvas.Brush().SetStyle(bsClear);
    const UINT align = Alignment == 0 ? DT_LEFT : Alignment == 1 ? DT_RIGHT : DT_CENTER;
    corvane::DrawText(canvas, text, r, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

}  // namespace corvane
