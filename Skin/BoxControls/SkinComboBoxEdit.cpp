// The skinned combo box's editable style: the inner edit that takes the
// typed text, its keys and wheel, and the completion of the typed text to
// the first item it begins.
#include <algorithm>
#include <utility>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/Controls/SkinPaintTools.h"

namespace corvane {

namespace {

// Completion runs at most this often, so fast typing is not completed under the fingers.
constexpr std::uint32_t kCompletionPause = 200;

constexpr TFontCharset kShiftJisCharset = 128;
constexpr TFontCharset kBig5Charset = 136;

int FontTextHeight(const TFont& font) {
    TBitmap b(1, 1);
    b.Canvas().Font().Assign(font);
    return b.Canvas().TextHeight("Wg");
}

}  // namespace

void TskSkinCustomComboBox::SetStyle(TskSkinCustomComboBoxStyle value) {
    style_ = value;
    if (value == skcbEditStyle && !edit_) {
        CreateEditCtrl();
        // The edit takes the tab stop; a combo box without one gives it none.
        edit_->SetTabStop(TabStop());
        SetTabStop(false);
        edit_->SetText(Text());
        if (Focused() && edit_->CanFocus())
            edit_->SetFocus();
    } else if (value == skcbFixedStyle && edit_) {
        const bool tabStop = edit_->TabStop();
        const bool focused = edit_->Focused();
        RemoveEditCtrl();
        SetTabStop(tabStop);
        if (focused && CanFocus())
            SetFocus();
    }
    CalcRects();
    Invalidate();
}

void TskSkinCustomComboBox::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    if (edit_)
        edit_->SetCharCase(value);
}

void TskSkinCustomComboBox::CreateEditCtrl() {
    edit_ = std::make_unique<TskCustomEdit>(nullptr);
    edit_->SetParent(this);
    edit_->SetColor(defaultColor_);
    edit_->SetHideSelection(hideSelection_);
    edit_->SetVisible(true);
    edit_->OnChange = [this](TObject*) { EditChange(); };
    oldEditWindowProc_ = edit_->WindowProc;
    edit_->WindowProc = [this](TMessage& m) { EditWindowProcHook(m); };
    edit_->OnEditCancelMode = [this](TControl* focusTaker) { EditCancelMode(focusTaker); };
    // The edit's keys are the combo box's to its user.
    edit_->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState shift) {
        if (OnKeyDown)
            OnKeyDown(this, key, shift);
    };
    edit_->OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState shift) {
        if (OnKeyUp)
            OnKeyUp(this, key, shift);
    };
    edit_->OnKeyPress = [this](TObject*, char16_t& key) {
        if (OnKeyPress)
            OnKeyPress(this, key);
    };
    edit_->SetCharCase(charCase_);
    ApplyEditFont();
    edit_->SetTransparent(SkinnedLook());
    CalcRects();
}

void TskSkinCustomComboBox::RemoveEditCtrl() {
    if (!edit_)
        return;
    // Unhooked first: hiding a focused edit moves the focus on, which sends
    // the edit a cancel mode while the combo box may be going away.
    edit_->WindowProc = oldEditWindowProc_;
    edit_->OnChange = nullptr;
    edit_->OnEditCancelMode = nullptr;
    edit_->OnKeyDown = nullptr;
    edit_->OnKeyUp = nullptr;
    edit_->OnKeyPress = nullptr;
    edit_->SetVisible(false);
    edit_.reset();
    oldEditWindowProc_ = nullptr;
    editMouseIn_ = false;
}

// The edit fills the item area's width, as high as its text, centred in it.
void TskSkinCustomComboBox::PlaceEdit() {
    if (!edit_)
        return;
    const int height = FontTextHeight(edit_->Font());
    const int top = itemRect_.Top + itemRect_.Height() / 2 - height / 2;
    edit_->SetBounds(itemRect_.Left, top, itemRect_.Width(), height);
}

// --- the edit's messages -----------------------------------------------------------

void TskSkinCustomComboBox::EditWindowProcHook(TMessage& m) {
    switch (m.Msg) {
        case WM_SETFOCUS:
            oldEditWindowProc_(m);
            ApplyEditFont();
            Invalidate();
            return;
        case WM_KILLFOCUS:
            CloseUp(false);
            oldEditWindowProc_(m);
            ApplyEditFont();
            Invalidate();
            return;
        case WM_KEYDOWN:
            // Its key may come up after Ctrl.
            if ((TWindowSystem::Instance().KeyShift() & ssCtrl) != 0 && m.WParam != VK_CONTROL)
                shortcutKey_ = static_cast<std::uint16_t>(m.WParam);
            switch (m.WParam) {
                case VK_RETURN:
                    CloseUp(true);
                    break;
                case VK_ESCAPE:
                    CloseUp(false);
                    break;
                // Only the open list pages, without events.
                case VK_PRIOR:
                case VK_NEXT:
                    if (ListOpen())
                        MovePage(m.WParam == VK_NEXT, false);
                    break;
                case VK_UP:
                    EditStep(-1, true);
                    return;
                case VK_DOWN:
                    EditStep(1, true);
                    return;
                default:
                    break;
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            EditKeyUp(m);
            return;
        case WM_IME_ENDCOMPOSITION:
            // An input method's commit brings no key up: it completes as a typed key does.
            oldEditWindowProc_(m);
            if (edit_ && autoComplete_)
                EditAutoComplete();
            return;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            CloseUp(false);
            break;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            editMouseIn_ = m.Msg == CM_MOUSEENTER;
            ApplyEditFont();
            Invalidate();
            break;
        case WM_MOUSEWHEEL:
            EditStep(static_cast<std::int16_t>(HiWord(m.WParam)) < 1 ? 1 : -1, !ListOpen());
            break;
        default:
            break;
    }
    oldEditWindowProc_(m);
}

bool TskSkinCustomComboBox::DoubleByteCharset() const {
    const TFontCharset charset = SkinCharset(SkinData(), DefaultFont());
    return charset == kShiftJisCharset || charset == GB2312_CHARSET || charset == kBig5Charset;
}

// Completion after each key that typed something. With a double-byte charset
// the characters come from an input method whose keys say nothing of what
// they typed, so every key but the deleting ones completes; the completion
// left selected is dropped first (the selection only, never the text).
// Shortcuts (keys with Ctrl, and Ctrl itself) type nothing: a selection made
// with Ctrl+A stays.
void TskSkinCustomComboBox::EditKeyUp(TMessage& m) {
    const auto key = static_cast<std::uint16_t>(m.WParam);
    const bool shortcut = key == VK_CONTROL || (shortcutKey_ != 0 && key == std::exchange(shortcutKey_, 0));
    if (shortcut) {
        oldEditWindowProc_(m);
        return;
    }
    if (DoubleByteCharset()) {
        if (key != VK_DELETE && key != VK_BACK) {
            edit_->SetSelStart(edit_->SelStart() + edit_->SelLength());
            oldEditWindowProc_(m);
            if (edit_ && autoComplete_)
                EditAutoComplete();
            return;
        }
        oldEditWindowProc_(m);
        return;
    }
    oldEditWindowProc_(m);
    if (m.Msg == WM_KEYUP && key >= '0' && edit_ && autoComplete_)
        EditAutoComplete();
}

void TskSkinCustomComboBox::EditCancelMode(TControl* focusTaker) {
    if (focusTaker != this && !IsListPart(focusTaker))
        CloseUp(false);
}

bool TskSkinCustomComboBox::IsListPart(const TControl* control) const {
    return control && (control == listBox_ || control == &listBox_->ListBox() ||
                       control == listBox_->VScrollBar() || control == listBox_->HScrollBar());
}

// --- text and items ----------------------------------------------------------------

void TskSkinCustomComboBox::EditChange() {
    inEditChange_ = true;
    const std::string text = edit_->Text();
    if (!text.empty()) {
        const int found = FindFrom(-1, text);
        if (found >= 0) {
            if (autoComplete_)
                listBox_->SetItemIndex(found);
            else
                listBox_->SetTopIndex(found);
        }
    }
    SetText(text);
    inEditChange_ = false;
}

void TskSkinCustomComboBox::EditStep(int delta, bool change) {
    const int index = listBox_->ItemIndex() + delta;
    if (index < 0 || index >= Items().Count())
        return;
    listBox_->SetItemIndex(index);
    if (!change)
        return;
    SetText(Items().Get(index));
    if (edit_)
        edit_->SelectAll();
    if (OnClick)
        OnClick(this);
}

// The typed part stays, the rest of the first item it begins is selected.
// Always from the start: the edit's change has already made that item the
// list's selection, and a search after it would skip it.
void TskSkinCustomComboBox::EditAutoComplete() {
    const std::uint32_t now = TWindowSystem::Instance().Clock().TickCount();
    if (lastCompletion_ && now - *lastCompletion_ < kCompletionPause)
        return;
    lastCompletion_ = now;
    const std::string text = Text();
    if (text.empty())
        return;
    const int found = FindFrom(-1, text);
    if (found < 0)
        return;
    const int typed = edit_->GetTextLen();
    Select(found, true);
    if (!edit_)
        return;
    edit_->SetSelStart(typed);
    edit_->SetSelLength(edit_->GetTextLen() - typed);
}

}  // namespace corvane
