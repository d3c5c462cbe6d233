// Painting of the main menu bar: its background, objects and arrow mark.
#include <algorithm>
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"
#include "Skin/MenuBar/SkinMainMenuBarButton.h"
#include "Skin/MenuBar/SkinMainMenuBarItem.h"
#include "Skin/Menus/SkinMenu.h"

namespace corvane {

// --- painting ------------------------------------------------------------------------------------

void TskSkinMainMenuBar::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(TRect(0, 0, Width(), Height()));
    DrawObjects(bitmap);
}

bool TskSkinMainMenuBar::BackgroundTransparent() const {
    return skinned_ && SkinData() && SkinData()->FormInfo().MainMenuBarTransparent;
}

void TskSkinMainMenuBar::DrawSkinImage(TBitmap& bitmap) {
    if (!skinned_) {
        DrawDefaultImage(bitmap);
        return;
    }
    if (BackgroundTransparent()) {
        DrawParentImage(this, bitmap.Canvas());
    } else {
        TPixelImage background;
        skin::CreateHSkinImage(skinItemsRect_.Left, skinRect_.Width() - skinItemsRect_.Right, background,
                               *picture_, skinRect_, Width(), Height(), stretchEffect_);
        TBitmap image;
        image.SetImage(ScreenImage(std::move(background)));
        bitmap.Canvas().Draw(0, 0, image);
    }
    DrawObjects(bitmap);
}

void TskSkinMainMenuBar::CopyBackground(TCanvas& canvas, const TRect& r) const {
    if (background_.Empty())
        return;
    canvas.DrawPixels(TRect(0, 0, r.Width(), r.Height()), background_, r);
}

void TskSkinMainMenuBar::DrawObjects(TBitmap& bitmap) {
    Layout();
    // Items at rest of a bar with transparent items copy what lies under them.
    if (ItemTransparent())
        background_ = bitmap.Image();
    else
        background_ = TPixelImage();
    TCanvas& c = bitmap.Canvas();
    for (const auto& o : objects_)
        if (o->Visible)
            o->Draw(c);
    if (hiddenItems_ && ScrollMenu)
        DrawTrackMark(c);
}

void TskSkinMainMenuBar::DrawTrackMark(TCanvas& canvas) {
    TColor color = trackMarkHot_ ? clBtnText : clBtnShadow;
    if (skinned_)
        color = trackMarkHot_ ? trackMarkActiveColor_ : trackMarkColor_;
    DrawArrowImage(canvas, GetTrackMarkRect(), color, akArrowRight);
}

void TskSkinMainMenuBar::DrawObject(TskMenuBarObject&) {
    // Objects draw in the bar's one pass over its background, so that a
    // transparent item or one between two looks never shows a stale image.
    Invalidate();
}

}  // namespace corvane
