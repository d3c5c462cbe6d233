/*
 * Turns input on a room's chat frame into lines for the room, and answers incoming messages to the
 * own user with an automatic reply when one is switched on. The constructor fills both reply
 * menus, binds the frame's events to the methods here and then joins the application's message
 * hook. Typed text and quick replies pass the same send check, which remembers the tick of the
 * last accepted attempt; colour words go straight to the frame and automatic replies straight to
 * the room, without that check. The automatic reply's state lives in the frame's fields and in its
 * button's tag and caption, which have to change together.
 */
#include "Client/ClientUI/RoomChat/RoomChatSender.h"

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/Room/BadWordFilter.h"
#include "Client/ClientUI/Room/ChatSendRules.h"
#include "Client/ClientUI/Room/RoomChatSending.h"
#include "Client/ClientUI/Room/RoomLines.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/RoomEdit/frmReplyEdit.h"
#include "Client/ClientUI/RoomParts/AutoReply.h"
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"
#include "Client/ClientUI/RoomParts/Reply.h"
#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

constexpr const char* kAutoReplyCaption = "自动回复";
constexpr const char* kCancelReplyCaption = "取消回复";
// The button's tag holds the state the other way round from FAutoReplyOn: tag 0 goes with
// FAutoReplyOn 1, tag 1 with FAutoReplyOn 0.
constexpr int kAutoReplyOffTag = 1;
constexpr int kAutoReplyOnTag = 0;

// The last entry of both reply menus is the edit command, not a reply. An empty menu gives false
// before Items(-1) could be asked for.
bool IsLastItem(const TMenu& menu, const TMenuItem* item) {
    const int count = menu.Items()->Count();
    return count > 0 && menu.Items()->Items(count - 1) == item;
}

}  // namespace

TRoomChatSender::TRoomChatSender(TForm& window, IRoomSession& session, IRoomLines& lines,
                                 IRoomChatSending& room, TframeChatView& frame, TSurfaces surfaces)
    : window_(window),
      session_(session),
      lines_(lines),
      room_(room),
      frame_(frame),
      surfaces_(surfaces),
      FShortCutReplies(std::make_unique<TReply>(0)),
      FAutoReplies(std::make_unique<TReply>(1)) {
    FShortCutReplies->FillMenu(*frame_.popShortCutReply);
    FAutoReplies->FillMenu(*frame_.popAutoReply);
    BindFrame();
    // Joined last, when the reply lists and the frame's handlers are in place. Without an
    // application object the chat surfaces get no keys or right clicks by this road.
    if (Application != nullptr)
        hook_ = Application->AddMessageHook(
            [this](HWND wnd, TMessage& message) { return ApplicationEventsMessage(wnd, message); });
}

// Defined here, where TReply is a complete type: the header only declares it, and the unique_ptr
// members need the full type to delete their lists.
TRoomChatSender::~TRoomChatSender() = default;

// The handlers hold a plain pointer to this sender, so the frame must not raise these events once
// the sender is gone.
void TRoomChatSender::BindFrame() {
    frame_.OnSendChat = [this](int id, const std::string& nick, bool stealthily, bool autoReply,
                               const std::string& html) {
        room_.ChatViewSendChat(id, nick, stealthily, autoReply, html);
    };
    frame_.OnCanSendChat = [this](bool stealthily) { return room_.ChatSwitchesAllow(stealthily); };
    // The role is read anew at each question, so a role changed during the visit counts at once.
    frame_.OnMayWhisper = [this] { return !chatsend::WhisperRefusal(OwnRole()).has_value(); };
    frame_.FilterText = [](const std::string& html) { return FilterBadWords(html, RoomBadWords()); };
    frame_.hceChat->OnEnterChat = [this](TObject*) { frameChatViewbtnSendMsgClick(); };
    frame_.btnSendMsg->OnClick = [this](TObject*) { frameChatViewbtnSendMsgClick(); };
    frame_.btnShakeSomeBody->OnClick = [this](TObject*) { frameChatViewbtnShakeSomeBodyClick(); };
    frame_.btnVIPEmotion->OnClick = [this](TObject*) { frameChatViewbtnVIPEmotionClick(); };
    frame_.btnSelectEmotion->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        frameChatViewbtnSelectEmotionMouseDown();
    };
    frame_.btnSelectEmotion->OnClick = [this](TObject*) { frameChatViewbtnSelectEmotionClick(); };
    frame_.popShortCutReply->OnPopup = [this](TObject*) { frameChatViewpopShortCutReplyPopup(); };
    frame_.btnAutoReply->OnClick = [this](TObject*) { frameChatViewbtnAutoReplyClick(); };
    // The room keeps one such handler, so a later registration would replace this one. The
    // stealthy flag is dropped: an automatic reply goes out the same way for both kinds of
    // message.
    room_.SetOnPrivateMessage(
        [this](std::int32_t id, const std::string& nick, bool) { PrivateMessage(id, nick); });
}

std::uint32_t TRoomChatSender::Now() const {
    return TWindowSystem::Instance().Clock().TickCount();
}

// Without an engine there is no own user; role 0 then stands in, and OwnLevel does the same with
// level 0.
std::uint16_t TRoomChatSender::OwnRole() const {
    const TMyselfInfo* myself = session_.Myself();
    return myself != nullptr ? myself->Role : 0;
}

std::uint16_t TRoomChatSender::OwnLevel() const {
    const TMyselfInfo* myself = session_.Myself();
    return myself != nullptr ? myself->Level : 0;
}

std::string TRoomChatSender::EmotionFolder() {
    return AppPath + "emotions/";
}

// --- the send button ----------------------------------------------------------------

bool TRoomChatSender::frameChatViewbtnSendMsgClick() {
    // Before the editor is read: the text waits there for the room to be back.
    if (room_.RefuseWhileNotInRoom())
        return false;
    const TMyselfInfo* myself = session_.Myself();
    if (myself == nullptr)
        return false;
    const std::uint32_t now = Now();
    // A refused attempt leaves FLastSendTick as it was, so pressing again too early does not push
    // the next permitted moment further away.
    if (auto refusal = chatsend::SendRefusal(*myself, now, room_.EnterTick(), FLastSendTick)) {
        lines_.ShowSystemLine(*refusal, false);
        return false;
    }
    THtmlChatEdit& editor = *frame_.hceChat;
    // A text of exactly MaxLength still passes. One that is too long stays in the editor for
    // shortening and does not count as a send, since the tick is stored further down.
    if (editor.GetTextLength() > editor.MaxLength) {
        MessageBox(window_.Handle(), "您输入的字数超过最大字符限制！", "错误", MB_ICONERROR);
        return false;
    }
    FLastSendTick = now;
    // An empty editor offers the quick replies: without any, no menu opens.
    if (editor.GetTextLength() == 0) {
        ReloadShortCutReplies();
        if (FShortCutReplies->Count() == 0)
            return false;
    }
    return frame_.btnSendMsgClick(nullptr);
}

// Refills the menu only when the list was in fact reloaded; otherwise the existing items and their
// handlers stay.
void TRoomChatSender::ReloadShortCutReplies() {
    if (FShortCutReplies->ReloadIfChanged())
        FShortCutReplies->FillMenu(*frame_.popShortCutReply);
}

void TRoomChatSender::frameChatViewbtnShakeSomeBodyClick() {
    const TChatTarget target = frame_.GetTarget();
    room_.ShakeSomeBody(target.Id, target.NickName);
}

// --- colour words -------------------------------------------------------------------

void TRoomChatSender::frameChatViewbtnVIPEmotionClick() {
    TMenu& menu = *frame_.popColorWord;
    // The words are read while the window sets itself up, after its parts exist.
    if (menu.Items()->Count() == 0 && gColorWordManager != nullptr)
        gColorWordManager->FillMenu(*frame_.popColorWord);
    // Bound again at each click, because the items may have been filled in just above. The handler
    // keeps the item itself and looks up its position when it is chosen.
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        TMenuItem* item = menu.Items()->Items(i);
        item->OnClick = [this, item](TObject*) { ColorWordClick(item); };
    }
    frame_.btnVIPEmotionClick(nullptr);
}

void TRoomChatSender::ColorWordClick(TMenuItem* item) {
    IClientEngine* engine = session_.Engine();
    // The engine is null while the window replaces it after a lost link; a colour word chosen then
    // is dropped silently.
    const TRoomInfo* info = engine != nullptr ? engine->GetRoomInfo() : nullptr;
    if (info == nullptr)
        return;
    if (info->AllowColorWords == 0) {
        lines_.ShowSystemLine("本房间屏蔽了彩字功能。", false);
        return;
    }
    const int position = frame_.popColorWord->Items()->IndexOf(item);
    if (position < 0)
        return;
    // Menu positions count from 0 and the codes from 1: the first item sends \ColorWord1, the
    // third \ColorWord3.
    frame_.SendColorWord("\\ColorWord" + std::to_string(position + 1));
}

// --- emotions -----------------------------------------------------------------------

void TRoomChatSender::frameChatViewbtnSelectEmotionMouseDown() {
    // Taken at the press, because the click follows at the release, when the cursor may have
    // moved; the picker opens at this point.
    FEmotionPoint = TWindowSystem::Instance().CursorPos();
}

void TRoomChatSender::frameChatViewbtnSelectEmotionClick() {
    if (frmEmotion == nullptr) {
        if (gEmotionManager == nullptr)
            return;
        // Shared by every window: the application, not this room, keeps it.
        frmEmotion = new TfrmEmotion(Application, *gEmotionManager, EmotionFolder());
    }
    // Set at each opening, so the shared picker serves the room that opened it last. The weak
    // pointer expires with alive_ when this sender is destroyed, and a face picked after that does
    // nothing.
    frmEmotion->OnSelect = [alive = std::weak_ptr<TRoomChatSender*>(alive_)](const TFaceInfo& face) {
        if (auto sender = alive.lock())
            (*sender)->EmotionSelected(face.File, face.Type);
    };
    frmEmotion->PopupAt(FEmotionPoint);
}

void TRoomChatSender::EmotionSelected(const std::string& fileName, const std::string& vipFlag) {
    if (!chatsend::MayUseVipEmotion(OwnRole(), OwnLevel(), vipFlag)) {
        lines_.ShowSystemLine("您还不能发送会员表情，升级成VIP后才可以使用！", false);
        return;
    }
    // The emotion goes into the editor only; it leaves with the next send.
    frame_.hceChat->InsertEmotion(EmotionFolder(), fileName);
}

// --- quick replies ------------------------------------------------------------------

void TRoomChatSender::frameChatViewpopShortCutReplyPopup() {
    // Reload before binding: a refill may replace the items, and handlers set earlier would be
    // lost with them.
    ReloadShortCutReplies();
    TMenu& menu = *frame_.popShortCutReply;
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        TMenuItem* item = menu.Items()->Items(i);
        item->OnClick = [this, item](TObject*) { ShortCutReplyClick(item); };
    }
}

void TRoomChatSender::ShortCutReplyClick(TMenuItem* item) {
    TMenu& menu = *frame_.popShortCutReply;
    if (IsLastItem(menu, item)) {
        EditReplies(*FShortCutReplies, menu);
        return;
    }
    // Replies fill the menu from the top in list order, with the edit entry after them, so the
    // position is also the index in the list: the second item sends GetText(1).
    const int index = menu.Items()->IndexOf(item);
    if (index < 0)
        return;
    const THtmlContext context(AppPath);
    // Replaces whatever the editor holds, then takes the normal send road, so the room's refusals
    // and the length limit apply to quick replies too.
    frame_.hceChat->SetHtml(ExpandEmotionCodes(context, FShortCutReplies->GetText(index)));
    // A refused quick reply does not stay in the editor.
    if (!frameChatViewbtnSendMsgClick())
        frame_.hceChat->Clear();
}

TfrmReplyEdit& TRoomChatSender::ReplyEditor() {
    // One editor serves both reply lists, which is why EditReplies sets the list before each
    // showing. The window owns the form, so it is not deleted here.
    if (FReplyEdit == nullptr)
        FReplyEdit = new TfrmReplyEdit(&window_);
    return *FReplyEdit;
}

void TRoomChatSender::EditReplies(TReply& replies, TMenu& menu) {
    ReplyEditor().SetReply(&replies);
    // The refill may replace the very item whose click led here, so callers must not touch that
    // item afterwards; both return at once.
    if (ReplyEditor().ShowModal() == mrOk)
        replies.FillMenu(menu);
}

// --- automatic replies --------------------------------------------------------------

void TRoomChatSender::frameChatViewbtnAutoReplyClick() {
    if (!CanUseAutoReply(OwnLevel())) {
        lines_.ShowVipHint();
        return;
    }
    TMenu& menu = *frame_.popAutoReply;
    // Read before anything changes, since it decides the whole click: with a reply on, the click
    // clears the check marks and switches off; otherwise it offers the menu, and the reply comes
    // on only when an item is chosen.
    const bool on = frame_.btnAutoReply->Tag() == kAutoReplyOnTag;
    // Switching off keeps the menu; switching on offers the texts as they are now.
    if (!on && FAutoReplies->ReloadIfChanged())
        FAutoReplies->FillMenu(menu);
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        TMenuItem* item = menu.Items()->Items(i);
        item->OnClick = [this, item](TObject*) { AutoReplyItemClick(item); };
        if (on)
            item->SetChecked(false);
    }
    if (!on) {
        frame_.btnAutoReplyClick(nullptr);
        return;
    }
    frame_.FAutoReplyOn = 0;
    frame_.btnAutoReply->SetCaption(kAutoReplyCaption);
    frame_.btnAutoReply->SetTag(kAutoReplyOffTag);
}

void TRoomChatSender::AutoReplyItemClick(TMenuItem* item) {
    TMenu& menu = *frame_.popAutoReply;
    if (IsLastItem(menu, item)) {
        EditReplies(*FAutoReplies, menu);
        return;
    }
    // A click toggles the item. Checking the item at position 2 sets FAutoReplyOn to 1, takes
    // GetText(2) as the text and sets the tag to 0; unchecking it sets FAutoReplyOn to 0 and the
    // tag to 1.
    item->SetChecked(!item->Checked());
    frame_.FAutoReplyOn = item->Checked() ? 1 : 0;
    if (item->Checked()) {
        frame_.FAutoReplyText = FAutoReplies->GetText(menu.Items()->IndexOf(item));
        frame_.btnAutoReply->SetCaption(kCancelReplyCaption);
        frame_.btnAutoReply->SetTag(kAutoReplyOnTag);
        return;
    }
    frame_.btnAutoReply->SetCaption(kAutoReplyCaption);
    frame_.btnAutoReply->SetTag(kAutoReplyOffTag);
}

void TRoomChatSender::PrivateMessage(std::int32_t fromUserId, const std::string& fromNickname) {
    // Built from the frame's fields, not from the list, so the text is the one taken when the item
    // was checked. An empty result sends nothing.
    const std::string html =
        AutoReplyHtml(frame_.FAutoReplyOn != 0, frame_.FAutoReplyText, frame_.hceChat->FontStyle);
    if (!html.empty())
        room_.ChatViewSendChat(fromUserId, fromNickname, false, true, html);
}

// --- keys and right clicks ----------------------------------------------------------

bool TRoomChatSender::ApplicationEventsMessage(HWND wnd, TMessage& message) {
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_RBUTTONDOWN)
        return false;
    // The surfaces are asked in a fixed order, editor first, until one takes the message. The try
    // spans the whole chain: when one throws, those after it are not asked, and the result is
    // whatever handled held by then.
    bool handled = false;
    try {
        frame_.hceChat->HandleAppMessage(wnd, message, handled);
        if (!handled)
            frame_.hcvPrivate->HandleAppMessage(wnd, message, handled);
        if (!handled)
            frame_.hcvPublic->HandleAppMessage(wnd, message, handled);
        if (!handled && surfaces_.Horn != nullptr)
            surfaces_.Horn->HandleAppMessage(wnd, message, handled);
        if (!handled && surfaces_.Note != nullptr)
            surfaces_.Note->HandleAppMessage(wnd, message, handled);
    } catch (...) {
        // A surface that fails on a key or a click must not take the window down.
    }
    if (handled)
        message.Result = 1;
    return handled;
}
