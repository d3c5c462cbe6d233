#pragma once
// The personal bank: moves gold between the user's purse and bank over a
// login-server link of its own. It shows both balances after each answer and
// every answer's outcome in its status line; amount and password can be
// typed only while the link is up. Closing it frees it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Gui/Form.h"

class TBankConnection;
class TTarnwickHelper;

namespace corvane {
class TskSkinButton;
class TskSkinComboBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinFrame;
class TskSkinPasswordEdit;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmPersonBank : public corvane::TForm {
public:
    using TSocketFactory = std::function<corvane::TInterfacePtr<ITarnwick>()>;

    // Without a factory the bank loads the socket library itself; without a
    // skin it takes the data module's first.
    explicit TfrmPersonBank(corvane::TComponent* owner, TSocketFactory createSocket = {},
                            corvane::TskSkinData* skin = nullptr);
    ~TfrmPersonBank() override;

    void SetConnection(std::uint32_t userId, const std::string& address, std::uint16_t port);
    // Reconnects from scratch and asks for the balances.
    void RefreshData();

    // The gold the user carries, after each answer that moved or showed it.
    std::function<void(std::int32_t carried)> OnCarried;

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinStdLabel* lblCarryScore;
    corvane::TskSkinStdLabel* lblBankScore;
    corvane::TskSkinComboBox* cbbOperationType;
    corvane::TskSkinEdit* edtModifyScore;
    corvane::TskSkinPasswordEdit* edtPassword;
    corvane::TskSkinStdLabel* lblTip5;
    corvane::TskSkinButton* btnRefresh;
    corvane::TskSkinButton* btnConfirm;
    corvane::TskSkinButton* btnCancel;

private:
    void BuildControls(corvane::TskSkinData* skin);
    corvane::TskSkinStdLabel* AddLabel(const std::string& text, int x, int y, corvane::TskSkinData* skin);
    corvane::TskSkinButton* AddButton(const std::string& caption, int x, corvane::TskSkinData* skin);
    void Confirm();
    void OperationChanged();
    void ShowState();

    std::unique_ptr<TTarnwickHelper> tarnwick_;
    std::unique_ptr<TBankConnection> bank_;
};
