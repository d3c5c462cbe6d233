#pragma once
// The platform's list view fitted to a skin without replacing it: it shows
// no border and no bars of its own and is scrolled through up to two outside
// skinned scroll bars that it keeps in step; its column header is painted
// from a skin button element ("resizetoolbutton"); its font and colours come
// from a "listview" element; with DrawSkin its items are drawn from a
// "listbox" element, check marks from a "checkbox" element.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ListView.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskSkinScrollBar;
class TskDataSkinListBox;

using TskDrawHeaderSectionEvent =
    std::function<void(TCanvas& canvas, TListColumn* column, bool pressed, const TRect& r)>;
using TskDrawSkinSubItemEvent = std::function<void(TCustomListView* sender, TListItem* item, int subItemIndex,
                                                   TCustomDrawState state, TCanvas& canvas, const TRect& r)>;

class TskSkinCustomListView : public TCustomListView {
public:
    explicit TskSkinCustomListView(TComponent* owner);
    ~TskSkinCustomListView() override;

    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& value) { skinDataName_ = value; }
    const std::string& HeaderSkinDataName() const { return headerSkinDataName_; }
    void SetHeaderSkinDataName(const std::string& value) { headerSkinDataName_ = value; }
    const std::string& ItemSkinDataName() const { return itemSkinDataName_; }
    void SetItemSkinDataName(const std::string& value) { itemSkinDataName_ = value; }
    const std::string& CheckSkinDataName() const { return checkSkinDataName_; }
    void SetCheckSkinDataName(const std::string& value) { checkSkinDataName_ = value; }
    bool DrawSkin() const { return drawSkin_; }
    virtual void SetDrawSkin(bool value);
    bool DrawSkinLines() const { return drawSkinLines_; }
    void SetDrawSkinLines(bool value) { drawSkinLines_ = value; }
    TFont& DefaultFont() { return *defaultFont_; }
    void SetDefaultFont(const TFont& value);
    TColor DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(TColor value);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    TskSkinScrollBar* VScrollBar() const { return vScrollBar_; }
    void SetVScrollBar(TskSkinScrollBar* bar);
    TskSkinScrollBar* HScrollBar() const { return hScrollBar_; }
    void SetHScrollBar(TskSkinScrollBar* bar);

    // Takes the font and colours of the skin (or the defaults) again.
    void ChangeSkinData();
    // Sets the outside bars' ranges and visibility from the view's own scroll information.
    void UpdateScrollBars();

    int ElementIndex() const { return elementIndex_; }
    TColor LineColor() const { return lineColor_; }
    int PressedSection() const { return pressedSection_; }
    bool HeaderPressed() const { return headerPressed_; }
    bool DividerDragging() const { return dividerDragging_; }

    TskDrawHeaderSectionEvent OnDrawHeaderSection;
    TskDrawSkinSubItemEvent OnDrawSkinSubItem;

protected:
    void WndProc(TMessage& m) override;
    void PaintWindow(HDC dc) override;
    void CreateParams(TCreateParams& params) override;
    void Change(TListItem* item, TItemChange change) override;
    void Notification(TComponent* component, TOperation operation) override;
    void CMVisibleChanged(TMessage& m) override;
    // The header's sections and the band right of them, into `dc`.
    void PaintHeader(HDC dc);
    void DrawHeaderSection(TCanvas& canvas, TListColumn* column, const TRect& r, bool pressed, bool hot);

private:
    // Header
    void SubclassHeader(HWND header);
    void ReleaseHeader();
    void HeaderWndProc(TMessage& m);
    void HeaderMouse(const TMessage& m);
    bool FetchHeaderElement();
    void DrawHeaderFace(TBitmap& bitmap, const skin::TRect& picturePart, int width, int height,
                        bool openRight);
    void DrawHeaderCaption(TCanvas& canvas, TListColumn* column, const TRect& r);
    void FillHeaderRest(TCanvas& canvas, const TRect& r);
    void InvalidateHeader();

    // Bars
    void UpdateVerticalBar(bool& changed);
    void UpdateHorizontalBar(bool& changed);
    void SetBarShown(TskSkinScrollBar* bar, bool shown, bool& changed);
    void VerticalBarChanged();
    void HorizontalBarChanged();
    int ItemZeroHeight();
    int ItemZeroWidth();

    // Items
    void SkinDrawItem(TListItem* item, TCustomDrawState state, bool& defaultDraw);
    const TskDataSkinListBox* ItemElement() const;
    void DrawItemText(TCanvas& canvas, TListItem* item, const TRect& label, int dx, int dy);
    void DrawSelectedItem(TListItem* item, const TskDataSkinListBox& e, const TRect& select,
                          const TRect& label);
    void DrawItemImage(TListItem* item, const TRect& icon);
    void DrawCheckMark(TListItem* item, const TRect& icon, const TRect& bounds);
    void DrawSubItems(TCanvas& canvas, TListItem* item, TCustomDrawState state, int dx, int dy, bool fill);
    void DrawSkinLines(TListItem* item, const TRect& bounds);

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "listview";
    std::string headerSkinDataName_ = "resizetoolbutton";
    std::string itemSkinDataName_ = "listbox";
    std::string checkSkinDataName_ = "checkbox";
    bool drawSkin_ = false;
    bool drawSkinLines_ = false;
    std::unique_ptr<TFont> defaultFont_;
    TColor defaultColor_ = clWindow;
    bool useSkinFont_ = true;
    TskSkinScrollBar* vScrollBar_ = nullptr;
    TskSkinScrollBar* hScrollBar_ = nullptr;
    int elementIndex_ = -1;
    TColor lineColor_ = clBtnShadow;
    bool scrollingFromBar_ = false;
    bool updatingBars_ = false;
    int lastVPos_ = 0;
    int lastHPos_ = 0;

    TWinControl* header_ = nullptr;
    TWndMethod headerOldProc_;
    int pressedSection_ = -1;
    bool headerPressed_ = false;
    bool dividerDragging_ = false;
    int headerIndex_ = -1;
    TskElementGeometry headerGeometry_;
    const TPixelImage* headerPicture_ = nullptr;
    skin::TRect headerDownRect_;
    TColor headerFontColor_ = clBtnText;
    TColor headerDownFontColor_ = clBtnText;
};

}  // namespace corvane
