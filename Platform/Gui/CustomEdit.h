#pragma once
// An edit control: Qt's editor edits and draws the text, the selection and
// the caret, while the control paints the background in its erase step
// (WM_ERASEBKGND with a device context, then WM_PAINT; the platform's own
// WM_PAINT handling is what lets Qt draw the text, over a transparent base).
// The edit messages (EM_*, WM_CUT ... WM_UNDO, WM_GETTEXT ...) are answered
// by the default handling, so a control that replaces the window procedure
// or a handler sees each of them first and may drop it. Keys edit the same
// way: WM_KEYDOWN and WM_CHAR type only when they reach the default
// handling, so a handler or hook that consumes one keeps it from the text.
//
// Positions count characters; MaxLength counts GBK bytes, and typing or
// pasting past it keeps only the characters that fit, never half of one.
// Setting Text is not limited. Qt's own context menu never shows: a right
// click or the menu key reaches the control as WM_CONTEXTMENU (the keyboard
// with the point (-1, -1)).

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Base/EditMessages.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/TextEditorHost.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

class TTextEditor;

class TCustomEdit : public TWinControl, protected TTextEditorHost {
public:
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    void SetText(const std::string& text) override;
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int bytes);
    // The platform's read-only style (ES_READONLY): no editing at all, while
    // selecting and copying still work.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    char16_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char16_t c);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    // bsSingle draws the platform's sunken frame inside the window.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    // ES_MULTILINE puts a single-line edit's text at the top of its
    // formatting rectangle instead of centring it.
    std::uint32_t EditStyle() const { return editStyle_; }
    void SetEditStyle(std::uint32_t style);
    // True (the default) shows no selection while the edit has not the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);

    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    void SelectAll();
    void ClearSelection() { Perform(WM_CLEAR); }
    void CopyToClipboard() { Perform(WM_COPY); }
    void CutToClipboard() { Perform(WM_CUT); }
    void PasteFromClipboard() { Perform(WM_PASTE); }
    void Undo() { Perform(WM_UNDO); }
    bool CanUndo() const;
    void ClearUndo() { Perform(EM_EMPTYUNDOBUFFER); }
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    // The text's length in characters, the unit of every position.
    int GetTextLen() const;
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

    // The text `proposed` becomes when the user's edit of `previous` must fit
    // `maxBytes` GBK bytes: the inserted part is cut at a character boundary.
    static std::string LimitEdit(const std::string& previous, const std::string& proposed, int maxBytes,
                                 int* cursor = nullptr);

protected:
    // `editor` (owned) is a widget and a TTextEditor made for this control.
    TCustomEdit(TComponent* owner, QWidget* editor);
    TTextEditor& Editor() const { return *editor_; }

    void DefaultHandler(TMessage& m) override;
    void WMPaint(TMessage& m) override;
    void WMSize(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;
    virtual void Change();
    // WM_GETDLGCODE's answer.
    virtual LRESULT DialogCode() const;
    // Scroll requests and scroll state (multi-line edits).
    virtual void ScrollMessage(TMessage&) {}
    virtual bool MultiLine() const { return false; }
    // Places the text in the formatting rectangle less the margins.
    void UpdateTextArea();

    bool PaintBackground(QPainter& painter) override;
    void TextChanged() override;
    void KeyboardContextMenu() override;
    void InputMethodCommitted() override;

private:
    bool EditMessage(TMessage& m);
    bool ClipboardMessage(TMessage& m);
    bool LineMessage(TMessage& m);
    bool KeyMessage(TMessage& m);
    void TypeCharacter(char16_t c);
    void TypeKey(std::uint16_t vk);
    void SetSelection(int anchor, int caret);
    void ApplyColors();
    void ApplyAlignment();
    TRect FormatRect() const;

    TTextEditor* editor_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    char16_t passwordChar_ = 0;
    char16_t highSurrogate_ = 0;
    TAlignment alignment_ = taLeftJustify;
    TBorderStyle borderStyle_ = bsSingle;
    std::uint32_t editStyle_ = ES_LEFT;
    std::optional<TRect> formatRect_;
    int leftMargin_ = 2;
    int rightMargin_ = 2;
    bool modified_ = false;
    bool hideSelection_ = true;
    bool settingText_ = false;
    HDC paintDc_ = nullptr;
    bool textWanted_ = false;
};

}  // namespace corvane
