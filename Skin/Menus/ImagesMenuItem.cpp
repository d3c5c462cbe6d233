/*
 * Copies images menu items singly or as a whole collection; the constructor's factory makes each
 * element a TskImagesMenuItem, which the casts in Add and Items rely on.
 */
#include "Skin/Menus/ImagesMenuItem.h"

namespace corvane {

void TskImagesMenuItem::Assign(const TskImagesMenuItem& source) {
    ImageIndex = source.ImageIndex;
    Caption = source.Caption;
    Button = source.Button;
    Hint = source.Hint;
}

TskImagesMenuItems::TskImagesMenuItems()
    : TCollection([](TCollection* c) { return std::make_unique<TskImagesMenuItem>(c); }) {}

void TskImagesMenuItems::Assign(const TskImagesMenuItems& source) {
    Clear();
    for (int i = 0; i < source.Count(); ++i)
        Add()->Assign(*source.Items(i));
}

}  // namespace corvane
