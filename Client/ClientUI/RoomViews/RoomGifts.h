#pragma once
// The room window's gifts: the gift panel in the right column and the
// dialogs it and the user menu open (gift with a message, world gift,
// cheque, group gift, seal, clear seal, my gifts), each made on first use,
// owned by the room and reused. What they choose goes to the room's engine;
// the gifts of the visit are tallied for the my-gifts window.

#include <cstdint>
#include <memory>
#include <string>

#include "Client/ClientUI/RoomCommands/UserMenuRules.h"

namespace corvane {
class TComponent;
class TWinControl;
}  // namespace corvane

class TfrmClearSeal;
class TfrmGiftAttachMessage;
class TfrmGiveCheque;
class TfrmGiveGroupGift;
class IRoomSession;
class IRoomViews;
class TfrmMyGift;
class TfrmSeal;
class TfrmWorldGiftProp;
class TGiftPanel;
class TGiftStatistic;
class TRoomCommands;
class TUserListPanel;
struct TGiftInfo;

class TRoomGifts {
public:
    // The gift panel goes into `place`; it and the dialogs are owned by `window`.
    TRoomGifts(corvane::TComponent& window, corvane::TWinControl& place, IRoomSession& session,
               IRoomViews& views, const TGiftStatistic& tallies, TUserListPanel& userList,
               TRoomCommands& commands);
    ~TRoomGifts();
    TRoomGifts(const TRoomGifts&) = delete;
    TRoomGifts& operator=(const TRoomGifts&) = delete;

    TGiftPanel& Panel() const { return *panel_; }
    // A user picked as gift receiver (never the own user).
    void SelectReceiver(std::int32_t userId, const std::string& nickName);
    void SetMoney(std::int32_t gold, std::int32_t score);
    void RemoveReceiver(std::int32_t userId);
    void RenameReceiver(std::int32_t userId, const std::string& nickName);
    // The room's tallies changed: a showing my-gifts window shows them.
    void TalliesChanged();

    // The gift panel's and the user menu's roads.
    void MyGiftClick();
    void GroupGiftClick();
    void ChequeClick(std::int32_t receiverId, const std::string& nickName, const TGiftInfo& gift);
    void MenuItem(TUserMenuItem item, const TUserMenuTarget& target);

    // The dialogs, null until first used.
    TfrmMyGift* MyGiftWindow() const { return frmMyGift_; }
    TfrmGiveGroupGift* GroupGiftDialog() const { return frmGroupGift_; }
    TfrmGiveCheque* ChequeDialog() const { return frmCheque_; }
    TfrmSeal* SealDialog() const { return frmSeal_; }
    TfrmClearSeal* ClearSealDialog() const { return frmClearSeal_; }
    TfrmGiftAttachMessage* GiftMessageDialog() const { return frmGiftMessage_; }

private:
    void SendGift(std::int32_t receiverId, std::int32_t giftId, std::int32_t count, const std::string& text,
                  std::uint8_t worldFlag);
    void OpenGiftMessage(const TUserMenuTarget& target);
    void OpenWorldGift(const TUserMenuTarget& target);
    void OpenSeal(const TUserMenuTarget& target);
    void AskClearSeal(const TUserMenuTarget& target);
    std::int32_t OwnId() const;

    corvane::TComponent& window_;
    IRoomSession& session_;
    IRoomViews& views_;
    const TGiftStatistic& tallies_;
    TUserListPanel& userList_;
    // Cleared when the room's gifts go: a modal question may outlive them.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    TGiftPanel* panel_ = nullptr;
    TfrmMyGift* frmMyGift_ = nullptr;
    TfrmGiveGroupGift* frmGroupGift_ = nullptr;
    TfrmGiveCheque* frmCheque_ = nullptr;
    TfrmSeal* frmSeal_ = nullptr;
    TfrmClearSeal* frmClearSeal_ = nullptr;
    TfrmGiftAttachMessage* frmGiftMessage_ = nullptr;
    TfrmWorldGiftProp* frmWorldGift_ = nullptr;
};
