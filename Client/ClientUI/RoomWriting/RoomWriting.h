#pragma once
// The room window's writing dialogs: the horn, the temporary and system
// notices and the owner's settings (behind the settings button). Each is made
// on first use, owned by the room window and reused afterwards, and hands
// what it gives to the room's engine. The chat frame's horn and notice
// buttons belong to the room's commands, which check the own role and level
// and then open these.

namespace corvane {
class TForm;
class TskSkinButton;
}  // namespace corvane

class IRoomSession;
class TfrmLaba;
class TfrmRoomInfo;
class TfrmRoomNotice;
class TfrmSystemNotice;

class TRoomWriting {
public:
    // The dialogs are owned by `window`; `settingsButton` opens the settings.
    TRoomWriting(corvane::TForm& window, IRoomSession& room, corvane::TskSkinButton& settingsButton);

    void RoomSettingsClick();

    TfrmLaba& Horn();
    TfrmRoomNotice& RoomNotice();
    TfrmSystemNotice& SystemNotice();
    TfrmRoomInfo& RoomSettings();

    static constexpr int SettingsRole = 49;

private:
    int OwnRole() const;
    int OwnLevel() const;

    corvane::TForm& window_;
    IRoomSession& room_;
    TfrmLaba* horn_ = nullptr;
    TfrmRoomNotice* roomNotice_ = nullptr;
    TfrmSystemNotice* systemNotice_ = nullptr;
    TfrmRoomInfo* roomSettings_ = nullptr;
};
