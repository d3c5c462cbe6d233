/*
 * Loads and saves control descriptions through one virtual field list: LoadFromIni runs
 * VisitFields with a reader, SaveToIni with a writer, so both directions share the same keys and
 * defaults.
 */
#include "Skin/Engine/Data/SkinDataControl.h"

namespace corvane {

void TskDataSkinControl::LoadFromIni(const TskSkinIni& ini) {
    TskIniFieldReader reader(ini, IDName);
    VisitFields(reader);
}

void TskDataSkinControl::SaveToIni(TskSkinIni& ini) {
    ini.EraseSection(IDName);
    TskIniFieldWriter writer(ini, IDName);
    VisitFields(writer);
}

// Picture indices default to -1, meaning no picture, because 0 is a valid picture number.
void TskDataSkinControl::VisitFields(TskFieldVisitor& v) {
    v.Integer("pictureindex", PictureIndex, -1);
    v.Integer("maskpictureindex", MaskPictureIndex, -1);
    v.Rect("skinrect", SkinRect);
}

// The base call keeps the inherited keys; without it they would be neither read nor saved.
void TskDataSkinCustomControl::VisitFields(TskFieldVisitor& v) {
    TskDataSkinControl::VisitFields(v);
    v.Point("lefttoppoint", LeftTopPoint);
    v.Point("righttoppoint", RightTopPoint);
    v.Point("leftbottompoint", LeftBottomPoint);
    v.Point("rightbottompoint", RightBottomPoint);
    v.Rect("clientrect", ClientRect);
    v.Boolean("stretcheffect", StretchEffect);
    v.StretchType("stretchtype", StretchType);
    v.Boolean("leftstretch", LeftStretch);
    v.Boolean("topstretch", TopStretch);
    v.Boolean("rightstretch", RightStretch);
    v.Boolean("bottomstretch", BottomStretch);
}

}  // namespace corvane
