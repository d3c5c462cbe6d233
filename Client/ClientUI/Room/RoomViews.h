#pragma once
// The parts of a room window that show what the engine reports: the public,
// private and horn chat views, the rolling tip and room note, the user list,
// the chat frame's target list, the gift panel and the microphone frame.
// Each call is one operation of that part; ids that a part does not hold are
// ignored by it.

#include <cstdint>
#include <string>

// A user entering, as the user list takes him.
struct TRoomUserArrival {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::int32_t SealImage = -1;  // picture index in the seal list, -1 none
    bool ChatBanned = false;
    bool Hidden = false;
    bool HasCamera = false;
    std::int32_t FaceIndex = 0;
    std::int32_t MicKind = -1;
    std::int32_t StarTitle = 0;
    std::int32_t Level = 0;
    std::int32_t Role = 0;

    friend bool operator==(const TRoomUserArrival&, const TRoomUserArrival&) = default;
};

class IRoomViews {
public:
    virtual ~IRoomViews() = default;

    // Chat views: `html` is appended as it is, line break included.
    virtual void AppendPublic(const std::string& html) = 0;
    virtual void AppendPrivate(const std::string& html) = 0;
    virtual void AppendHorn(const std::string& html) = 0;
    virtual void InitPublicView() = 0;
    // The user's chat font text ("name,size,colour,bold,italic,underline").
    virtual void ApplyChatFont(const std::string& specText) = 0;
    virtual void InitHornView() = 0;
    // The chat editor takes the focus (the room has just entered).
    virtual void FocusChatEditor() {}
    // The window was hidden or minimised (true), or is back (false).
    virtual void PauseStrips(bool) {}
    virtual void SetRollingTip(const std::string& html) = 0;
    virtual void SetRoomNote(const std::string& html) = 0;
    // The note's background picture (empty: none) and colour ("#RRGGBB").
    virtual void InitRoomNote(const std::string& backgroundFile, const std::string& colour) = 0;

    // User list.
    virtual void AddUser(const TRoomUserArrival& user) = 0;
    virtual void RemoveUser(std::int32_t userId) = 0;
    virtual void ClearUsers() = 0;
    virtual void SetOwnIds(std::int32_t userId, std::int32_t roomOwnerId) = 0;
    virtual void SetMicKind(std::int32_t userId, std::int32_t micKind) = 0;
    virtual void SetRole(std::int32_t userId, std::int32_t role) = 0;
    virtual void RenameUser(std::int32_t userId, const std::string& nickname, std::int32_t faceIndex) = 0;
    virtual void SetChatBanned(std::int32_t userId, bool banned) = 0;
    virtual void SetSeal(std::int32_t userId, std::int32_t sealImage) = 0;
    virtual void ResetCastleRoles() = 0;

    // Chat frame's targets and the gift panel's receivers.
    virtual void RemoveTarget(std::int32_t userId) = 0;
    // The room entered again after a lost link: chat targets wait until they
    // are listed again (AddUser).
    virtual void AwaitTargets() {}
    virtual void RenameTarget(std::int32_t userId, const std::string& nickname) = 0;
    virtual void SetMoney(std::int32_t gold, std::int32_t score) = 0;
    virtual void RemoveReceiver(std::int32_t userId) = 0;
    virtual void RenameReceiver(std::int32_t userId, const std::string& nickname) = 0;
    // The room's gift tallies changed.
    virtual void GiftTalliesChanged() {}

    // Microphone frame.
    virtual void SetMicState(std::int32_t micKind) = 0;
    virtual void SetPrivateMicManagerEnabled(bool enabled) = 0;

    // The user-information dialog.
    virtual void ShowUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                              std::uint32_t ip) = 0;
};
