#pragma once
// The skinned pop-up menu component: its showing operations find the frame
// of the right form and hand the items to that frame's menu engine. Without
// a frame nothing is shown.

#include "Platform/Gui/Menus.h"

namespace corvane {

class TControl;
class TCustomForm;
class TskSkinData;
class ISkinMenuHost;

class TskSkinPopupMenu : public TPopupMenu {
public:
    explicit TskSkinPopupMenu(TComponent* owner);
    ~TskSkinPopupMenu() override;

    // At the screen point, dropped by no control.
    void Popup(int x, int y) override;
    // Beside the screen rectangle of `control`, which is told 1228 and 1229.
    // False when nothing was shown (no frame, no engine): then nothing will
    // tell `control` of a close.
    bool PopupFromRect(TControl* control, const TRect& r, bool popupUp);
    // At the screen point with `control` told; nothing without skin data.
    void PopupForControl(TControl* control, int x, int y);
    // Beside the screen rectangle, dropped by no control.
    void PopupAtRect(const TRect& r, bool popupUp);

    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value) { skinData_ = value; }

    TPoint SkinPopupPoint{-1, -1};
    TCustomForm* MenuForm = nullptr;
    // The frame itself (a component implementing ISkinMenuHost).
    TComponent* MenuFrame = nullptr;
    TNotifyEvent OnMenuClose;

private:
    bool Show(TControl* control, const TRect& anchor, bool popupUp, bool needSkin);
    ISkinMenuHost* FindFrame() const;

    TskSkinData* skinData_ = nullptr;
};

}  // namespace corvane
