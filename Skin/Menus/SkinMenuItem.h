#pragma once
// One drawn entry of a menu level for one platform menu item: its place in
// the level, its selection state, and its drawing from the skin's menu item
// description or in a plain look of system colours (background, caption,
// shortcut, sub-menu arrow, image or check and radio marks, the frame's
// window-command glyphs, headers and separators).

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TMenuItem;
class TskDataSkinMenuItem;
class TskSkinPopupWindow;

class TskSkinMenuItem {
public:
    TskSkinMenuItem(TskSkinPopupWindow* window, const TskDataSkinMenuItem* skinObject, TMenuItem* sourceItem);
    virtual ~TskSkinMenuItem() = default;

    // Draws the item at its rectangle; nothing when it is not shown.
    void Draw(TCanvas& canvas);
    void Redraw();
    virtual bool MorphNeeded();
    void MorphStep();
    // One step of the hover animation; false when nothing changed.
    bool AnimationStep();

    void ItemEnter(bool byKey);
    void ItemLeave();
    void ItemClick();

    TMenuItem* SourceItem() const { return sourceItem_; }
    TskSkinPopupWindow* Window() const { return window_; }
    bool IsSeparator() const;
    // A disabled item whose caption begins and ends with "-".
    bool IsHeader() const;
    // Enabled and not a separator: the keys and the mouse may select it.
    bool Selectable() const;
    bool HasChildren() const;
    bool IsHot() const { return Hot || SubMenuOpen; }

    TRect ItemRect;
    bool Hot = false;
    bool SubMenuOpen = false;
    bool Shown = true;
    bool AutoSelected = false;
    double MorphFactor = 0;
    int FrameIndex = 0;

private:
    bool Morphing() const;
    bool Animated() const;
    bool HasImage() const;
    void DrawPlain(TCanvas& canvas, int width, int height);
    void DrawSkinned(TCanvas& canvas, int width, int height, bool hot, bool fromFrame);
    void DrawSeparatorSkinned(TCanvas& canvas, int width, int height);
    void DrawHeaderSkinned(TCanvas& canvas, int width, int height);
    void DrawMarks(TCanvas& canvas, const TRect& textRect, TPoint glyph, TColor color, bool hot);
    bool DrawCommandGlyph(TCanvas& canvas, TPoint glyph, TColor color) const;
    void DrawImage(TCanvas& canvas, int x, int y, TColor frameColor);
    void DrawTexts(TCanvas& canvas, const TRect& tr, int imageColumn, int arrowGap, bool oddCorrection);
    TRect FrameRect() const;

    TskSkinPopupWindow* window_;
    const TskDataSkinMenuItem* skinObject_;
    const TPixelImage* skinPicture_ = nullptr;
    TMenuItem* sourceItem_;
};

}  // namespace corvane
