#pragma once
// "支票": a cheque to the receiver chosen in the gift panel. The amount is
// typed in units of ten thousand coins (50 to 5000) and the receiver's id
// typed once more to confirm; both are checked here with a hint, everything
// else is the servers' to answer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinData;
class TskSkinEdit;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmGiveCheque : public corvane::TForm {
public:
    using TGiveChequeEvent = std::function<void(std::int32_t receiverId, std::int32_t giftId,
                                                std::int32_t amount, const std::string& nickName)>;
    enum class TCheck { Ok, Amount, UserId };

    static constexpr int DialogWidth = 254;
    static constexpr int DialogHeight = 243;
    static constexpr std::int32_t MinAmount = 50;
    static constexpr std::int32_t MaxAmount = 5000;

    // A null `skin` is the data module's first skin.
    explicit TfrmGiveCheque(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    // What the two boxes' texts say of a cheque to `receiverId`.
    static TCheck Check(std::string_view amountText, std::string_view userIdText, std::int32_t receiverId);
    void SetTarget(std::int32_t receiverId, std::int32_t giftId, const std::string& nickName);
    // The confirm button.
    void Confirm();

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinEdit* edtGiveValue;
    corvane::TskSkinStdLabel* lbUser;
    corvane::TskSkinEdit* edtUserID;
    corvane::TskSkinStdLabel* lbHint;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;

    TGiveChequeEvent OnGiveCheque;

private:
    corvane::TskSkinData* skin_;
    std::int32_t receiverId_ = 0;
    std::int32_t giftId_ = 0;
    std::string nickName_;
};
