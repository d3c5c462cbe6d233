/*
 * Turns clicks in the user list's menu, the chat views and the chat frame's buttons into engine
 * calls, or into callbacks that open other windows. The constructor builds the menu and attaches
 * the handlers; after that everything runs from events. Opening the menu stores the selected
 * user's id, and a later click looks that user up again and offers the item to the engine's
 * commands first and to the window's own second. Links are split into a scheme and a remainder
 * that names a user. The engine and the viewer's rights are fetched afresh for each action, and
 * without an engine no call is sent.
 */
#include "Client/ClientUI/RoomViews/RoomCommands.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "Client/ClientUI/Chat/ChatMenuItem.h"
#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Room/RoomLines.h"
#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/Room/VideoRequests.h"
#include "Client/ClientUI/RoomCommands/UserMenuCommands.h"
#include "Client/ClientUI/RoomDialogs/frmExchangeMoney.h"
#include "Client/ClientUI/RoomViews/frmUserInfo.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

// Dice and the points exchange are open from this level code on.
constexpr std::int16_t kDiceLevel = 1010;

// The number the text starts with, 0 when it starts with none.
std::int32_t LeadingNumber(std::string_view text) {
    std::int32_t value = 0;
    // On text without a leading number, or one too large for 32 bits, from_chars leaves `value` at
    // 0. A minus sign is accepted, which is why callers test for an id above 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts matter: tolower is undefined for negative values, which plain char can hold for
    // non-ASCII bytes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Splits "a_b" at its first "_"; the second part is empty without one.
std::pair<std::string, std::string> SplitAtUnderscore(const std::string& text) {
    const std::size_t at = text.find('_');
    if (at == std::string::npos)
        return {text, {}};
    // Later underscores stay in the second part: "5_a_b" gives "5" and "a_b".
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

// Keeps references to everything passed in, and the handlers set below capture `this`. The
// arguments must therefore outlive this object, and it must exist for as long as the menu and the
// chat frame can raise events.
TRoomCommands::TRoomCommands(TComponent& window, IRoomSession& session, IRoomLines& lines,
                             TVideoRequests& videoRequests, TUserListPanel& userList,
                             TframeChatView& chatFrame)
    : window_(window),
      session_(session),
      lines_(lines),
      videoRequests_(videoRequests),
      userList_(userList),
      chatFrame_(chatFrame) {
    BuildMenu();
    WireLinks();
}

void TRoomCommands::BuildMenu() {
    popUserList_ = new TskSkinPopupMenu(&window_);
    popUserList_->SetName("popUserList");
    // Runs over the enum's values in order, so an item's position in `items_` equals its enum
    // value. Item() and the popup code index by that.
    for (std::size_t i = 0; i < kUserMenuItemCount; ++i) {
        const auto item = static_cast<TUserMenuItem>(i);
        // The separator is added just before its item and remembers that item's index, which the
        // popup later uses to divide the items into those before and those after it.
        if (item == TUserMenuItem::SelectGiveUser || item == TUserMenuItem::BanChat)
            separators_.push_back({AddChatMenuItem(*popUserList_, "-", {}), i});
        items_[i] =
            AddChatMenuItem(*popUserList_, UserMenuCaption(item), [this, item](TObject*) { RunItem(item); });
    }
    popUserList_->OnPopup = [this](TObject*) { PopUserListPopup(); };
    userList_.SetPopupMenu(popUserList_);
}

void TRoomCommands::WireLinks() {
    // Both chat views share one handler, so a link acts the same wherever it was clicked.
    for (THtmlChatView* view : {chatFrame_.hcvPublic, chatFrame_.hcvPrivate})
        view->OnSelect = [this](TObject*, const std::string& address) { SelectLink(address); };
    chatFrame_.btnBet->OnClick = [this](TObject*) { BetClick(); };
    chatFrame_.btnLaba->OnClick = [this](TObject*) { LabaClick(); };
    chatFrame_.popNotify->OnPopup = [this](TObject*) { NotifyMenuPopup(); };
    chatFrame_.miLaba->OnClick = [this](TObject*) { HornItemClick(); };
    chatFrame_.miSendSystem->OnClick = [this](TObject*) { SystemNoticeItemClick(); };
    chatFrame_.btnRoomNotice->OnClick = [this](TObject*) { RoomNoticeClick(); };
    chatFrame_.btnFavorites->OnClick = [this](TObject*) {
        if (IClientEngine* engine = session_.Engine())
            engine->AddFavoriteRoom();
    };
}

// Built anew on each call, so a role or level changed during the session counts at the next check.
// Without a record of the own user the defaults of TUserMenuViewer remain.
TUserMenuViewer TRoomCommands::Viewer() const {
    TUserMenuViewer viewer;
    if (const TMyselfInfo* myself = session_.Myself()) {
        viewer.UserId = myself->UserId;
        viewer.Role = static_cast<std::int16_t>(myself->Role);
        viewer.Level = static_cast<std::int16_t>(myself->Level);
    }
    const TRoomInfo* info = session_.Engine() != nullptr ? session_.Engine()->GetRoomInfo() : nullptr;
    // Without the test for a positive id, a viewer with id 0 would match any owner or vice owner
    // field that holds 0.
    if (info != nullptr && viewer.UserId > 0) {
        const auto own = static_cast<std::uint32_t>(viewer.UserId);
        // RoomOwner covers the vice owners as well: with owner 7 and a vice owner 12, viewer 12
        // gets true.
        viewer.RoomOwner = info->OwnerId == own;
        for (const std::uint32_t vice : info->ViceOwnerIds)
            viewer.RoomOwner = viewer.RoomOwner || vice == own;
    }
    return viewer;
}

TUserMenuTarget TRoomCommands::TargetOf(const TUserListEntry& entry) {
    // The values are given by position, so their order must follow TUserMenuTarget.
    return {entry.UserId,  entry.Nickname,   static_cast<std::int16_t>(entry.Role),
            entry.MicKind, entry.ChatBanned, entry.SealPicture};
}

void TRoomCommands::PopUserListPopup() {
    const TUserListEntry* entry = userList_.SelectedUser();
    // Cleared before the selection is tested, so a menu opened without a selected user cannot act
    // on the one from the time before.
    menuUserId_.reset();
    if (entry == nullptr)
        return;
    menuUserId_ = entry->UserId;
    const TUserMenuState state = UserMenuState(Viewer(), TargetOf(*entry));
    for (std::size_t i = 0; i < kUserMenuItemCount; ++i) {
        items_[i]->SetVisible(state.Items[i].Visible);
        items_[i]->SetEnabled(state.Items[i].Enabled);
    }
    // A separator stands only between visible items.
    const auto anyVisible = [&state](std::size_t from, std::size_t to) {
        // Checks the half-open range from `from` up to but not including `to`. A separator's own
        // `next` item therefore counts as lying after it.
        for (std::size_t i = from; i < to; ++i)
            if (state.Items[i].Visible)
                return true;
        return false;
    };
    for (const auto& [separator, next] : separators_)
        separator->SetVisible(anyVisible(0, next) && anyVisible(next, kUserMenuItemCount));
    Item(TUserMenuItem::AddMic).SetCaption(state.AddMicCaption);
    Item(TUserMenuItem::BanChat).SetCaption(state.BanChatCaption);
    // An empty caption means no change: the item keeps the text it had.
    if (!state.TmpManagerCaption.empty())
        Item(TUserMenuItem::AddTmpManager).SetCaption(state.TmpManagerCaption);
}

void TRoomCommands::RunItem(TUserMenuItem item) {
    if (!menuUserId_)
        return;
    // Looked up again: the user may have left while the menu was open.
    const TUserListEntry* entry = userList_.FindUser(*menuUserId_);
    IClientEngine* engine = session_.Engine();
    if (entry == nullptr || engine == nullptr)
        return;
    // Made from the entry as it is now, so role, microphone and chat ban are those at the click
    // and not those at the opening of the menu.
    const TUserMenuTarget target = TargetOf(*entry);
    // False means the engine's commands did not take the item, and it is then run on the window's
    // side.
    if (!RunUserMenuCommand(*engine, item, Viewer(), target))
        RunLocalItem(item, target);
}

void TRoomCommands::RunLocalItem(TUserMenuItem item, const TUserMenuTarget& target) {
    // Every item but SelectToChat is handed on unsorted; the receiver of OnGiftItem picks out the
    // ones it knows.
    if (item != TUserMenuItem::SelectToChat) {
        if (OnGiftItem)
            OnGiftItem(item, target);
        return;
    }
    // Nobody can choose himself as chat partner.
    if (target.UserId == Viewer().UserId)
        return;
    chatFrame_.SelectTarget(target.UserId, target.Nickname);
    chatFrame_.hceChat->SetEditorFocus();
}

void TRoomCommands::BetClick() {
    IClientEngine* engine = session_.Engine();
    if (engine == nullptr)
        return;
    if (Viewer().Level >= kDiceLevel)
        engine->PlayDice(1);
    else
        lines_.ShowVipHint();
}

void TRoomCommands::LabaClick() {
    // Below role 236 the button acts as the horn item itself, so the level check in HornItemClick
    // applies on this path too. From 236 on the click goes to the frame's own handler.
    if (Viewer().Role < 236)
        HornItemClick();
    else
        chatFrame_.btnLabaClick(nullptr);
}

void TRoomCommands::NotifyMenuPopup() {
    // Decided at each opening, so the item follows a change of role.
    chatFrame_.miSendSystem->SetVisible(Viewer().Role >= 235);
}

void TRoomCommands::HornItemClick() {
    if (Viewer().Level < kDiceLevel)
        lines_.ShowVipHint();
    else if (OnOpenHorn)
        OnOpenHorn();
}

void TRoomCommands::SystemNoticeItemClick() {
    // The role is tested again at the click; hiding the item is not the only barrier.
    if (Viewer().Role >= 235 && OnOpenSystemNotice)
        OnOpenSystemNotice();
}

void TRoomCommands::RoomNoticeClick() {
    const std::int16_t role = Viewer().Role;
    const TRoomInfo* info = session_.Engine() != nullptr ? session_.Engine()->GetRoomInfo() : nullptr;
    // The role comes first, so a user below 30 reads about the missing right even when the room
    // also forbids notices. Roles 30 to 234 depend on the room's switch, and an unknown room
    // counts as forbidding. From 235 on neither test applies.
    if (role < 30)
        lines_.ShowSystemLine("您没有发送临时公告的权限。", false);
    else if ((info == nullptr || info->TempNoticeOn == 0) && role <= 234)
        lines_.ShowSystemLine("本房间目前不允许发送临时公告。", false);
    else if (OnOpenTempNotice)
        OnOpenTempNotice();
}

void TRoomCommands::ExchangeClick() {
    const TMyselfInfo* myself = session_.Myself();
    if (myself == nullptr)
        return;
    if (Viewer().Level < kDiceLevel) {
        lines_.ShowVipHint();
        return;
    }
    auto* dialog = new TfrmExchangeMoney(&window_);
    // The engine is fetched when the amount is confirmed, not when the dialog opens, as it may be
    // gone by then.
    dialog->OnExchange = [this](std::int32_t amount) {
        if (IClientEngine* engine = session_.Engine())
            engine->ExchangeScore(amount);
    };
    dialog->Ask(myself->Score);
}

void TRoomCommands::ShowUserInfo(std::int32_t userId, std::int32_t score, std::int32_t gold,
                                 std::uint32_t ip) {
    if (frmUserInfo_ == nullptr)
        frmUserInfo_ = new TfrmUserInfo(&window_);
    // The user may be absent from the list, and FindUser then passes null. Note the order: gold
    // goes last here, behind the address, unlike in this method's own parameters.
    frmUserInfo_->ShowUser(userId, score, userList_.FindUser(userId), ip, gold);
}

void TRoomCommands::SelectLink(const std::string& address) {
    const std::size_t colon = address.find(':');
    // An address without a colon, like one with an unknown scheme, is ignored.
    if (colon == std::string::npos)
        return;
    const std::string scheme = address.substr(0, colon);
    const std::string rest = address.substr(colon + 1);
    // Examples of the forms: "id:55" selects user 55, "rm:agree_55" accepts his video request,
    // "mic:55" asks for his video, and "mic1:55_3" does the same and also empties the element
    // "need_arrow_3".
    if (EqualsNoCase(scheme, "id")) {
        const std::int32_t id = LeadingNumber(rest);
        if (id > 0 && id != Viewer().UserId)
            userList_.SelectUserById(id);
    } else if (EqualsNoCase(scheme, "rm")) {
        AnswerVideoRequest(rest);
    } else if (EqualsNoCase(scheme, "mic")) {
        RequestVideo(rest, nullptr);
    } else if (EqualsNoCase(scheme, "mic1")) {
        RequestVideo(rest, "need_arrow_");
    }
}

void TRoomCommands::AnswerVideoRequest(const std::string& rest) {
    const auto [action, idText] = SplitAtUnderscore(rest);
    const std::int32_t id = LeadingNumber(idText);
    IClientEngine* engine = session_.Engine();
    // In the condition below, Take comes last on purpose: it is reached only with an engine, a
    // foreign id and a known action, so a malformed link does not use up a pending request.
    const bool agree = EqualsNoCase(action, "agree");
    // Only a request the engine put to the user and nobody answered yet.
    if (engine != nullptr && id > 0 && id != Viewer().UserId && (agree || EqualsNoCase(action, "refuse")) &&
        videoRequests_.Take(id))
        engine->AnswerVideoRequest(id, agree ? 1 : 0);
    // Done even when no answer was sent, so the links of an outdated request disappear after one
    // click. The element is found by the text behind the underscore, not by the parsed number.
    DropElementLinks("action_" + idText, true);
}

void TRoomCommands::RequestVideo(const std::string& rest, const char* elementPrefix) {
    const auto [userText, tail] = SplitAtUnderscore(rest);
    const std::int32_t id = LeadingNumber(userText);
    IClientEngine* engine = session_.Engine();
    if (engine != nullptr && id > 0 && id != Viewer().UserId)
        engine->RequestVideo(id);
    // Plain "mic" links pass a null prefix and leave the page as it is.
    if (elementPrefix != nullptr)
        DropElementLinks(elementPrefix + tail, false);
}

void TRoomCommands::DropElementLinks(const std::string& id, bool keepText) {
    // Only the private view is searched, even if the link was clicked in the public one.
    THtmlDocument* document = chatFrame_.hcvPrivate->wb()->Document();
    THtmlElement* element = document != nullptr ? document->GetElementById(id) : nullptr;
    if (element == nullptr)
        return;
    // Frees the id. A later request from the same user can bring an element with the same id, and
    // GetElementById would otherwise keep finding this old one.
    element->SetId("");
    // Writing an element's own text back replaces its child nodes with plain text, which removes
    // the links and keeps the words.
    if (keepText)
        element->SetInnerText(element->InnerText());
    else
        element->SetInnerHTML("");
}
