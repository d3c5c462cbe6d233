#pragma once
// The menus a menu button or menu speed button drops. Each link is kept by
// free notification, so a freed menu is forgotten; the images menu repaints
// the button when its choice changes, and the button's face can show that
// choice instead of its own image and caption.

#include "Platform/Gui/Control.h"
#include "Skin/Controls/ButtonPainting.h"

namespace corvane {

class TskSkinImagesMenu;
class TskSkinPopupMenu;

class TskButtonMenuLinks {
public:
    explicit TskButtonMenuLinks(TControl& button) : button_(button) {}
    ~TskButtonMenuLinks();
    TskButtonMenuLinks(const TskButtonMenuLinks&) = delete;
    TskButtonMenuLinks& operator=(const TskButtonMenuLinks&) = delete;

    TskSkinPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TskSkinPopupMenu* menu);
    TskSkinImagesMenu* ImagesMenu() const { return imagesMenu_; }
    void SetImagesMenu(TskSkinImagesMenu* menu);
    // From the button's Notification: a menu that goes is forgotten.
    void Forget(const TComponent* component);

    bool UseImagesMenuImage = false;
    bool UseImagesMenuCaption = false;
    // The button's own content, or with UseImagesMenuImage the images menu's
    // chosen item: its image from the menu's list, its caption too with
    // UseImagesMenuCaption.
    TskButtonContent FaceContent(TskButtonContent own) const;

private:
    void UnlinkImagesMenu();

    TControl& button_;
    TskSkinPopupMenu* popupMenu_ = nullptr;
    TskSkinImagesMenu* imagesMenu_ = nullptr;
};

}  // namespace corvane
