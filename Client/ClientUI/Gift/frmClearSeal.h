#pragma once
// "清除印章": asks before a user's seal is cleared for 10000 coins. Shown
// modally by the room, which clears the seal when it returns OK.

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmClearSeal : public corvane::TForm {
public:
    static constexpr int DialogWidth = 306;
    static constexpr int DialogHeight = 113;

    // A null `skin` is the data module's first skin.
    explicit TfrmClearSeal(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    // Centres the question in the client width, whatever the skin's font.
    void CentreText();

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinStdLabel* lbClear;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;
};
