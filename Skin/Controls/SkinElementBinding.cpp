/*
 * Resolves a skin element by name to an index and then to a pointer, reads the framed description
 * behind it, and paints a control through one off-screen bitmap. The index from FindSkinElement
 * can go straight into SkinElementAt, which answers null for a missing skin and for an index below
 * 0 or past the end of the list.
 */
#include "Skin/Controls/SkinElementBinding.h"

namespace corvane {

int FindSkinElement(const TskSkinData* skin, const std::string& name) {
    if (!skin || skin->Empty())
        return -1;
    return skin->IndexOfControl(name);
}

const TskDataSkinControl* SkinElementAt(const TskSkinData* skin, int index) {
    if (index < 0 || !skin || index >= static_cast<int>(skin->CtrlList().size()))
        return nullptr;
    return skin->CtrlList()[static_cast<std::size_t>(index)].get();
}

const TskDataSkinCustomControl* ReadFramedElement(const TskDataSkinControl* element, const TskSkinData& skin,
                                                  TskElementGeometry& geometry, const TPixelImage*& picture,
                                                  TskElementKind& kind) {
    const auto* framed = dynamic_cast<const TskDataSkinCustomControl*>(element);
    // A null element fails the cast too, so an unbound control also ends up plain; geometry then
    // keeps what the caller had in it.
    if (!framed) {
        kind = ekPlain;
        picture = nullptr;
        return nullptr;
    }
    geometry = ReadElementGeometry(*framed);
    picture = skin.ActivePicture(framed->PictureIndex);
    kind = ElementKindOf(geometry);
    return framed;
}

void SetDefaultElementFont(TFont& font) {
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetStyle(0);
}

void PaintThroughBitmap(TCanvas& canvas, int width, int height, bool isSkinned,
                        const std::function<void(TBitmap&)>& skinned,
                        const std::function<void(TBitmap&)>& plain) {
    TBitmap bitmap(width, height, pf32bit);
    if (isSkinned)
        skinned(bitmap);
    else
        plain(bitmap);
    canvas.Draw(0, 0, bitmap);
}

}  // namespace corvane
