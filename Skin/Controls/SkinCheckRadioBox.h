#pragma once
// One class for the skinned check box and radio button ("checkbox" and
// "radiobox" elements). The flat look (default) shows the parent's background
// with the check picture and caption; the framed look has a background of
// its own with a check area and a text area that follow the size. Setting
// Checked or State from code fires OnClick, as a user's click does.

#include <memory>

#include "Platform/Gui/Timer.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TskSkinCheckRadioBox : public TskSkinCustomControl {
public:
    explicit TskSkinCheckRadioBox(TComponent* owner);

    void ChangeSkinData() override;
    // The click action: a check box inverts, a radio box becomes checked.
    virtual void ToggleChecked();

    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState value);
    bool Radio() const { return radio_; }
    void SetRadio(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool CanFocused() const { return canFocused_; }
    void SetCanFocused(bool value);
    bool UseSkinFontColor() const { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool Hot() const { return hot_; }
    double MorphKf() const { return morphKf_; }

    TNotifyEvent OnClick;

protected:
    void Paint() override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void CalcSkinSize(int& width, int& height) override;
    void ParentBackgroundChanged() override;
    void WndProc(TMessage& m) override;
    void Dispatch(TMessage& m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void WMMove(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;

private:
    bool MorphEnabled() const;
    void UpdateMorph();
    void ShowFocusChange();
    void MorphTick();
    void PaintFlat();
    void DrawFramedFace(TBitmap& bitmap, const skin::TRect& r, bool active);
    void DrawCheckPicture(TCanvas& canvas, int x, int y);
    void DrawPlainBox(TCanvas& canvas, int x, int y);
    void DrawFocus(TCanvas& canvas, const TRect& textRect);
    skin::TRect CheckPictureRect() const;

    bool pressedInside_ = false;
    bool useSkinFontColor_ = true;
    bool wordWrap_ = false;
    bool allowGrayed_ = false;
    TCheckBoxState state_ = cbUnchecked;
    TCustomImageList* images_ = nullptr;
    int imageIndex_ = 0;
    bool flat_ = true;
    bool focusingByMouse_ = false;
    bool canFocused_ = true;
    bool hot_ = false;
    int groupIndex_ = 0;
    bool checked_ = false;
    bool radio_ = false;
    TRect checkImagePos_;
    TRect textRectNow_;
    std::unique_ptr<TTimer> morphTimer_;
    double morphKf_ = 0;

    // Copied from the element.
    std::string fontName_ = "Arial";
    TskFontStyles fontStyle_ = 0;
    int fontHeight_ = 14;
    TColor fontColor_ = clBlack, activeFontColor_ = clBlack, frameFontColor_ = clBlack,
           unEnabledFontColor_ = clGray;
    skin::TRect activeSkinRect_, checkImageArea_, textArea_, checkImageRect_, unCheckImageRect_,
        activeCheckImageRect_, activeUnCheckImageRect_, unEnabledCheckImageRect_, unEnabledUnCheckImageRect_,
        grayedCheckImageRect_, activeGrayedCheckImageRect_;
    bool morphing_ = false;
    int morphKind_ = 0;
};

}  // namespace corvane
