#include "Skin/Menus/SkinPopupMenu.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuHost.h"

namespace corvane {

TskSkinPopupMenu::TskSkinPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

TskSkinPopupMenu::~TskSkinPopupMenu() = default;

ISkinMenuHost* TskSkinPopupMenu::FindFrame() const {
    if (MenuFrame)
        return dynamic_cast<ISkinMenuHost*>(MenuFrame);
    if (MenuForm)
        return FindSkinForm(MenuForm);
    const TComponent* owner = Owner();
    const TCustomForm* form = dynamic_cast<const TCustomForm*>(owner);
    if (!form && owner)
        form = dynamic_cast<const TCustomForm*>(owner->Owner());
    ISkinMenuHost* host = FindSkinForm(form);
    // An MDI child's menus show through the main form's frame.
    if (host && host->HostForm() && host->HostForm()->FormStyle() == fsMDIChild && Application)
        host = FindSkinForm(Application->MainForm());
    return host;
}

bool TskSkinPopupMenu::Show(TControl* control, const TRect& anchor, bool popupUp, bool needSkin) {
    ISkinMenuHost* host = FindFrame();
    // A click on what opened the menu: the press closed it (its form closes
    // menus on a press anywhere in it), and the click leaves it closed.
    if (host && host->SkinMenu() && host->SkinMenu()->ClosedByThisClick(Items()))
        return false;
    if (OnPopup)
        OnPopup(this);
    if (host && !skinData_)
        skinData_ = host->MenusSkinData() ? host->MenusSkinData() : host->SkinData();
    if (!host || (needSkin && !skinData_))
        return false;
    TskSkinMenu* engine = host->SkinMenu();
    if (!engine)
        return false;
    if (engine->MenuVisible())
        host->SkinMenuClose();
    SkinPopupPoint = Point(anchor.Left, anchor.Top);
    engine->Popup(control, skinData_, 0, anchor, Items(), popupUp);
    // A menu that showed nothing has nothing to report: neither its frame's
    // open event nor its handler at the close of some later menu.
    if (!engine->MenuVisible())
        return false;
    host->SkinMenuOpen();
    if (OnMenuClose)
        engine->OnMenuClose = OnMenuClose;
    return true;
}

void TskSkinPopupMenu::Popup(int x, int y) {
    Show(nullptr, Rect(x, y, x, y), false, false);
}

bool TskSkinPopupMenu::PopupFromRect(TControl* control, const TRect& r, bool popupUp) {
    return Show(control, r, popupUp, false);
}

void TskSkinPopupMenu::PopupForControl(TControl* control, int x, int y) {
    Show(control, Rect(x, y, x, y), false, true);
}

void TskSkinPopupMenu::PopupAtRect(const TRect& r, bool popupUp) {
    Show(nullptr, r, popupUp, false);
}

}  // namespace corvane
