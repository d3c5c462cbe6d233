// The room window's part of sending chat lines and window shakes.

#include "Client/ClientUI/Room/ChatSendRules.h"
#include "Client/ClientUI/Room/WindowShake.h"
#include "Client/ClientUI/Room/frmRoom.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/WindowSystem.h"

using namespace corvane;

// The gate for an outgoing line: the link, then the room's switches, then the whisper rule. The
// first refusal ends the checks, so the user reads one reason at most.
bool TfrmRoom::ChatSwitchesAllow(bool stealthily) {
    if (RefuseWhileNotInRoom())
        return false;
    IClientEngine* engine = Engine();
    const TMyselfInfo* myself = Myself();
    // The rules below read the room record and the own role; without them the line is dropped with
    // no message.
    if (engine == nullptr || myself == nullptr || engine->GetRoomInfo() == nullptr)
        return false;
    if (auto refusal = chatsend::RoomSwitchRefusal(*engine->GetRoomInfo(), myself->Role, stealthily)) {
        ShowSystemLine(*refusal, false);
        return false;
    }
    // The engine would refuse the whisper after the window echoed it as said.
    if (auto refusal = stealthily ? chatsend::WhisperRefusal(myself->Role) : std::nullopt) {
        ShowSystemLine(*refusal, false);
        return false;
    }
    return true;
}

bool TfrmRoom::ChatViewSendChat(std::int32_t toUserId, const std::string& toNickname, bool stealthily,
                                bool autoReply, const std::string& html) {
    // Text that trims to nothing is dropped before the room's state is looked at, so an empty line
    // brings no refusal even while the link is down.
    if (TrimControls(html).empty())
        return false;
    if (!ChatSwitchesAllow(stealthily))
        return false;
    // Engine() needs no null check here, because ChatSwitchesAllow gives true only after finding
    // one.
    Engine()->SendChat(toUserId, toNickname.c_str(), stealthily ? 1 : 0, autoReply ? 1 : 0, html.c_str());
    return true;
}

void TfrmRoom::ShakeSomeBody(std::int32_t userId, const std::string& nickname) {
    if (RefuseWhileNotInRoom())
        return;
    IClientEngine* engine = Engine();
    const TMyselfInfo* myself = Myself();
    if (engine == nullptr || myself == nullptr)
        return;
    const std::uint32_t now = TWindowSystem::Instance().Clock().TickCount();
    if (auto refusal = chatsend::ShakeRefusal(myself->Role, userId, now, FLastShakeTick)) {
        ShowSystemLine(*refusal, false);
        return;
    }
    // Stored only for a shake that goes out, so a refused try does not move the tick the next one
    // is checked against.
    FLastShakeTick = now;
    ShowSystemLine(chatsend::ShakeSentLine(nickname, userId), false);
    engine->ShakeWindow(userId);
    // Shakes the sender's own window, beside the request sent through the engine.
    ShakeWindow();
}

void TfrmRoom::ShakeWindow() {
    shake_->Start();
}

void TfrmRoom::PrivateMessage(std::int32_t fromUserId, const std::string& fromNickname, bool stealthily) {
    if (onPrivateMessage_)
        onPrivateMessage_(fromUserId, fromNickname, stealthily);
}

void TfrmRoom::ShowVipHint() {
    ShowSystemLine("<a href=\"\" target=\"_blank\">注册用户暂时无法使用此功能，请升级成VIP用户！</a>", false);
}
