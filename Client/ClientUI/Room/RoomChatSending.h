#pragma once
// The room's rules on what the user sends: chat lines and window shakes go
// to the engine through them, and chat messages to the own user come back.

#include <cstdint>
#include <functional>
#include <string>

class IRoomChatSending {
public:
    // A chat message addressed to the own user (not an automatic reply).
    using TPrivateMessageEvent =
        std::function<void(std::int32_t fromUserId, const std::string& fromNickname, bool stealthily)>;

    virtual ~IRoomChatSending() = default;
    // A line to the engine when the room's chat switches let it go; otherwise
    // their system line. True when it went out.
    virtual bool ChatViewSendChat(std::int32_t toUserId, const std::string& toNickname, bool stealthily,
                                  bool autoReply, const std::string& html) = 0;
    // The room's switches for a line about to be sent: false (and the
    // refusal shown) when the line may not go.
    virtual bool ChatSwitchesAllow(bool stealthily) = 0;
    // Out of the room (the link lost, a reconnection under way): says so in
    // the private view and gives true; nothing can be sent then.
    virtual bool RefuseWhileNotInRoom() = 0;
    virtual void ShakeSomeBody(std::int32_t userId, const std::string& nickname) = 0;
    // The tick the room was last entered at, 0 before.
    virtual std::uint32_t EnterTick() const = 0;
    virtual void SetOnPrivateMessage(TPrivateMessageEvent handler) = 0;
};
