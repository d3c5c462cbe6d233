/*
 * Runs the chat input on top of a browser control whose first frame is the editing surface.
 * GetEditorDocument finds that frame on first need, and the methods that touch the text go through
 * it and do nothing while it is null. Keys and menu items end in the same commands, such as
 * PasteText and CutSelection. Text from the clipboard or a drop is cut and escaped before it
 * reaches the caret, while InsertHtml and SetHtml take markup as it is. SetFont keeps two things
 * in step: the look of the editor's body and FontStyle, which ReadChatInfo puts around the text.
 */
#include "Client/ClientUI/Chat/HtmlChatEdit.h"

#include <cstdio>

#include "Client/ClientUI/Chat/ChatMenuItem.h"
#include "Client/ClientUI/Chat/ChatTextConversion.h"
#include "Client/ClientUI/Chat/DocumentCommand.h"
#include "Client/ClientUI/Chat/PackPage.h"
#include "Client/ClientUI/Shell/DebugConsole.h"
#include "Common/Utility/ChatText.h"
#include "Platform/Base/Colors.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Clipboard.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

// The comment behind the BR marks a break made with Ctrl+Enter. HandleKey pastes this text and
// ReplaceLineBreakMarker looks for it byte by byte, so the two blanks inside matter.
constexpr const char* kLineBreakMarker = "<BR><!--  -->";

bool CtrlHeld() {
    return (TWindowSystem::Instance().KeyShift() & ssCtrl) != 0;
}

}  // namespace

std::string ColorToHtml(TColor color) {
    // A font's colour may be a system colour (clWindowText by default).
    color = static_cast<TColor>(ColorToRGB(color));
    // Seven characters and the closing zero. Red is the lowest byte of a TColor, so 0x0000FF gives
    // "#FF0000"; the masks hold each part to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

std::string ReplaceLineBreakMarker(const std::string& text) {
    const std::string_view trimmed = TrimControls(text);
    const std::string_view marker = kLineBreakMarker;
    std::string out;
    out.reserve(trimmed.size());
    for (std::size_t at = 0; at < trimmed.size();) {
        // Only the whole marker becomes a blank: "a", marker, "b" gives "a b", while a BR without
        // the comment is copied unchanged.
        if (trimmed.compare(at, marker.size(), marker) == 0) {
            out += ' ';
            at += marker.size();
        } else {
            out += trimmed[at++];
        }
    }
    return out;
}

THtmlChatEdit::THtmlChatEdit(TComponent* owner) : TPanel(owner), wb_(new TWebBrowser(this)) {
    SetBevelOuter(bvNone);
    wb_->SetParent(this);
    wb_->SetAlign(alClient);
    // Asking for the editor document here also stores the frame as soon as a finished page has
    // one. Completions that come before the frame exists are not passed on.
    wb_->OnNavigateComplete2 = [this](TObject*, const std::string&) {
        if (GetEditorDocument() && OnNavigateComplete2)
            OnNavigateComplete2(wb_);
    };
    wb_->OnDrop = [this](TObject*, const TDropData& data) { DropText(data); };
    // LoadEditorPage fills the browser's current document, so the blank page has to come first.
    // The handlers are set before it because a completion may be raised from within the call.
    wb_->Navigate("about:blank");
    LoadEditorPage();
    BuildMenu();
}

THtmlChatEdit::~THtmlChatEdit() = default;

// Without a document or the pack's page there is no editing frame, and the editor then stays
// inactive rather than failing.
void THtmlChatEdit::LoadEditorPage() {
    if (THtmlDocument* document = wb_->Document())
        LoadPackPage(*document, "editor");
}

// The keys named in the captions are only text; HandleKey acts on them, so a changed key must be
// changed in both places. The items are kept because ShowContextMenu enables and disables them.
void THtmlChatEdit::BuildMenu() {
    menu_ = new TskSkinPopupMenu(this);
    miSelectAll_ = AddChatMenuItem(*menu_, "全选(Ctrl+A)", [this](TObject*) { SelectAll(); });
    miCopy_ = AddChatMenuItem(*menu_, "复制(Ctrl+C)", [this](TObject*) { CopySelection(); });
    miPaste_ = AddChatMenuItem(*menu_, "粘贴(Ctrl+V)", [this](TObject*) { PasteText(); });
    miCut_ = AddChatMenuItem(*menu_, "剪切(Ctrl+X)", [this](TObject*) { CutSelection(); });
    miClear_ = AddChatMenuItem(*menu_, "清除(Ctrl+Q)", [this](TObject*) { Clear(); });
}

// Once found, the frame is kept and not looked up again, so the page must not be replaced after
// that. Until then each call tries anew, and callers must expect null.
THtmlDocument* THtmlChatEdit::GetEditorDocument() {
    if (!editor_ && wb_->Document() && wb_->Document()->FrameCount() > 0)
        editor_ = wb_->Document()->Frame(0);
    return editor_;
}

// --- keys and the menu --------------------------------------------------------------

void THtmlChatEdit::HandleAppMessage(HWND wnd, TMessage& msg, bool& handled) {
    if (wnd != wb_->Handle())
        return;
    switch (msg.Msg) {
        case WM_RBUTTONUP:
            // The release is consumed as well as the press, so that the browser does not open its
            // own menu over the editor's.
            handled = true;
            break;
        case WM_RBUTTONDOWN:
            ShowContextMenu();
            handled = true;
            break;
        case WM_KEYDOWN:
            // Raised for every key press, also for Ctrl alone or an Enter that sends nothing.
            if (OnTyping)
                OnTyping(this);
            HandleKey(msg, handled);
            break;
        default:
            break;
    }
}

void THtmlChatEdit::HandleKey(TMessage& msg, bool& handled) {
    const bool ctrl = CtrlHeld();
    if (msg.WParam == VK_RETURN) {
        if (ctrl) {
            // With no editing frame the key stays unhandled and goes on to the browser.
            if (THtmlDocument* editor = GetEditorDocument()) {
                editor->Selection().PasteHTML(kLineBreakMarker);
                handled = true;
            }
        } else {
            // Consumed even when nothing is sent, or the browser would put a line break into the
            // text.
            EnterPressed();
            handled = true;
        }
        return;
    }
    // Plain keys are left to the browser, which does the typing.
    if (!ctrl)
        return;
    switch (msg.WParam) {
        case 'A':
            SelectAll();
            break;
        case 'C':
            CopySelection();
            break;
        case 'V':
            PasteText();
            break;
        case 'X':
            CutSelection();
            break;
        case 'Q':
            Clear();
            break;
        // Taken without doing anything, which keeps the browser's own find window away.
        case 'F':
            break;
        default:
            // Leaves before `handled` is set, so other Ctrl combinations still reach the browser.
            return;
    }
    handled = true;
}

void THtmlChatEdit::EnterPressed() {
    if (!OnEnterChat)
        return;
    const int length = GetTextLength();
    // The limit counts GBK bytes of the converted chat text, not characters or HTML. With the
    // default of 1000, 500 Chinese characters of two bytes each still pass and one more brings the
    // warning. The text stays in the editor then; it is emptied only when the owner reads it with
    // ReadChatText or ReadChatInfo.
    if (length > MaxLength) {
        TCustomForm* form = GetParentForm(this);
        MessageBox(form ? form->Handle() : nullptr, "您输入的字数超过最大字符限制！", "提示",
                   MB_OK | MB_ICONWARNING);
    } else if (length > 0) {
        OnEnterChat(this);
    }
}

void THtmlChatEdit::ShowContextMenu() {
    THtmlDocument* editor = GetEditorDocument();
    if (!editor)
        return;
    const bool hasText = !editor->Body()->InnerText().empty();
    const bool hasSelection = !editor->Selection().Text().empty();
    miSelectAll_->SetEnabled(hasText);
    miClear_->SetEnabled(hasText);
    miCopy_->SetEnabled(hasSelection);
    miCut_->SetEnabled(hasSelection);
    // Always on, as PasteText itself ignores a clipboard without usable text.
    miPaste_->SetEnabled(true);
    const TPoint cursor = TWindowSystem::Instance().CursorPos();
    menu_->MenuForm = GetParentForm(this);
    menu_->Popup(cursor.X, cursor.Y);
}

// --- reading ------------------------------------------------------------------------

std::string THtmlChatEdit::ConvertBody() {
    THtmlDocument* editor = GetEditorDocument();
    if (!editor)
        return {};
    editor->ReadBackEdits();
    return ChatTextFromBody(*editor->Body());
}

int THtmlChatEdit::GetTextLength() {
    return static_cast<int>(GbkByteLength(ConvertBody()));
}

// The editor is emptied even when the conversion yields nothing, so a second call finds no text.
// Use GetTextLength to look without taking.
std::string THtmlChatEdit::ReadChatText() {
    THtmlDocument* editor = GetEditorDocument();
    if (!editor)
        return {};
    DebugLog("ReadChatInfo outerHtml:" + editor->Body()->OuterHTML());
    // Converted before the editor is emptied, so nothing typed is lost.
    std::string text = ChatTextFromBody(*editor->Body());
    Clear();
    if (text.empty())
        DebugLog("ReadChatInfo Result:");
    return text;
}

std::string THtmlChatEdit::ReadChatInfo() {
    // This empties the editor too: call either this method or ReadChatText for a message, not
    // both.
    const std::string text = ReadChatText();
    if (text.empty())
        return {};
    std::string info = "<FONT STYLE=\"" + FontStyle + "\">" + text + "</FONT>";
    DebugLog("ReadChatInfo Result:" + info);
    return info;
}

// --- changing the text --------------------------------------------------------------

void THtmlChatEdit::PasteAtCaret(const std::string& html) {
    THtmlDocument* editor = GetEditorDocument();
    if (!editor)
        return;
    // The focus may be on a button or another window when this is called; it goes to the editor
    // first so that the user can type on after the insertion.
    editor->Focus();
    editor->Selection().PasteHTML(html);
}

void THtmlChatEdit::InsertEmotion(const std::string& folder, const std::string& fileName) {
    emotionFolder_ = folder;
    // The two parts are joined as they are, so the folder must bring its own closing separator:
    // "pic/" and "1.gif" give "pic/1.gif".
    PasteAtCaret("<img src=\"" + folder + fileName + "\">");
}

// The text is taken as markup. Plain text belongs in InsertPlainText, which escapes it.
void THtmlChatEdit::InsertHtml(const std::string& html) {
    PasteAtCaret(html);
}

void THtmlChatEdit::SetHtml(const std::string& html) {
    if (THtmlDocument* editor = GetEditorDocument())
        editor->Body()->SetInnerHTML(html);
}

void THtmlChatEdit::SetText(const std::string& text) {
    if (THtmlDocument* editor = GetEditorDocument())
        editor->Body()->CreateTextRange().SetText(text);
}

void THtmlChatEdit::Clear() {
    if (THtmlDocument* editor = GetEditorDocument())
        editor->Body()->SetInnerHTML("");
}

void THtmlChatEdit::SetEditorFocus() {
    if (THtmlDocument* editor = GetEditorDocument())
        editor->Focus();
}

// Builds the style text in the order the CSS font shorthand demands: weight and slant before the
// size, the family last. Bold 10pt 宋体 in red starts as "font:bold 10pt 宋体; color:" followed by the
// colour. That colour is read back from the body, so SetColor must run before it is appended.
// Without an editor FontStyle keeps its old value.
void THtmlChatEdit::SetFont(TFontStyles style, const std::string& name, TColor color, int size) {
    THtmlDocument* editor = GetEditorDocument();
    if (!editor)
        return;
    THtmlStyle body = editor->Body()->Style();
    std::string fontStyle = "font:";
    body.SetFontWeight(style & fsBold ? "bold" : "normal");
    if (style & fsBold)
        fontStyle += "bold ";
    body.SetFontStyle(style & fsItalic ? "italic" : "normal");
    if (style & fsItalic)
        fontStyle += "italic ";
    body.SetColor(ColorToHtml(color));
    body.SetFontSize(std::to_string(size) + "pt");
    body.SetFontFamily(name);
    // "color:" so that the colour reaches the receivers: "color=" is no style
    // property and the chosen colour would be dropped by every view.
    fontStyle += std::to_string(size) + "pt " + name + "; color:" + body.Color();
    // Underline has no place in the font shorthand, so it follows as a property of its own.
    body.SetTextDecorationUnderline((style & fsUnderline) != 0);
    if (style & fsUnderline)
        fontStyle += "; text-decoration:underline";
    FontStyle = fontStyle;
}

void THtmlChatEdit::SelectAll() {
    RunEnabledCommand(GetEditorDocument(), "SelectAll");
}

void THtmlChatEdit::CopySelection() {
    RunEnabledCommand(GetEditorDocument(), "Copy");
}

void THtmlChatEdit::CutSelection() {
    RunEnabledCommand(GetEditorDocument(), "Cut");
}

void THtmlChatEdit::InsertPlainText(const std::string& text) {
    // Cut before escaping: the limit then counts the user's own text, and no entity such as "&lt;"
    // can be split at the end.
    const std::string cut = TruncateToGbkBudget(text, PasteLimit);
    if (!cut.empty())
        InsertHtml(EscapeHtml(cut));
}

void THtmlChatEdit::PasteText() {
    const std::string text = TClipboard().AsText();
    if (text.empty() || text[0] == '\r' || text[0] == '\n')
        return;
    InsertPlainText(text);
}

void THtmlChatEdit::DropText(const TDropData& data) {
    // Raised for any drop, even one without a plain text format.
    if (OnTyping)
        OnTyping(this);
    // A source offers its text in several formats: the first is enough.
    for (const TDropFormat& format : data)
        if (format.Format == "text/plain") {
            InsertPlainText(format.Data);
            return;
        }
}
