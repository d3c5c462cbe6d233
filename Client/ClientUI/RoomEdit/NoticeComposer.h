#pragma once
// What the horn, temporary-notice and system-notice composers share: a chat
// editor with a font bar whose font is the user's own for that composer,
// and sending, which measures the text twice: the typed text against the
// composer's limit, then the text as it will travel (its FONT element and
// any prefix) against the field that carries it, cut between whole
// characters when it is longer. Closing hides the composer; it neither
// closes nor empties itself after sending.

#include <cstddef>
#include <string>

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TFont;
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinPanel;
class TskSkinStdLabel;
}  // namespace corvane
class THtmlChatEdit;
class TframeFont;

class TNoticeComposer : public corvane::TForm {
public:
    struct TKind {
        const char* Caption;
        const char* Prompt;  // empty: the composer makes its own
        int Limit;           // of the typed text, in bytes
        const char* SendCaption;
        bool EnterSends;
        bool FontButton;  // else the font bar is always shown
        bool EmotionButton;
        std::string TUserFont::*FontEntry;
        const char* FontKey;  // of Config.dat [Font]
        int FixedSize;        // 0: the font bar's size
        corvane::UINT OverLimitIcon;
        const char* OverLimitCaption;
        const char* Prefix;      // before the text sent
        std::size_t FieldBytes;  // 0: the text travels without a field limit
    };

    static constexpr int DialogWidth = 430;
    static constexpr int DialogHeight = 220;
    static constexpr const char* OverLimitText = "您输入的字数超过最大字符限制！";

    ~TNoticeComposer() override;

    // The send button, or Enter where the composer sends on Enter.
    void Send();
    const TKind& Kind() const { return kind_; }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinStdLabel* lblPrompt;
    corvane::TskSkinPanel* pnlFont;
    TframeFont* frmFont;
    THtmlChatEdit* htmlchtdt;
    corvane::TskSkinButton* btnFont = nullptr;
    corvane::TskSkinButton* btnEmotion = nullptr;
    corvane::TskSkinButton* btnSend;

protected:
    TNoticeComposer(corvane::TComponent* owner, const TKind& kind, corvane::TskSkinData* skin);

    virtual bool HasHandler() const = 0;
    // Hands the final text to the room window's handler.
    virtual void Deliver(const std::string& text) = 0;
    // Where the composer's own controls go above the editor.
    static constexpr int PromptTop = 8;
    static constexpr int EditorTop = 56;
    corvane::TskSkinData* Skin() const { return skin_; }

private:
    void EditorReady();
    void FontChanged(corvane::TFont& font, const std::string& specText);
    void ApplyFont(const corvane::TFont& font);

    TKind kind_;
    corvane::TskSkinData* skin_;
    corvane::TPoint emotionPoint_;
    corvane::THookRegistration hook_;
};
