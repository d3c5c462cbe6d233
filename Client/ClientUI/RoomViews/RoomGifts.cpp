/*
 * Connects the gift panel, the gift items of the user menu and the gift and seal windows to the
 * room's engine. The constructor creates the panel and sets the callbacks; each window is made on
 * first use, kept, and given a new target whenever it opens. Gifts from all these sources meet in
 * SendGift, while cheques and seals have engine calls of their own. The engine is fetched at the
 * moment of sending, and without one the order is dropped silently. Clearing a seal is the one
 * step that waits in a modal dialog, so it must allow for this object being destroyed meanwhile.
 */
#include "Client/ClientUI/RoomViews/RoomGifts.h"

#include <vector>

#include "Client/ClientUI/Gift/GiftPanel.h"
#include "Client/ClientUI/Gift/frmClearSeal.h"
#include "Client/ClientUI/Gift/frmGiftAttachMessage.h"
#include "Client/ClientUI/Gift/frmGiveCheque.h"
#include "Client/ClientUI/Gift/frmGiveGroupGift.h"
#include "Client/ClientUI/Gift/frmMyGift.h"
#include "Client/ClientUI/Gift/frmSeal.h"
#include "Client/ClientUI/Gift/frmWorldGiftProp.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/Room/RoomViews.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Platform/Base/Text.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Engine/Data/SkinData.h"

using namespace corvane;

namespace {

constexpr const char* kNoGiftsLine = "您没有发送过礼物，也没有收到过礼物。<BR>";
// Counted in GBK bytes: room for fifteen two-byte characters, with one byte over.
constexpr std::size_t kSealNickBytes = 31;

std::string PictureFolder() {
    // Joined without a separator, so AppPath must already end with one.
    return AppPath + "GiftItem/";
}

std::vector<TSealInfo> SealsOfTable() {
    std::vector<TSealInfo> seals;
    // Without a table the result is empty, and the seal window opens with nothing to choose. The
    // seals are copied, so the result does not depend on the table afterwards.
    if (gSealList != nullptr)
        for (const auto& [key, seal] : *gSealList)
            seals.push_back(seal);
    return seals;
}

}  // namespace

// `commands` is not kept as a member, but the panel's exchange handler holds a reference to it,
// and its OnGiftItem in turn captures `this`. Each of the two must therefore be alive whenever the
// other can raise an event. The session, views, tallies and user list are held by reference too.
TRoomGifts::TRoomGifts(TComponent& window, TWinControl& place, IRoomSession& session, IRoomViews& views,
                       const TGiftStatistic& tallies, TUserListPanel& userList, TRoomCommands& commands)
    : window_(window), session_(session), views_(views), tallies_(tallies), userList_(userList) {
    panel_ = new TGiftPanel(&window);
    panel_->SetName("GiftPanel");
    panel_->SetParent(&place);
    panel_->SetAlign(alClient);
    panel_->SetSkinData(gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr);
    // Without the catalogue the panel still appears, only with no gifts loaded.
    if (gGiftInfoManager != nullptr) {
        // The catalogue is only read once filled; the lists only draw from it.
        auto* pictures = const_cast<TImageList*>(&gGiftInfoManager->Pictures());
        panel_->LoadGifts(1, "", pictures, gGiftInfoManager->Gifts(), PictureFolder());
    }
    // Gifts from the panel carry no message and go out with the world flag 0.
    panel_->OnGiveGift = [this](std::int32_t receiver, std::int32_t gift, std::int32_t count) {
        SendGift(receiver, gift, count, "", 0);
    };
    panel_->OnGiveGroupGift = [this] { GroupGiftClick(); };
    panel_->OnGiveEventSpecial = [this](std::int32_t receiver, const std::string& nick,
                                        const TGiftInfo& gift) { ChequeClick(receiver, nick, gift); };
    panel_->OnExchange = [&commands] { commands.ExchangeClick(); };
    panel_->OnMyGift = [this] { MyGiftClick(); };
    commands.OnGiftItem = [this](TUserMenuItem item, const TUserMenuTarget& target) {
        MenuItem(item, target);
    };
}

// AskClearSeal may still be waiting in its dialog further up the stack. It holds its own share of
// this flag and learns from it that the object is gone.
TRoomGifts::~TRoomGifts() {
    *alive_ = false;
}

std::int32_t TRoomGifts::OwnId() const {
    const TMyselfInfo* myself = session_.Myself();
    // Until the own user's record is there, the id held by the user list stands in for it.
    return myself != nullptr ? myself->UserId : userList_.UserID();
}

// The common way out for single, group, message and world gifts. Only OpenWorldGift passes a
// `worldFlag` of 1.
void TRoomGifts::SendGift(std::int32_t receiverId, std::int32_t giftId, std::int32_t count,
                          const std::string& text, std::uint8_t worldFlag) {
    if (IClientEngine* engine = session_.Engine())
        engine->SendGift(receiverId, giftId, count, text.c_str(), worldFlag);
}

void TRoomGifts::SelectReceiver(std::int32_t userId, const std::string& nickName) {
    // The own id is ignored, so the panel keeps the receiver it had.
    if (userId != OwnId())
        panel_->SelectReceiver(userId, nickName);
}

void TRoomGifts::SetMoney(std::int32_t gold, std::int32_t score) {
    panel_->SetMoney(gold, score);
    // Once made, the group window is updated even while hidden; it takes the gold only, not the
    // score.
    if (frmGroupGift_ != nullptr)
        frmGroupGift_->SetUserMoney(gold);
}

// Only the panel needs telling. The group window loads the whole user list again each time it is
// opened.
void TRoomGifts::RemoveReceiver(std::int32_t userId) {
    panel_->RemoveReceiver(userId);
}

void TRoomGifts::RenameReceiver(std::int32_t userId, const std::string& nickName) {
    panel_->RenameReceiver(userId, nickName);
}

void TRoomGifts::TalliesChanged() {
    // A hidden window is left alone, because MyGiftClick loads the tallies again before showing
    // it.
    if (frmMyGift_ != nullptr && frmMyGift_->Visible())
        frmMyGift_->LoadStatistic(tallies_);
}

void TRoomGifts::MyGiftClick() {
    // With nothing sent or received, a line in the private view takes the place of an empty
    // window.
    if (tallies_.Empty()) {
        views_.AppendPrivate(kNoGiftsLine);
        return;
    }
    // Closing must only hide the window: the pointer is kept, tested in TalliesChanged and used
    // again here.
    if (frmMyGift_ == nullptr)
        frmMyGift_ = new TfrmMyGift(&window_, TfrmMyGift::TOnClose::Hide);
    frmMyGift_->LoadStatistic(tallies_);
    frmMyGift_->Show();
}

void TRoomGifts::GroupGiftClick() {
    // The window is built on the catalogue and cannot be made without it.
    if (gGiftInfoManager == nullptr)
        return;
    if (frmGroupGift_ == nullptr) {
        frmGroupGift_ = new TfrmGiveGroupGift(&window_, *gGiftInfoManager, PictureFolder());
        // Set once at creation, as the handler gets receiver, gift and count as arguments and
        // captures nothing that changes between openings.
        frmGroupGift_->OnGiveGroupGift = [this](std::int32_t receiver, std::int32_t gift,
                                                std::int32_t count) {
            SendGift(receiver, gift, count, "", 0);
        };
    }
    const TMyselfInfo* myself = session_.Myself();
    // Users and gold are refreshed on every opening, also for a window made earlier. Without an
    // own record both gold and id are passed as 0.
    frmGroupGift_->LoadUsers(gKestrine != nullptr ? gKestrine->imgLstUserOrder : nullptr, userList_.Users(),
                             myself != nullptr ? myself->Gold : 0, myself != nullptr ? myself->UserId : 0);
    frmGroupGift_->Show();
}

void TRoomGifts::ChequeClick(std::int32_t receiverId, const std::string& nickName, const TGiftInfo& gift) {
    if (frmCheque_ == nullptr)
        frmCheque_ = new TfrmGiveCheque(&window_);
    // The window is reused, so receiver and gift have to be set before each showing; otherwise it
    // would still hold those of the last cheque.
    frmCheque_->SetTarget(receiverId, gift.Id, nickName);
    frmCheque_->OnGiveCheque = [this](std::int32_t receiver, std::int32_t giftId, std::int32_t amount,
                                      const std::string& nick) {
        // Gift id and amount are narrowed to 16 bits for the engine, so both have to lie within 0
        // to 65535 when they arrive here.
        if (IClientEngine* engine = session_.Engine())
            engine->GiveCheque(receiver, static_cast<std::uint16_t>(giftId),
                               static_cast<std::uint16_t>(amount), nick.c_str());
    };
    frmCheque_->Show();
}

// Receives whatever TRoomCommands did not handle itself, so an item without a case here is normal
// and does nothing.
void TRoomGifts::MenuItem(TUserMenuItem item, const TUserMenuTarget& target) {
    switch (item) {
        case TUserMenuItem::SelectGiveUser:
            SelectReceiver(target.UserId, target.Nickname);
            break;
        case TUserMenuItem::GiftAttachMessage:
            OpenGiftMessage(target);
            break;
        case TUserMenuItem::GiveWorldGiftProp:
            OpenWorldGift(target);
            break;
        case TUserMenuItem::Seal:
            OpenSeal(target);
            break;
        case TUserMenuItem::ClearSeal:
            AskClearSeal(target);
            break;
        default:
            break;
    }
}

void TRoomGifts::OpenGiftMessage(const TUserMenuTarget& target) {
    // Checked before anything is made, because the window takes a reference to the catalogue.
    if (gGiftInfoManager == nullptr)
        return;
    if (frmGiftMessage_ == nullptr)
        frmGiftMessage_ = new TfrmGiftAttachMessage(&window_, *gGiftInfoManager, PictureFolder());
    frmGiftMessage_->SetTarget(static_cast<std::uint32_t>(target.UserId), target.Nickname);
    frmGiftMessage_->OnSend = [this](std::uint32_t receiver, std::uint16_t gift, std::int32_t count,
                                     const std::string& message) {
        // The id was turned unsigned for the window and is turned back here; the round trip keeps
        // its value.
        SendGift(static_cast<std::int32_t>(receiver), gift, count, message, 0);
    };
    frmGiftMessage_->Show();
}

void TRoomGifts::OpenWorldGift(const TUserMenuTarget& target) {
    // World gifts have a catalogue of their own, so this item can be unavailable while ordinary
    // gifts work.
    if (gWorldGiftInfoManager == nullptr)
        return;
    if (frmWorldGift_ == nullptr)
        frmWorldGift_ = new TfrmWorldGiftProp(&window_, *gWorldGiftInfoManager, PictureFolder());
    frmWorldGift_->SetTarget(static_cast<std::uint32_t>(target.UserId), target.Nickname);
    frmWorldGift_->OnSend = [this](std::uint32_t receiver, std::uint16_t gift, std::int32_t count,
                                   const std::string& message) {
        // The flag 1 is all that tells this call from a gift with a message.
        SendGift(static_cast<std::int32_t>(receiver), gift, count, message, 1);
    };
    frmWorldGift_->Show();
}

void TRoomGifts::OpenSeal(const TUserMenuTarget& target) {
    // The seal table is read only when the window is first made; later changes to the table do not
    // reach it.
    if (frmSeal_ == nullptr)
        frmSeal_ =
            new TfrmSeal(&window_, SealsOfTable(), gKestrine != nullptr ? gKestrine->imgSeal : nullptr);
    // The nickname is shortened before the window gets it, so the name set here already fits the
    // byte limit.
    frmSeal_->SetTarget(target.UserId, TruncateToGbkBudget(target.Nickname, kSealNickBytes));
    frmSeal_->OnSeal = [this](std::int32_t userId, std::int32_t sealKey, const std::string& nick) {
        if (IClientEngine* engine = session_.Engine())
            engine->SealUser(userId, sealKey, nick.c_str());
    };
    frmSeal_->Show();
}

void TRoomGifts::AskClearSeal(const TUserMenuTarget& target) {
    if (frmClearSeal_ == nullptr)
        frmClearSeal_ = new TfrmClearSeal(&window_);
    // Id and nickname are copied before the dialog opens, because messages are handled while it
    // waits and `target` should not be needed afterwards.
    const std::int32_t userId = target.UserId;
    const std::string nick = target.Nickname;
    // A share of the flag on the stack outlives the object; reading the member `alive_` after the
    // dialog could touch freed memory.
    const std::shared_ptr<bool> alive = alive_;
    // The flag is read after the dialog returns and before any member is used. If the object was
    // destroyed meanwhile, even a confirmed question ends here without reaching `session_`.
    if (frmClearSeal_->ShowModal() != mrOk || !*alive)
        return;
    // The engine may have gone while the question was open.
    if (IClientEngine* engine = session_.Engine())
        engine->ClearSeal(userId, nick.c_str());
}
