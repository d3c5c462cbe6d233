/*
 * Loads the records of the fixed ini sections for the form frame, its windows and the plain
 * colours. In each class VisitFields lists the keys with their defaults, and LoadFromIni runs a
 * TskIniFieldReader for kSection over that list, overwriting every listed field. Only TskFormInfo
 * changes the values afterwards: with a mask it completes the mask area and the hit-test points,
 * and then it limits the frame corners to the client rectangle. Those steps depend on each other's
 * order, since the hit-test points may take over corners that the last step moves.
 */
#include "Skin/Engine/Data/SkinFormParts.h"

#include <algorithm>

namespace corvane {

void TskFormInfo::VisitFields(TskFieldVisitor& v) {
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Rect("clientrect", ClientRect);
    v.Integer("bgpictureindex", BGPictureIndex, -1);
    v.Integer("mdibgpictureindex", MDIBGPictureIndex, -1);
    v.Boolean("leftstretch", LeftStretch);
    v.Boolean("rightstretch", RightStretch);
    v.Boolean("topstretch", TopStretch);
    v.Boolean("bottomstretch", BottomStretch);
    v.Boolean("stretcheffect", StretchEffect);
    v.StretchType("stretchtype", StretchType);
    v.Boolean("mdibgstretcheffect", MDIBGStretchEffect);
    v.StretchType("mdibgstretchtype", MDIBGStretchType);
    // The mask area and the hit-test points are plain values here; LoadFromIni may adjust them and
    // the corner points afterwards. A TskIniFieldWriter run over a loaded record therefore stores
    // the adjusted values, not those of the file.
    v.Rect("maskrectarea", MaskRectArea);
    v.Point("hittestlefttoppoint", HitTestLeftTopPoint);
    v.Point("hittestrighttoppoint", HitTestRightTopPoint);
    v.Point("hittestleftbottompoint", HitTestLeftBottomPoint);
    v.Point("hittestrightbottompoint", HitTestRightBottomPoint);
    v.Rect("buttonsrect", ButtonsRect);
    v.Rect("captionrect", CaptionRect);
    v.Integer("buttonsoffset", ButtonsOffset, 0);
    v.Boolean("buttonsinleft", ButtonsInLeft);
    v.Boolean("mainmenupopupup", MainMenuPopupUp);
    v.Integer("borderwidth", BorderWidth, 0);
    v.Integer("formminwidth", FormMinWidth, 0);
    v.Integer("formminheight", FormMinHeight, 0);
    v.Boolean("mditabstransparent", MDITabsTransparent);
    v.Boolean("mainmenubartransparent", MainMenuBarTransparent);
    v.Boolean("autorenderinginactiveimage", AutoRenderingInActiveImage);
    // TskIniFieldWriter skips this field, so a section it fills from nothing lacks the key and a
    // later read takes the value InActiveEffectValue gives for a missing key.
    v.InActiveEffect("inactiveeffect", InActiveEffect);
}

// The reader looks up each key by itself, so the order of these calls does not affect loading.
void TskDataSkinPopupWindow::VisitFields(TskFieldVisitor& v) {
    v.Integer("windowpictureindex", WindowPictureIndex, -1);
    v.Integer("maskpictureindex", MaskPictureIndex, -1);
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Rect("itemsrect", ItemsRect);
    v.Color("scrollmarkercolor", ScrollMarkerColor, 0);
    v.Color("scrollmarkeractivecolor", ScrollMarkerActiveColor, 0);
    v.Boolean("topstretch", TopStretch);
    v.Boolean("leftstretch", LeftStretch);
    v.Boolean("rightstretch", RightStretch);
    v.Boolean("bottomstretch", BottomStretch);
    v.Boolean("stretcheffect", StretchEffect);
    v.StretchType("stretchtype", StretchType);
}

void TskDataSkinPopupWindow::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, kSection);
    VisitFields(reader);
}

void TskDataSkinLayerFrame::VisitFields(TskFieldVisitor& v) {
    v.Integer("pictureindex", PictureIndex, -1);
    v.Integer("maskpictureindex", MaskPictureIndex, -1);
    v.Integer("inactivepictureindex", InActivePictureIndex, -1);
    v.Integer("inactivemaskpictureindex", InActiveMaskPictureIndex, -1);
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Rect("clientrect", ClientRect);
    v.Integer("alphablendvalue", AlphaBlendValue, 255);
    v.Integer("inactivealphablendvalue", InActiveAlphaBlendValue, 255);
    v.Rect("borderrect", BorderRect);
    v.Boolean("hittestenable", HitTestEnable);
    v.Boolean("fullborder", FullBorder);
    v.Integer("hittestsize", HitTestSize, 0);
    v.Rect("captionrect", CaptionRect);
    v.Point("hittestlefttoppoint", HitTestLeftTopPoint);
    v.Point("hittestrighttoppoint", HitTestRightTopPoint);
    v.Point("hittestleftbottompoint", HitTestLeftBottomPoint);
    v.Point("hittestrightbottompoint", HitTestRightBottomPoint);
    v.Rect("buttonsrect", ButtonsRect);
    v.Rect("sysmenubuttonrect", SysMenuButtonRect);
    v.Boolean("fullstretch", FullStretch);
    v.Integer("rollupformheight", RollUpFormHeight, 0);
    v.Integer("buttonstopoffset", ButtonsTopOffset, 0);
    v.Integer("sysbuttontopoffset", SysButtonTopOffset, 0);
    v.Integer("blurmaskpictureindex", BlurMaskPictureIndex, -1);
    v.Rect("intersectblurmaskrect", IntersectBlurMaskRect);
    v.Rect("excludeblurmaskrect", ExcludeBlurMaskRect);
    v.Integer("leftoffset", LeftOffset, 0);
    v.Integer("topoffset", TopOffset, 0);
    v.Integer("widthoffset", WidthOffset, 0);
    v.Integer("heightoffset", HeightOffset, 0);
}

// The values stay as read: unlike in TskFormInfo, the hit-test points do not fall back to the
// corner points, and the corners are not limited to ClientRect.
void TskDataSkinLayerFrame::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, kSection);
    VisitFields(reader);
}

void TskDataSkinHintWindow::VisitFields(TskFieldVisitor& v) {
    v.Integer("windowpictureindex", WindowPictureIndex, -1);
    v.Integer("maskpictureindex", MaskPictureIndex, -1);
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Rect("clientrect", ClientRect);
    // The default has to be named here although the member has an initializer, because the reader
    // assigns a value even when the key is missing.
    v.String("fontname", FontName, "Arial");
    v.FontStyles("fontstyle", FontStyle);
    v.Integer("fontheight", FontHeight, 14);
    v.Color("fontcolor", FontColor, 0);
    v.Boolean("topstretch", TopStretch);
    v.Boolean("leftstretch", LeftStretch);
    v.Boolean("rightstretch", RightStretch);
    v.Boolean("bottomstretch", BottomStretch);
    v.Boolean("stretcheffect", StretchEffect);
    v.StretchType("stretchtype", StretchType);
}

void TskDataSkinHintWindow::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, kSection);
    VisitFields(reader);
}

// Each default is a system colour fetched at the time of the visit and turned into its stored
// number, the form that Color expects. The index numbers repeat those of the member initializers,
// 15 for CBtnFace in both places for example; change them together, or a skin without the key gets
// a different colour than SetDefaultColors gives.
void TskSkinColors::VisitFields(TskFieldVisitor& v) {
    v.Color("cbtnface", CBtnFace, SkinColorValue(SkinSystemColor(15)));
    v.Color("cbtntext", CBtnText, SkinColorValue(SkinSystemColor(18)));
    v.Color("cwindow", CWindow, SkinColorValue(SkinSystemColor(5)));
    v.Color("cwindowtext", CWindowText, SkinColorValue(SkinSystemColor(8)));
    v.Color("chighlight", CHighLight, SkinColorValue(SkinSystemColor(13)));
    v.Color("chighlighttext", CHighLightText, SkinColorValue(SkinSystemColor(14)));
    v.Color("cbtnhighlight", CBtnHighLight, SkinColorValue(SkinSystemColor(20)));
    v.Color("cbtnshadow", CBtnShadow, SkinColorValue(SkinSystemColor(16)));
}

void TskSkinColors::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, kSection);
    VisitFields(reader);
}

// Assigning a fresh object runs the member initializers again, so the system colours are fetched
// anew and a member added later is reset too.
void TskSkinColors::SetDefaultColors() {
    *this = TskSkinColors();
}

// Reads the raw values first, since each later step compares them with one another. Without a mask
// the mask area and hit-test points stay as read, while the corner limits at the end apply in both
// cases.
void TskFormInfo::LoadFromIni(const TskSkinIni& ini, bool hasMask) {
    TskIniFieldReader reader(ini, kSection);
    VisitFields(reader);
    if (hasMask) {
        // An empty area takes the client rectangle as it is. Merging the two instead would let an
        // all-zero area drag the left and top edges to 0.
        if (MaskRectArea.IsEmpty()) {
            MaskRectArea = ClientRect;
        } else {
            // Widens the area to the smallest rectangle holding both. With edges left, top, right,
            // bottom, an area of 10, 10, 50, 50 and a client rectangle of 5, 20, 60, 40 give 5,
            // 10, 60, 50.
            MaskRectArea.Left = std::min(MaskRectArea.Left, ClientRect.Left);
            MaskRectArea.Top = std::min(MaskRectArea.Top, ClientRect.Top);
            MaskRectArea.Right = std::max(MaskRectArea.Right, ClientRect.Right);
            MaskRectArea.Bottom = std::max(MaskRectArea.Bottom, ClientRect.Bottom);
        }
        // A hit-test point counts as unset when either coordinate is 0, and it is then replaced as
        // a whole: (0, 12) with the corner (20, 25) becomes (20, 25), and the 12 is dropped.
        auto takeCorner = [](TskPoint& hit, const TskPoint& corner) {
            if (hit.X == 0 || hit.Y == 0)
                hit = corner;
        };
        // Must run before the corners are limited below, so that the hit-test points take the
        // corners as the file gives them.
        takeCorner(HitTestLeftTopPoint, LeftTopPoint);
        takeCorner(HitTestRightTopPoint, RightTopPoint);
        takeCorner(HitTestLeftBottomPoint, LeftBottomPoint);
        takeCorner(HitTestRightBottomPoint, RightBottomPoint);
    }
    // Corner points are pulled into the client rectangle on the sides they
    // border, unless the frame is degenerate in one direction.
    if (RightBottomPoint.X != LeftTopPoint.X && RightBottomPoint.Y != LeftTopPoint.Y) {
        // Each coordinate is limited on one side only, and a corner already within that limit does
        // not move. For a client rectangle of 8, 30, 192, 150 the left top corner (20, 25) becomes
        // (20, 30), because only its Y lies above the client top.
        LeftTopPoint.X = std::max(LeftTopPoint.X, ClientRect.Left);
        LeftTopPoint.Y = std::max(LeftTopPoint.Y, ClientRect.Top);
        RightTopPoint.X = std::min(RightTopPoint.X, ClientRect.Right);
        RightTopPoint.Y = std::max(RightTopPoint.Y, ClientRect.Top);
        LeftBottomPoint.X = std::max(LeftBottomPoint.X, ClientRect.Left);
        LeftBottomPoint.Y = std::min(LeftBottomPoint.Y, ClientRect.Bottom);
        // The right and bottom limits work downwards: with the same client rectangle (195, 140)
        // becomes (192, 140). An all-zero ClientRect would cut these coordinates to at most 0, so
        // the result depends on the section giving a client rectangle.
        RightBottomPoint.X = std::min(RightBottomPoint.X, ClientRect.Right);
        RightBottomPoint.Y = std::min(RightBottomPoint.Y, ClientRect.Bottom);
    }
}

}  // namespace corvane
