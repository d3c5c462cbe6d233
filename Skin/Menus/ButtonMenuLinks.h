#pragma once
// The menus a menu button or menu speed button drops. Each link is kept by
// free notification, so a freed menu is forgotten; the images menu repaints
// the button when its choice changes.

#include "Platform/Gui/Control.h"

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

private:
    void UnlinkImagesMenu();

    TControl& button_;
    TskSkinPopupMenu* popupMenu_ = nullptr;
    TskSkinImagesMenu* imagesMenu_ = nullptr;
};

}  // namespace corvane
