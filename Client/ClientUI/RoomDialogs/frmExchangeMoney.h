#pragma once
// The points exchange dialog ("积分兑换"): an amount of the user's points,
// checked against what he has and the least exchangeable amount, goes to
// OnExchange. Made for each use; it frees itself when closed.

#include <cstdint>
#include <functional>

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinData;
class TskSkinEdit;
}  // namespace corvane

class TfrmExchangeMoney : public corvane::TForm {
public:
    // The least amount exchanged; exactly this much is accepted.
    static constexpr std::int32_t LeastAmount = 1000;

    explicit TfrmExchangeMoney(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    // Empties the amount box; `Ask` also shows the dialog modally.
    void Prepare(std::int32_t available);
    corvane::TModalResult Ask(std::int32_t available);
    // "确定": true when the amount went to OnExchange (the dialog then
    // closes); otherwise a message says why and the dialog stays.
    bool Confirm();

    corvane::TskSkinEdit* edtGiftExchange;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;
    std::function<void(std::int32_t amount)> OnExchange;

private:
    std::int32_t available_ = 0;
};
