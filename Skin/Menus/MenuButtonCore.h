#pragma once
// What the menu button and the menu speed button are alike: the skinned
// pop-up menu and images menu they drop, the whole button or in track mode
// only the strip at its edge (or the skin's track rectangle) opening it, the
// button staying down while the menu is open and following the pointer only
// by its hover flag then, and the tool faces with the caption beside the
// strip and the marker in it. TButton is the push button or the speed button.

#include <cstdint>

#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/ButtonMenuLinks.h"

namespace corvane {

template <class TButton>
class TskMenuButtonCore : public TButton {
public:
    explicit TskMenuButtonCore(TComponent* owner);
    ~TskMenuButtonCore() override;

    TskSkinPopupMenu* SkinPopupMenu() const { return menus_.PopupMenu(); }
    void SetSkinPopupMenu(TskSkinPopupMenu* menu) { menus_.SetPopupMenu(menu); }
    TskSkinImagesMenu* SkinImagesMenu() const { return menus_.ImagesMenu(); }
    // The button repaints when the menu's choice changes.
    void SetSkinImagesMenu(TskSkinImagesMenu* menu) { menus_.SetImagesMenu(menu); }
    // The face shows the images menu's chosen image (and caption) instead of its own.
    bool UseImagesMenuImage() const { return menus_.UseImagesMenuImage; }
    void SetUseImagesMenuImage(bool value) { menus_.UseImagesMenuImage = value; }
    bool UseImagesMenuCaption() const { return menus_.UseImagesMenuCaption; }
    void SetUseImagesMenuCaption(bool value) { menus_.UseImagesMenuCaption = value; }
    bool TrackButtonMode() const { return trackButtonMode_; }
    void SetTrackButtonMode(bool value);
    bool TrackMenuOpen() const { return this->menuOpen_; }

    virtual bool PointInTrackArea(int x, int y) const;
    virtual void ShowTrackMenu();

    // Set by the MDI tabs bar: an arrow of this kind replaces the marker.
    bool UseArrowImage = false;
    int ArrowImageKind = 0;
    TNotifyEvent OnShowTrackMenu;
    TNotifyEvent OnHideTrackMenu;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& m) override;
    void FetchSkinParams() override;
    void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    TskButtonContent ButtonContent() const override;

    // The menu closed: the button comes up.
    virtual void MenuClosed();
    // The menu is about to drop.
    virtual void MenuDropping() {}
    // The pointer still counts as over the button once the menu has closed.
    virtual bool HotAfterMenu() const { return false; }
    // A button at rest draws no tool face, only its caption and marker.
    virtual bool FaceHiddenAtRest() const { return false; }
    // The strip that drops the menu in track mode, in control coordinates.
    virtual TRect StripRect() const;
    virtual bool InTrackRect(const TRect& r, int x, int y) const { return r.Contains(Point(x, y)); }

    // The menu drops (a press in the track area or a key): the button goes
    // down and stays down until the menu reports itself closed.
    void DropMenu();
    TRect TrackRectInControl() const;
    // The tool and resize faces: main part and strip apart in track mode
    // (menu open: main hot, strip pressed), the caption beside the strip, the
    // marker in it.
    void DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn);
    // Caption and image beside the strip, the marker (or the tabs bar's arrow) in it.
    void DrawFaceText(TCanvas& c, const TskButtonElement& e, const TRect& main, const TRect& strip,
                      bool pressed, bool mouseIn, const TPixelImage* markerPicture, TColor markerKey);

    // The press being handled is the one that closed the menu (its parent
    // form closes menus on a press anywhere in it, this button included).
    bool ClosedByThisPress() const;

    TskButtonMenuLinks menus_{*this};
    std::uint64_t closedAtPress_ = 0;
    bool trackButtonMode_ = false;
    TRect trackButtonRect_;
};

extern template class TskMenuButtonCore<TskSkinButton>;
extern template class TskMenuButtonCore<TskSkinSpeedButton>;

}  // namespace corvane
