#include "Skin/BoxControls/SkCustomEdit.h"

#include "Platform/Gui/Clipboard.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Menus/SkinMenuHost.h"

namespace corvane {

TskCustomEdit::TskCustomEdit(TComponent* owner) : TEdit(owner) {
    // Text at the top of the formatting rectangle, as a multi-line edit
    // window puts it; Enter and Esc never go into the text all the same.
    SetEditStyle(ES_MULTILINE | ES_LEFT);
    SetBorderStyle(bsNone);
    Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MakeLParam(2, 0));
}

// An open context menu closes while the edit is whole (freed), or at the
// latest as it goes (deleted).
TskCustomEdit::~TskCustomEdit() {
    contextMenu_.Close();
}

void TskCustomEdit::Destroying() {
    contextMenu_.Close();
    TEdit::Destroying();
}

void TskCustomEdit::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

// --- letter case -------------------------------------------------------------------

void TskCustomEdit::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    if (GetTextLen() > 0)
        SetText(ConvertCharCase(Text(), value));
}

bool TskCustomEdit::CaseMessage(TMessage& m) {
    switch (m.Msg) {
        case WM_CHAR:
            if (m.WParam < 0x80) {
                const std::string typed(1, static_cast<char>(m.WParam));
                m.WParam = static_cast<unsigned char>(ConvertCharCase(typed, charCase_)[0]);
            }
            TEdit::WndProc(m);
            return true;
        case WM_SETTEXT:
        case EM_REPLACESEL: {
            const char* text = reinterpret_cast<const char*>(m.LParam);
            const std::string converted = ConvertCharCase(text ? text : "", charCase_);
            m.LParam = reinterpret_cast<LPARAM>(converted.c_str());
            TEdit::WndProc(m);
            m.LParam = reinterpret_cast<LPARAM>(text);
            return true;
        }
        case WM_PASTE: {
            TClipboard clipboard;
            if (clipboard.HasText())
                SetSelText(clipboard.AsText());
            return true;
        }
        case WM_IME_ENDCOMPOSITION: {
            // What the input method committed is in the text already.
            const int start = SelStart(), length = SelLength();
            SetText(ConvertCharCase(Text(), charCase_));
            SetSelStart(start);
            SetSelLength(length);
            TEdit::WndProc(m);
            return true;
        }
        default:
            return false;
    }
}

// --- read-only and keys ------------------------------------------------------------

void TskCustomEdit::HandOverDialogChar(TMessage& m) {
    char16_t key = static_cast<char16_t>(m.WParam);
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (TCustomForm* form = GetParentForm(this))
        form->Perform(CM_DIALOGKEY, m.WParam, m.LParam);
}

void TskCustomEdit::WndProc(TMessage& m) {
    // Enter and Esc go to the form even in a read-only edit (below).
    const bool dialogChar = m.Msg == WM_CHAR && (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE);
    if (readOnly_ && !dialogChar && RefusedWhileReadOnly(m))
        return;
    if (charCase_ != ecNormal && !dialogChar && CaseMessage(m))
        return;
    switch (m.Msg) {
        case CM_WANTSPECIALKEY:
            // Enter and Esc come here as characters (below), not as dialog keys.
            if (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE) {
                m.Result = 1;
                return;
            }
            break;
        case WM_CHAR:
            if (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE) {
                HandOverDialogChar(m);
                return;
            }
            break;
        case WM_KEYDOWN:
            // Ctrl+A selects all here, before a key filter of the owner can
            // drop the control character it types.
            if (m.WParam == 'A' &&
                (TWindowSystem::Instance().KeyShift() & (ssShift | ssCtrl | ssAlt)) == ssCtrl)
                SelectAll();
            break;
        case WM_CONTEXTMENU:
            if (!PopupMenu()) {
                ContextMenu(m);
                return;
            }
            break;
        case WM_SKINMENU_COMMAND:
            contextMenu_.CommandDone();
            return;
        case WM_SETFOCUS:
            TEdit::WndProc(m);
            if (AutoSelect())
                SelectAll();
            return;
        case WM_LBUTTONDOWN:
            leftButtonDown_ = true;
            break;
        case WM_LBUTTONUP:
            leftButtonDown_ = false;
            break;
        case CM_CANCELMODE:
            TEdit::WndProc(m);
            if (OnEditCancelMode)
                OnEditCancelMode(reinterpret_cast<TControl*>(m.LParam));
            return;
        case WM_ERASEBKGND:
            if (transparent_) {
                // Nothing erased: what the owner painted shows through, and is
                // painted again under every repaint of the text (a text set
                // from code would otherwise be drawn over the old one).
                m.Result = 0;
                return;
            }
            break;
        default:
            break;
    }
    TEdit::WndProc(m);
}

// --- context menu ------------------------------------------------------------------

std::vector<TskEditMenuItem> TskCustomEdit::ContextMenuItems() const {
    TskEditMenuState s;
    s.CanUndo = CanUndo();
    s.HasSelection = SelLength() > 0;
    s.ReadOnly = readOnly_;
    s.ClipboardHasText = TClipboard().HasText();
    s.AllSelected = SelStart() == 0 && SelLength() == GetTextLen();
    const TskResourceStrData* texts = nullptr;
    if (ISkinMenuHost* host = FindSkinForm(GetParentForm(this)))
        if (TskSkinData* skin = host->SkinData())
            texts = skin->ResourceStrData();
    return BuildEditMenuItems(s, texts);
}

void TskCustomEdit::RunMenuCommand(TskEditCommand command) {
    RunEditCommand(*this, command);
}

void TskCustomEdit::ContextMenu(TMessage& m) {
    PopupContextMenu(ContextMenuItems(), ContextMenuPoint(*this, m.LParam));
}

void TskCustomEdit::PopupContextMenu(const std::vector<TskEditMenuItem>& items, TPoint screen) {
    contextMenu_.Popup(items, screen);
}

}  // namespace corvane
