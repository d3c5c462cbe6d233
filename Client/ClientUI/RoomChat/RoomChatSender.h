#pragma once
// The room window's chat road: Enter and the send button with the room's
// refusals, colour words, emotions, the window-shake button, the quick and
// automatic replies, and the routing of keys and right clicks to the chat
// surfaces. It binds the window (engine, clock, system lines) to its chat
// frame, and lives as long as both.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Application.h"

namespace corvane {
class TForm;
class TMenu;
class TMenuItem;
class TObject;
}  // namespace corvane

class IRoomChatSending;
class IRoomLines;
class IRoomSession;
class TframeChatView;
class THtmlChatView;
class THTMLRoomNote;
class TReply;
class TfrmReplyEdit;
struct TFaceInfo;

class TRoomChatSender {
public:
    // The surfaces that take keys and right clicks besides the chat frame's.
    struct TSurfaces {
        THtmlChatView* Horn = nullptr;
        THTMLRoomNote* Note = nullptr;
    };

    // Takes over the frame's send, colour-word, emotion, shake and reply
    // handlers and reads the reply lists.
    // The reply editor is owned by `window`; lines go out through `room`.
    TRoomChatSender(corvane::TForm& window, IRoomSession& session, IRoomLines& lines, IRoomChatSending& room,
                    TframeChatView& frame, TSurfaces surfaces);
    ~TRoomChatSender();

    // Enter and the send button. True when a line went to the engine.
    bool frameChatViewbtnSendMsgClick();
    void frameChatViewbtnShakeSomeBodyClick();
    void frameChatViewbtnVIPEmotionClick();
    void ColorWordClick(corvane::TMenuItem* item);
    void frameChatViewbtnSelectEmotionMouseDown();
    void frameChatViewbtnSelectEmotionClick();
    void EmotionSelected(const std::string& fileName, const std::string& vipFlag);
    void frameChatViewpopShortCutReplyPopup();
    void ShortCutReplyClick(corvane::TMenuItem* item);
    void frameChatViewbtnAutoReplyClick();
    void AutoReplyItemClick(corvane::TMenuItem* item);
    // An incoming chat message to the own user: the automatic reply, if on.
    void PrivateMessage(std::int32_t fromUserId, const std::string& fromNickname);
    // Keys and right presses of the chat surfaces; true when one took it.
    bool ApplicationEventsMessage(corvane::HWND wnd, corvane::TMessage& message);

    TReply& ShortCutReplies() const { return *FShortCutReplies; }
    TReply& AutoReplies() const { return *FAutoReplies; }
    // The emotion folder under the program folder, with its closing separator.
    static std::string EmotionFolder();
    // The reply editor ("编辑回复..." of both reply menus), made on first use.
    TfrmReplyEdit& ReplyEditor();

private:
    void BindFrame();
    void ReloadShortCutReplies();
    void EditReplies(TReply& replies, corvane::TMenu& menu);
    std::uint32_t Now() const;
    std::uint16_t OwnRole() const;
    std::uint16_t OwnLevel() const;

    corvane::TForm& window_;
    IRoomSession& session_;
    IRoomLines& lines_;
    IRoomChatSending& room_;
    TframeChatView& frame_;
    TSurfaces surfaces_;
    std::optional<std::uint32_t> FLastSendTick;
    corvane::TPoint FEmotionPoint;
    TfrmReplyEdit* FReplyEdit = nullptr;  // owned by the room window
    std::unique_ptr<TReply> FShortCutReplies;
    std::unique_ptr<TReply> FAutoReplies;
    corvane::THookRegistration hook_;
    // The shared picker may outlive this window with our handler in it.
    std::shared_ptr<TRoomChatSender*> alive_ = std::make_shared<TRoomChatSender*>(this);
};
