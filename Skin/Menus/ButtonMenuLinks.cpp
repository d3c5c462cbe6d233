/*
 * Keeps a button's links to its two menus and works out what its face shows. A setter withdraws
 * the button's registration from the old menu before registering with the new one. Forget only
 * clears pointers, as the menu itself is then going.
 */
#include "Skin/Menus/ButtonMenuLinks.h"

#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskButtonMenuLinks::~TskButtonMenuLinks() {
    // The button is going: unlink without repainting it.
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(&button_);
    UnlinkImagesMenu();
}

void TskButtonMenuLinks::SetPopupMenu(TskSkinPopupMenu* menu) {
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(&button_);
    popupMenu_ = menu;
    if (menu)
        menu->FreeNotification(&button_);
}

void TskButtonMenuLinks::SetImagesMenu(TskSkinImagesMenu* menu) {
    // Unlinking first takes the callbacks off the old menu, which would otherwise go on repainting
    // this button.
    UnlinkImagesMenu();
    imagesMenu_ = menu;
    if (menu) {
        menu->FreeNotification(&button_);
        menu->OnInternalChange = [this](TObject*) { button_.Repaint(); };
    }
    button_.Repaint();
}

void TskButtonMenuLinks::Forget(const TComponent* component) {
    if (component == popupMenu_)
        popupMenu_ = nullptr;
    if (component == imagesMenu_)
        imagesMenu_ = nullptr;
}

TskButtonContent TskButtonMenuLinks::FaceContent(TskButtonContent own) const {
    const TskImagesMenuItem* item = imagesMenu_ ? imagesMenu_->GetSelectedItem() : nullptr;
    // Without a chosen item the button keeps its own face, even with UseImagesMenuImage set.
    if (!UseImagesMenuImage || !item)
        return own;
    if (UseImagesMenuCaption)
        own.Caption = item->Caption;
    // The chosen image stands in for the button's own: never its glyph.
    own.Glyph = nullptr;
    own.ImageList = imagesMenu_->Images();
    own.ImageIndex = item->ImageIndex;
    own.ImageListFirst = true;
    return own;
}

void TskButtonMenuLinks::UnlinkImagesMenu() {
    if (!imagesMenu_)
        return;
    imagesMenu_->RemoveFreeNotification(&button_);
    // The menu may outlive the button, and its callbacks capture objects on the button's side.
    imagesMenu_->OnInternalChange = nullptr;
    imagesMenu_->OnInternalMenuClose = nullptr;
    imagesMenu_ = nullptr;
}

}  // namespace corvane
