#pragma once
// The room window's microphones: the three public video windows in the left
// column, the private microphone windows over the room, the viewers of the
// own private microphone and their dialog, and the own microphone's request
// and release. The engine's microphone reports open and close the streams;
// the windows' events become engine calls or lines in the private view.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Client/ClientUI/AV/PersonMicManage.h"
#include "Client/ClientUI/AV/PriMicMng.h"
#include "Platform/Base/Geometry.h"
#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane {
class TComponent;
class TWinControl;
}  // namespace corvane

class IRoomLines;
class IRoomSession;
class TframeAVShow;
class TfrmPersonMic;

class TRoomMicrophones {
public:
    static constexpr int PublicCount = 3;
    using TUserPick = std::function<void(int userId, const std::string& nickName)>;
    using TGiftPointEvent = std::function<void(corvane::TPoint point)>;

    // Fills the room window's places "frameAV1" to "frameAV3" with the
    // public windows, owned by the window. Without a factory the windows
    // show their pictures only.
    TRoomMicrophones(corvane::TWinControl& window, IRoomSession& session, IRoomLines& lines,
                     corvane::media::AVEngineFactory factory);
    ~TRoomMicrophones();
    TRoomMicrophones(const TRoomMicrophones&) = delete;
    TRoomMicrophones& operator=(const TRoomMicrophones&) = delete;

    // --- engine reports ----------------------------------------------------------
    // The room was entered: streams open under the new session.
    void RoomEntered();
    void MicOpened(bool isMine, std::int32_t userId, const std::string& nickName, std::int32_t role,
                   std::int32_t level, std::int32_t micKind, std::int32_t micIndex, std::uint32_t mediaIp1,
                   std::uint32_t mediaIp2, std::int32_t mediaPort);
    void MicClosed(std::int32_t userId, std::int32_t micIndex);
    void PersonMicCut(std::int32_t userId);
    void UserLeft(std::int32_t userId);
    void UserRenamed(std::int32_t userId, const std::string& nickName);
    void ViewerReport(std::int32_t userId, const std::string& nickName, std::int32_t level, std::int32_t role,
                      std::int32_t op);
    // A lost link: the private windows go, the public ones close.
    void Reset();
    // The window closes.
    void CloseAll();

    // --- the user's commands -------------------------------------------------------
    // Modes 1 to 4 ask for that microphone; 0 or below leaves the own one.
    void ControlMicModeSelect(int mode);
    // "私麦管理": the viewers of the own private microphone.
    void ShowViewers();

    TframeAVShow* PublicWindow(int index) const;
    TframeAVShow* OwnVideo() const { return ownVideo_; }
    TPriMicMng& Private() { return private_; }
    TPersonMicManage& Viewers() { return viewers_; }
    TfrmPersonMic* ViewerDialog() const { return viewerDialog_; }
    // The address a stream is opened at: the second media address on a
    // login line other than 0 when it is set, else the first.
    static std::string MediaAddress(std::uint16_t lineCode, std::uint32_t mediaIp1, std::uint32_t mediaIp2);

    // Picks of the user a window shows, for the chat frame, the gift panel
    // and the user list; the quick-gift pop-up at a screen point.
    TUserPick OnSelectUserToChat;
    TUserPick OnSelectUserToGift;
    TUserPick OnFindUserInUserList;
    TGiftPointEvent OnSelectGift;
    // The own microphone was asked for (modes 1 to 4) or left (0): the
    // microphone frame shows it.
    std::function<void(int micKind)> OnMicState;

private:
    class TWindowWatch;
    // A window was freed (with the room, or by its own close): forgotten.
    void WindowFreed(const corvane::TComponent* window);
    TframeAVShow* Watched(TframeAVShow* window);
    void BindPublicWindows();
    void WireEvents(TframeAVShow& window, bool isPrivate);
    TframeAVShow* NewPrivateWindow(std::int32_t userId);
    void OpenPrivate(bool isMine, std::int32_t userId, const std::string& nickName, std::int32_t role,
                     std::int32_t level, std::int32_t micKind, const std::string& address, std::int32_t port);
    void PickUser(const TUserPick& pick, int userId, const std::string& nickName) const;
    void CaptureVideo(const std::string& path);
    void VideoRefused(int userId, const std::string& nickName);
    void CancelMic(int userId);
    void GiveGift(int userId);
    void ClosePrivateVideo(int userId);
    corvane::media::TAVIdentity Identity() const;
    std::int32_t OwnId() const;

    corvane::TWinControl& window_;
    IRoomSession& session_;
    IRoomLines& lines_;
    std::unique_ptr<TWindowWatch> watch_;
    corvane::media::AVEngineFactory factory_;
    TframeAVShow* public_[PublicCount] = {};
    TframeAVShow* ownVideo_ = nullptr;
    TPriMicMng private_;
    TPersonMicManage viewers_;
    TfrmPersonMic* viewerDialog_ = nullptr;
};
