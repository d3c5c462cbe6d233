#include "Skin/MenuBar/MenuBarObject.h"

#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Data/SkinDataObject.h"
#include "Skin/MenuBar/SkinMainMenuBar.h"

namespace corvane {

TskMenuBarObject::TskMenuBarObject(TskSkinMainMenuBar& parent, const TskDataSkinObject* d,
                                   const TskSkinData* skin)
    : Parent(parent) {
    if (!d)
        return;
    IDName = d->IDName;
    SkinRect = ToSkRect(d->SkinRect);
    ActiveSkinRect = DownRect = ToSkRect(d->ActiveSkinRect);
    ObjectRect = SkinRect;
    if (skin)
        Picture = skin->ActivePicture(d->ActivePictureIndex);
}

void TskMenuBarObject::ReDraw() {
    Parent.DrawObject(*this);
}

void TskMenuBarObject::MouseEnter() {
    MouseIn = Active = true;
    ReDraw();
}

void TskMenuBarObject::MouseLeave() {
    MouseIn = Active = false;
    ReDraw();
}

}  // namespace corvane
