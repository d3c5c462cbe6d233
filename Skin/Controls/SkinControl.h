#pragma once
// The windowed skinned control: bound to one loaded skin (SkinData) and one of
// its elements by name (SkinDataName). It looks the element up again at every
// paint and paints its whole area through one off-screen bitmap: the
// element's picture when the skin has the element, a plain look in system
// colours when it has not. It never owns the skin or anything in it.

#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskSkinControl : public TCustomControl {
public:
    explicit TskSkinControl(TComponent* owner);

    TskSkinData* SkinData() const { return skinData_; }
    virtual void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    // Stores the name only: a later SetSkinData or ChangeSkinData applies it.
    virtual void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    // Position of the element in the skin's control list; -1 unskinned.
    int ElementIndex() const { return elementIndex_; }
    bool InPaintMessage() const { return inPaintMessage_; }

    std::string HintTitle;
    int HintImageIndex = 0;
    TCustomImageList* HintImageList = nullptr;

    // The skin is about to be reloaded: read nothing of it until ChangeSkinData.
    virtual void BeforeChangeSkinData();
    // The skin was (re)loaded: look the element up afresh and repaint.
    virtual void ChangeSkinData();
    // The skin object is going away: forget it and paint the plain look.
    void SkinDataFreed();

protected:
    void Paint() override;
    void Dispatch(TMessage& message) override;
    void WMEraseBkgnd(TMessage& m) override;
    void WMPaint(TMessage& m) override;

    virtual void FetchSkinParams();
    virtual void DrawDefaultImage(TBitmap& /*bitmap*/) {}
    virtual void DrawSkinImage(TBitmap& /*bitmap*/) {}
    virtual void ParentBackgroundChanged() {}
    // The element description, or null when unskinned.
    const TskDataSkinControl* Element() const;
    bool Skinned() const { return elementIndex_ != -1; }
    // Paints the control's whole image into a foreign device context (a
    // parent asking for it with WM_ERASEBKGND).
    void PaintToDC(HDC dc);

    int elementIndex_ = -1;

private:
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_;
    bool inPaintMessage_ = false;
};

}  // namespace corvane
