#pragma once
// The room window's views over its real parts: the chat frame with the public
// and private views, the rolling tip and the room note above it, the user
// list, the horn view and the gift panel with its dialogs.

#include <memory>
#include <string>

#include "Client/ClientUI/Room/RoomViews.h"

namespace corvane {
class TskSkinButton;
}  // namespace corvane

struct TAudioDevices;
struct TRoomPartsContext;
class TframeChatView;
class TRoomMicFrame;
class TRoomMicrophones;
class THtmlChatView;
class THTMLRoomNote;
class TRollingTipPanel;
class TRoomCommands;
class TRoomGifts;
class TRoomChatSender;
class TRoomWriting;
class TUserListPanel;

class TRoomPartViews final : public IRoomViews {
public:
    static constexpr int LookMeSize = 24;

    // Builds the parts into the room's places, owned by the room, and loads
    // the seal table the user list shows its seals from.
    explicit TRoomPartViews(const TRoomPartsContext& room);
    ~TRoomPartViews() override;
    // For the room window's parts.
    static std::unique_ptr<IRoomViews> Make(const TRoomPartsContext& room);
    // The same with the microphone frame over `devices` below the video windows.
    static std::unique_ptr<IRoomViews> MakeWithMicFrame(const TRoomPartsContext& room,
                                                        const TAudioDevices& devices);

    TframeChatView& ChatFrame() const { return *chatFrame_; }
    TUserListPanel& UserList() const { return *userList_; }
    THtmlChatView& HornView() const { return *hornView_; }
    TRollingTipPanel& RollingTip() const { return *rollingTip_; }
    THTMLRoomNote& RoomNote() const { return *roomNote_; }
    TRoomChatSender& ChatSender() const { return *chatSender_; }
    TRoomCommands& Commands() const { return *commands_; }
    TRoomWriting& Writing() const { return *writing_; }
    TRoomGifts& Gifts() const { return *gifts_; }
    corvane::TskSkinButton& LookMeButton() const { return *btnLookMe_; }
    // Null in a room without the microphone frame.
    TRoomMicFrame* MicFrame() const { return micFrame_.get(); }

    void AppendPublic(const std::string& html) override;
    void AppendPrivate(const std::string& html) override;
    void AppendHorn(const std::string& html) override;
    void InitPublicView() override;
    void ApplyChatFont(const std::string& specText) override;
    void InitHornView() override;
    void FocusChatEditor() override;
    void PauseStrips(bool paused) override;
    void SetRollingTip(const std::string& html) override;
    void SetRoomNote(const std::string& html) override;
    void InitRoomNote(const std::string& backgroundFile, const std::string& colour) override;

    void AddUser(const TRoomUserArrival& user) override;
    void RemoveUser(std::int32_t userId) override;
    void ClearUsers() override;
    void SetOwnIds(std::int32_t userId, std::int32_t roomOwnerId) override;
    void SetMicKind(std::int32_t userId, std::int32_t micKind) override;
    void SetRole(std::int32_t userId, std::int32_t role) override;
    void RenameUser(std::int32_t userId, const std::string& nickname, std::int32_t faceIndex) override;
    void SetChatBanned(std::int32_t userId, bool banned) override;
    void SetSeal(std::int32_t userId, std::int32_t sealImage) override;
    void ResetCastleRoles() override;

    void RemoveTarget(std::int32_t userId) override;
    void AwaitTargets() override;
    void RenameTarget(std::int32_t userId, const std::string& nickname) override;
    void SetMoney(std::int32_t gold, std::int32_t score) override;
    void RemoveReceiver(std::int32_t userId) override;
    void RenameReceiver(std::int32_t userId, const std::string& nickname) override;
    void GiftTalliesChanged() override;

    void SetMicState(std::int32_t micKind) override;
    void SetPrivateMicManagerEnabled(bool enabled) override;

    void ShowUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                      std::uint32_t ip) override;

private:
    void LoadSeals();
    void BuildLookMe();
    // Clicks on a user in the list or on a nickname link in a chat view
    // choose the chat target or find the user in the list.
    void WireUserPicks();
    // The video windows' picks: the chat target, the user in the list, the
    // quick-gift pop-up.
    void WireVideoPicks(TRoomMicrophones& mics);
    // Double clicks in the list and the chat views' gift links choose the
    // gift panel's receiver.
    void WireGiftPicks();

    TframeChatView* chatFrame_ = nullptr;
    TUserListPanel* userList_ = nullptr;
    THtmlChatView* hornView_ = nullptr;
    TRollingTipPanel* rollingTip_ = nullptr;
    THTMLRoomNote* roomNote_ = nullptr;
    corvane::TskSkinButton* btnLookMe_ = nullptr;
    std::unique_ptr<TRoomChatSender> chatSender_;
    std::unique_ptr<TRoomCommands> commands_;
    std::unique_ptr<TRoomMicFrame> micFrame_;
    std::unique_ptr<TRoomWriting> writing_;
    std::unique_ptr<TRoomGifts> gifts_;
};
