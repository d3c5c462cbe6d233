#pragma once
// "输入": types one quick or automatic reply in a small chat editor with an
// emotion button. Ask shows it modally and answers the chat text typed, or
// the empty text when cancelled or longer than the reply limit.

#include <string>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TTimer;
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane
class THtmlChatEdit;

class TfrmReplyInput : public corvane::TForm {
public:
    static constexpr int DialogWidth = 380;
    static constexpr int DialogHeight = 180;
    // The editor takes the prepared text this long after the input shows,
    // once its page has settled.
    static constexpr int ShowDelayMs = 100;

    explicit TfrmReplyInput(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);
    ~TfrmReplyInput() override;

    // Prepares the input with an existing reply (its emotion codes shown as
    // pictures). Not SetText: that is the window text of every control.
    void SetReplyText(const std::string& chatText);
    std::string Ask();

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinStdLabel* lblHint;
    THtmlChatEdit* hceInput;
    corvane::TskSkinButton* btnEmotion;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;
    corvane::TTimer* Timer1;

private:
    void FormShow();
    void Timer1Timer();
    void EmotionChosen(const std::string& fileName);

    std::string html_;
    corvane::TPoint emotionPoint_;
    corvane::THookRegistration hook_;
};
