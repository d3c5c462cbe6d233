#pragma once
// A password field that owns its whole behaviour: the plain text stays in
// the control, every character shows as one glyph (a rounded square, a
// square or a triangle) in a cell of fixed width, and caret, selection,
// horizontal scroll, keys and mouse are the control's own. It takes text
// from the clipboard but never gives any out. Drawn from an "edit" element
// (the frame's picture for rest, and hot or focused), plain without one.

#include <memory>
#include <string>

#include "Platform/Gui/Timer.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/PasswordText.h"
#include "Skin/Controls/SkinCustomControl.h"

namespace corvane {

enum TskPasswordKind { pkRoundRect, pkRect, pkTriangle };

class TskSkinPasswordEdit : public TskSkinCustomControl {
public:
    explicit TskSkinPasswordEdit(TComponent* owner);

    // The password; hides the window text of the base, which it never uses.
    std::string Text() const { return text_.Text(); }
    void SetText(const std::string& value) override;

    TskPasswordKind PasswordKind() const { return passwordKind_; }
    void SetPasswordKind(TskPasswordKind value);
    TAlignment TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(TAlignment value);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    // In GBK bytes; 0 means no limit. Input that would pass it is refused whole.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value) { maxLength_ = value; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    TColor DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(TColor value);
    void SetCursor(TCursor cursor) override;

    int CaretPosition() const { return text_.Caret(); }
    void SetCaretPosition(int pos);
    int SelStart() const { return text_.SelStart(); }
    int SelLength() const { return text_.SelLength(); }
    int FirstVisibleChar() const { return firstVisibleChar_; }
    void SelectAll();
    void ClearSelection();
    void PasteFromClipboard();

    // Where the glyphs go, in control coordinates, and one glyph's cell width.
    TRect TextRect() const;
    int CellWidth() const;
    int CharPosToX(int pos) const;
    int XToCharPos(int x) const;

    TNotifyEvent OnChange;

protected:
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinImage(TBitmap& bitmap) override;
    void CalcSkinSize(int& width, int& height) override;
    void Dispatch(TMessage& m) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void WMLButtonDblClk(TMessage& m) override;
    void WMSetFocus(TMessage& m) override;
    void WMKillFocus(TMessage& m) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    void CMEnabledChanged(TMessage& m) override;
    virtual void Change();

private:
    struct TSkinCopy {
        skin::TRect skinRect, activeSkinRect, clientRect;
        int leftOffset = 0, rightOffset = 0;
        TskEditTextLook text;
    };

    std::string Converted(const std::string& value) const;
    void Edited(bool changed);
    void ScrollToCaret();
    // The caret blinks while the field has the focus; a move shows it at once.
    void RestartCaretBlink();
    int AlignmentShift() const;
    bool ShowsSelection() const;
    TRect SelectionRect() const;
    void DrawContent(TCanvas& canvas);
    void DrawGlyph(TCanvas& canvas, const TRect& cell, TColor color) const;
    TColor GlyphColor() const;

    TskPasswordText text_;
    TSkinCopy skinCopy_;
    TskPasswordKind passwordKind_ = pkRoundRect;
    TAlignment textAlignment_ = taLeftJustify;
    TEditCharCase charCase_ = ecNormal;
    TColor defaultColor_ = clWindow;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
    bool readOnly_ = false;
    int maxLength_ = 0;
    int firstVisibleChar_ = 1;
    bool mouseIn_ = false;
    bool mouseSelecting_ = false;
    bool caretShown_ = true;
    std::unique_ptr<TTimer> caretTimer_;
};

}  // namespace corvane
