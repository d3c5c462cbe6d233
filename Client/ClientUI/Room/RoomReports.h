#pragma once
// The room window as its view sink sees it: what the window itself does
// with the engine's reports on the visit (the entry, the link, the captions,
// the gift tallies, the shake), and the parts the sink hands the other
// reports to.

#include <cstdint>
#include <string>

class IRoomViews;
class TRoomMicTable;
class TRoomMicrophones;
class TVideoRequests;
struct TGiftTally;

class IRoomReports {
public:
    virtual ~IRoomReports() = default;

    virtual void RoomEntered(const std::string& roomName, std::int32_t roomId, std::int32_t gold,
                             std::int32_t score, std::uint16_t role) = 0;
    virtual void EnterFailed(const std::string& text) = 0;
    virtual void Disconnected(const std::string& text, std::int32_t mode) = 0;
    // The server confirmed the own information.
    virtual void OwnInfoSaved() = 0;
    // Flashes the caption once when another window is active.
    virtual void FlashWhenInactive() = 0;
    virtual void SetOwnNickname(const std::string& nickname) = 0;
    virtual void SetRoomName(std::int32_t roomId, const std::string& roomName) = 0;
    // A gift the local user gave (received false) or received in this visit.
    virtual void RecordGift(const TGiftTally& tally, bool received) = 0;
    // A shake to play.
    virtual void ShakeWindow() = 0;
    virtual void PrivateMessage(std::int32_t fromUserId, const std::string& fromNickname,
                                bool stealthily) = 0;

    virtual IRoomViews& Views() const = 0;
    virtual TRoomMicTable& Mics() = 0;
    virtual TRoomMicrophones& Microphones() const = 0;
    virtual TVideoRequests& VideoRequests() = 0;
};
