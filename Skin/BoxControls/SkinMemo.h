#pragma once
// The skinned memo: a multi-line edit whose whole surface the class paints.
// Its border, cut from a "memo" element, lies inside the client area; the
// background is the element's client picture (BitMapBG) or a plain colour;
// the platform's memo draws the text over it. Its own scroll bars never
// show: two optional skinned scroll bars placed by the form (VScrollBar,
// HScrollBar) mirror its scroll state and scroll it. Same read-only rules
// and context menu as the skinned edit.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Memo.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/EditContextMenu.h"
#include "Skin/BoxControls/EditMenuItems.h"
#include "Skin/Controls/SkinChangeable.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskSkinScrollBar;

class TskSkinMemo : public TMemo, public IskSkinChangeable {
public:
    explicit TskSkinMemo(TComponent* owner);
    ~TskSkinMemo() override;

    TskSkinData* SkinData() const override { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    int ElementIndex() const { return elementIndex_; }
    void ChangeSkinData() override;
    void BeforeChangeSkinData() override { elementIndex_ = -1; }
    void SkinDataFreed() override;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool BitMapBG() const { return bitMapBG_; }
    void SetBitMapBG(bool value);
    // The memo's own border (the platform's frame stays off).
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    TFont& DefaultFont() { return *defaultFont_; }
    void SetDefaultFont(const TFont& value);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    bool UseSkinFontColor() const { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }

    TskSkinScrollBar* VScrollBar() const { return vScrollBar_; }
    void SetVScrollBar(TskSkinScrollBar* bar);
    TskSkinScrollBar* HScrollBar() const { return hScrollBar_; }
    void SetHScrollBar(TskSkinScrollBar* bar);
    // Puts the bars' range, page, position and enabling in step with the text.
    void SyncScrollBars();

    // Where the text goes, in client coordinates.
    TRect TextRect() const { return textRect_; }
    std::vector<TskEditMenuItem> ContextMenuItems() const;
    // How many lines of the font fit in the client height.
    int VisibleLineCount() const;

protected:
    void WndProc(TMessage& m) override;
    void Destroying() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Change() override;
    virtual void PopupContextMenu(const std::vector<TskEditMenuItem>& items, TPoint screen);

private:
    struct TMemoSkin {
        const TPixelImage* picture = nullptr;
        TskElementGeometry geometry;
        skin::TRect activeSkinRect;
        TskEditTextLook text;
        TColor bgColor = clWindow, activeBGColor = clWindow;
    };

    bool Skinned() const { return elementIndex_ != -1 && skin_.picture; }
    bool Hot() const { return mouseIn_ || Focused(); }
    void FetchSkinParams();
    void AdjustTextRect();
    void DrawMemoBackground(TCanvas& canvas);
    void DrawMemoBorder(TCanvas& canvas);
    void DrawDisabledLines(TCanvas& canvas);
    TColor DisabledFontColor() const;
    void SyncBar(TskSkinScrollBar* bar, int which);
    void BarChanged(UINT message, TskSkinScrollBar* bar);
    bool Handled(TMessage& m);
    void StateColors(bool active);
    void SetMouseIn(bool value);

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "memo";
    int elementIndex_ = -1;
    TMemoSkin skin_;
    bool readOnly_ = false;
    TskEditContextMenu contextMenu_{*this};
    bool bitMapBG_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool useSkinFontColor_ = true;
    bool mouseIn_ = false;
    bool leftButtonDown_ = false;
    TRect textRect_{};
    TskSkinScrollBar* vScrollBar_ = nullptr;
    TskSkinScrollBar* hScrollBar_ = nullptr;
};

}  // namespace corvane
