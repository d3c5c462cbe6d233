#pragma once
// The chat input: a panel holding a browser control whose page has one frame
// in design mode, where the user types formatted text and places emotion
// pictures. Enter hands the text to the owner (OnEnterChat); ReadChatText
// turns the page into the compact chat text of the room protocol ("\e" /
// "\E" emotion codes) and ReadChatInfo wraps it in the editor's font. Keys
// and the right button come through HandleAppMessage, called by the owning
// window for the browser's messages.

#include <functional>
#include <string>

#include "Platform/Base/Messages.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Web/DropData.h"

namespace corvane {
class THtmlDocument;
class TMenuItem;
class TWebBrowser;
class TskSkinPopupMenu;
}  // namespace corvane

using TEnterChatEvent = std::function<void(corvane::TObject* sender)>;

class THtmlChatEdit : public corvane::TPanel {
public:
    static constexpr const char* DefaultFontStyle = "font:10pt 宋体; color:#000000";
    // What the clipboard or a drop may bring at once, in bytes.
    static constexpr std::size_t PasteLimit = 2048;

    explicit THtmlChatEdit(corvane::TComponent* owner);
    ~THtmlChatEdit() override;

    // For a message of the editor's browser: the right button opens the
    // editor's menu, Enter sends, Ctrl+Enter breaks the line, and Ctrl+A,
    // C, V, X, Q, F are the editor's; `handled` tells the caller to consume it.
    void HandleAppMessage(corvane::HWND wnd, corvane::TMessage& msg, bool& handled);

    // The chat text's length in GBK bytes, the editor left as it is.
    int GetTextLength();
    // The chat text; the editor is emptied.
    std::string ReadChatText();
    // The chat text in a FONT element of FontStyle; empty when there is no text.
    std::string ReadChatInfo();

    // The picture folder + fileName at the caret.
    void InsertEmotion(const std::string& folder, const std::string& fileName);
    void InsertHtml(const std::string& html);
    void SetHtml(const std::string& html);
    void SetText(const std::string& text);
    void Clear();
    void SetEditorFocus();
    void SetFont(corvane::TFontStyles style, const std::string& name, corvane::TColor color, int size);
    void SelectAll();
    void CopySelection();
    void CutSelection();
    // The clipboard's text (at most PasteLimit bytes, on whole characters)
    // as plain text at the caret; a text beginning with a line end pastes
    // nothing.
    void PasteText();
    // Dropped data: its text (at most PasteLimit bytes, on whole characters)
    // as plain text at the caret, once; pictures, files and other formats
    // are not taken.
    void DropText(const corvane::TDropData& data);

    corvane::TWebBrowser* wb() const { return wb_; }
    corvane::TskSkinPopupMenu* EditorMenu() const { return menu_; }
    // The editing surface, null until the page has it.
    corvane::THtmlDocument* GetEditorDocument();
    const std::string& EmotionFolder() const { return emotionFolder_; }

    int MaxLength = 1000;
    std::string FontStyle = DefaultFontStyle;
    TEnterChatEvent OnEnterChat;
    // A key pressed in the editor or text dropped on it, before it is handled.
    TEnterChatEvent OnTyping;
    TEnterChatEvent OnNavigateComplete2;

private:
    void LoadEditorPage();
    void BuildMenu();
    void HandleKey(corvane::TMessage& msg, bool& handled);
    void EnterPressed();
    void ShowContextMenu();
    // The body's chat text, without touching the editor.
    std::string ConvertBody();
    void PasteAtCaret(const std::string& html);
    // `text` cut to PasteLimit and escaped, so "<" and "&" stay text.
    void InsertPlainText(const std::string& text);

    corvane::TWebBrowser* wb_;
    corvane::TskSkinPopupMenu* menu_ = nullptr;
    corvane::TMenuItem* miSelectAll_ = nullptr;
    corvane::TMenuItem* miCopy_ = nullptr;
    corvane::TMenuItem* miPaste_ = nullptr;
    corvane::TMenuItem* miCut_ = nullptr;
    corvane::TMenuItem* miClear_ = nullptr;
    corvane::THtmlDocument* editor_ = nullptr;
    std::string emotionFolder_;
};

// "#" and the colour's red, green and blue as upper-case hexadecimal digits.
std::string ColorToHtml(corvane::TColor color);
// The text trimmed, each "<BR><!--  -->" made one blank.
std::string ReplaceLineBreakMarker(const std::string& text);
