#pragma once
// The room window's writing commands: the horn and system notice of the
// chat frame's notice menu, its temporary-notice button and the owner's
// settings button. Each opens its dialog (made on first use, owned by the
// room window, reused afterwards) when the own role and level allow, and
// hands what the dialog gives to the room's engine.

class TfrmRoom;
class TframeChatView;
class TfrmLaba;
class TfrmRoomInfo;
class TfrmRoomNotice;
class TfrmSystemNotice;

class TRoomWriting {
public:
    TRoomWriting(TfrmRoom& room, TframeChatView& frame);

    void HornClick();
    void SystemNoticeClick();
    void RoomNoticeClick();
    void RoomSettingsClick();

    TfrmLaba& Horn();
    TfrmRoomNotice& RoomNotice();
    TfrmSystemNotice& SystemNotice();
    TfrmRoomInfo& RoomSettings();

    static constexpr int VipLevelAbove = 1009;
    static constexpr int SystemNoticeRole = 235;
    static constexpr int TempNoticeRole = 30;
    static constexpr int AnyTempNoticeRoleAbove = 234;
    static constexpr int SettingsRole = 49;

private:
    int OwnRole() const;
    int OwnLevel() const;

    TfrmRoom& room_;
    TframeChatView& frame_;
    TfrmLaba* horn_ = nullptr;
    TfrmRoomNotice* roomNotice_ = nullptr;
    TfrmSystemNotice* systemNotice_ = nullptr;
    TfrmRoomInfo* roomSettings_ = nullptr;
};
