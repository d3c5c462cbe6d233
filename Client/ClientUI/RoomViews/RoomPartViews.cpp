/*
 * Builds the room's visible parts and joins them, so that room events reach the right part and a
 * pick in one part acts on another. The constructor makes the controls first, then the helpers
 * that take references to them, and wires the picks last. After that the methods forward room
 * events to the chat frame, the user list, the horn view, the strips or the gifts. The user list
 * is the shared reference: it holds the own id that chat picks are tested against, and answers
 * whether a chat target is present. The microphone frame is optional and is added after
 * construction.
 */
#include "Client/ClientUI/RoomViews/RoomPartViews.h"

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Chat/UserFontStore.h"
#include "Client/ClientUI/Gift/frmSimpleGift.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/Room/RoomPartsContext.h"
#include "Client/ClientUI/Room/RoomPlaces.h"
#include "Client/ClientUI/Room/SealTable.h"
#include "Client/ClientUI/RoomChat/RoomChatSender.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"
#include "Client/ClientUI/RoomParts/RollingTipPanel.h"
#include "Client/ClientUI/RoomViews/RoomCommands.h"
#include "Client/ClientUI/RoomViews/RoomGifts.h"
#include "Client/ClientUI/RoomViews/RoomMicFrame.h"
#include "Client/ClientUI/RoomWriting/RoomWriting.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/UserList/UserListPanel.h"
#include "Platform/Gui/Form.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"

using namespace corvane;

namespace {

// Returns the control so that making and placing it fit in one expression. A height of 0, the
// default, leaves the control's own height alone; a positive one is set before the alignment takes
// effect.
template <class T>
T* Place(T* control, TWinControl* parent, TAlign align, int height = 0) {
    control->SetParent(parent);
    if (height > 0)
        control->SetHeight(height);
    control->SetAlign(align);
    return control;
}

}  // namespace

TRoomPartViews::TRoomPartViews(const TRoomPartsContext& room) {
    const TRoomPlaces& places = room.Places;
    // The note lies in the top bar, the tip strip is the chat frame's own top panel.
    roomNote_ = new THTMLRoomNote(&room.Window);
    roomNote_->SetName("HTMLRoomNote");
    roomNote_->SetParent(places.TopBar);
    roomNote_->SetBevelOuter(bvNone);
    roomNote_->SetBoundsRect(TRoomPlaces::NoteBoundsIn(places.TopBar->ClientWidth()));
    // The note is placed by computed bounds, not by an alignment, so it must be worked out again
    // from the bar's client width at each resize; otherwise it would keep the bounds of the width
    // at construction. The bar's pointer is captured by value, because the local reference to the
    // places ends with the constructor.
    places.TopBar->OnResize = [this, bar = places.TopBar](TObject*) {
        roomNote_->SetBoundsRect(TRoomPlaces::NoteBoundsIn(bar->ClientWidth()));
    };
    chatFrame_ = Place(new TframeChatView(&room.Window), places.ChatFrame, alClient);
    // Needs the chat frame of the line above, whose top panel is the parent here.
    rollingTip_ = Place(new TRollingTipPanel(&room.Window), chatFrame_->pnlTop, alClient);
    hornView_ = Place(new THtmlChatView(&room.Window), places.Horn, alClient);
    userList_ = Place(new TUserListPanel(&room.Window), places.UserList, alClient);
    // Without a shell the list is still built and usable, but gets no skin and no image lists.
    if (gKestrine != nullptr) {
        userList_->SetSkinData(gKestrine->skinData1.get());
        userList_->SetImageLists(gKestrine->imgLstUserOrder, gKestrine->PngSeal, gKestrine->pngUserList);
    }
    BuildLookMe();
    LoadSeals();
    // The sender takes the chat frame, the horn view and the note, so all three must be made
    // before it.
    chatSender_ =
        std::make_unique<TRoomChatSender>(room.Window, room.Session, room.Lines, room.Chat, *chatFrame_,
                                          TRoomChatSender::TSurfaces{hornView_, roomNote_});
    writing_ = std::make_unique<TRoomWriting>(room.Window, room.Session, room.OwnerButton);
    WireUserPicks();
    commands_ = std::make_unique<TRoomCommands>(room.Window, room.Session, room.Lines, room.VideoRequests,
                                                *userList_, *chatFrame_);
    // The commands own the horn and notice buttons and check who may use them.
    commands_->OnOpenHorn = [this] { writing_->Horn().Show(); };
    commands_->OnOpenSystemNotice = [this] { writing_->SystemNotice().Show(); };
    commands_->OnOpenTempNotice = [this] { writing_->RoomNotice().Show(); };
    // The gifts receive this object while its constructor is still running. The controls and
    // commands above are ready, but gifts_ is null until this statement ends, so the gifts'
    // constructor must not call back into methods that use it, such as SetMoney.
    gifts_ = std::make_unique<TRoomGifts>(room.Window, *places.Gift, room.Session, *this, room.GiftTallies,
                                          *userList_, *commands_);
    // Wired only now because the handlers reach the receiver through gifts_; a pick before this
    // point would meet a null pointer.
    WireGiftPicks();
    WireVideoPicks(room.Microphones);
    // The chat frame keeps no user list of its own for this question: a target counts as present
    // exactly when the list has a row for the id.
    chatFrame_->OnTargetPresent = [this](int userId) { return userList_->FindUser(userId) != nullptr; };
    chatFrame_->OnChangeFont = [](const std::string& specText) {
        // The account's own file, the one the login reads the font back from
        // (the account as typed, a name or a number); made when missing.
        StoreUserFont(UserFont.Chat, "Chat", specText, gMaskOffSet.FileName());
    };
}

// Defined here and not in the header, where the helper types are only declared: unique_ptr needs
// the complete types to delete them. Members go in reverse order of declaration, so the gifts go
// before the commands they were given. The raw control pointers are left to their owners.
TRoomPartViews::~TRoomPartViews() = default;

std::unique_ptr<IRoomViews> TRoomPartViews::Make(const TRoomPartsContext& room) {
    return std::make_unique<TRoomPartViews>(room);
}

std::unique_ptr<IRoomViews> TRoomPartViews::MakeWithMicFrame(const TRoomPartsContext& room,
                                                             const TAudioDevices& devices) {
    // Held as the concrete type until the return, since the microphone frame and the chat frame
    // are private members that the interface does not offer.
    auto views = std::make_unique<TRoomPartViews>(room);
    views->micFrame_ =
        std::make_unique<TRoomMicFrame>(room.Window, *room.Places.MicFrame, room.Microphones, devices);
    // The handler holds a plain pointer to the microphone frame, which stays valid only while
    // these views keep it. In a room built by Make the button gets no handler here.
    views->chatFrame_->btnVideoSet->OnClick = [mic = views->micFrame_.get()](TObject*) {
        mic->ShowAVWizard();
    };
    return views;
}

// Does nothing in a room built by Make, which has no microphone frame. The sign in a user's row is
// separate and is set by SetMicKind.
void TRoomPartViews::SetMicState(std::int32_t micKind) {
    if (micFrame_)
        micFrame_->SetMicState(micKind);
}

void TRoomPartViews::SetPrivateMicManagerEnabled(bool enabled) {
    if (micFrame_)
        micFrame_->SetPrivateMicManagerEnabled(enabled);
}

// The microphones come from the room and are not owned here, yet their handlers keep this object's
// pointer, so no pick may arrive after the views are gone.
void TRoomPartViews::WireVideoPicks(TRoomMicrophones& mics) {
    mics.OnSelectUserToChat = [this](int userId, const std::string& nickname) {
        // The own user cannot become the chat target: with own id 7, a pick of 7 is dropped and a
        // pick of 8 is passed on. The id is read at each pick, so one set later by SetOwnIds
        // counts.
        if (userId != userList_->UserID())
            chatFrame_->SelectTarget(userId, nickname);
    };
    mics.OnFindUserInUserList = [this](int userId, const std::string&) { userList_->LocateUser(userId); };
    mics.OnSelectUserToGift = [this](int userId, const std::string& nickname) {
        gifts_->SelectReceiver(userId, nickname);
    };
    // The quick gifts pop up where the gift button was clicked.
    mics.OnSelectGift = [](TPoint point) {
        // The pop-up is a global form that this code does not make; while there is none, the click
        // has no effect.
        if (frmSimpleGift == nullptr)
            return;
        // The given point becomes the top left corner, and the size is fixed. Bounds are set
        // before showing, so the form does not first appear at its old place.
        frmSimpleGift->SetBounds(point.X, point.Y, TfrmSimpleGift::PopupWidth, TfrmSimpleGift::PopupHeight);
        frmSimpleGift->Show();
    };
}

// "我在哪儿" at the right end of the list's search bar finds the own row.
void TRoomPartViews::BuildLookMe() {
    // Made with the user list as its owner, unlike the other parts, which are made with the room
    // window.
    btnLookMe_ = new TskSkinButton(userList_);
    btnLookMe_->SetName("btnLookMe");
    btnLookMe_->SetSkinDataName("button_finduser");
    btnLookMe_->SetSkinData(gKestrine != nullptr ? gKestrine->skinData1.get() : nullptr);
    btnLookMe_->SetHint("我在哪儿");
    btnLookMe_->SetShowHint(true);
    btnLookMe_->SetBounds(0, 0, LookMeSize, LookMeSize);
    userList_->SetSearchBarButton(btnLookMe_);
    // The own id is looked up at the click, because the button is built before SetOwnIds can
    // supply it.
    btnLookMe_->OnClick = [this](TObject*) { userList_->LocateUser(userList_->UserID()); };
}

void TRoomPartViews::FocusChatEditor() {
    chatFrame_->hceChat->SetEditorFocus();
}

void TRoomPartViews::PauseStrips(bool paused) {
    rollingTip_->SetPaused(paused);
    roomNote_->SetPaused(paused);
}

// Picks in the list are passed on without a test for the own id; only the links in the three chat
// views are filtered here.
void TRoomPartViews::WireUserPicks() {
    userList_->OnSelectUser = [this](TObject*, int userId, const std::string& nickname) {
        chatFrame_->SelectTarget(userId, nickname);
    };
    for (THtmlChatView* view : {chatFrame_->hcvPublic, chatFrame_->hcvPrivate, hornView_}) {
        view->OnSelectToChat = [this](TObject*, int userId, const std::string& nickname) {
            if (userId != userList_->UserID())
                chatFrame_->SelectTarget(userId, nickname);
        };
        view->OnFindinUserList = [this](TObject*, int userId, const std::string&) {
            userList_->LocateUser(userId);
        };
    }
}

void TRoomPartViews::WireGiftPicks() {
    userList_->OnSelectUserToGift = [this](TObject*, int userId, const std::string& nickname) {
        gifts_->SelectReceiver(userId, nickname);
    };
    for (THtmlChatView* view : {chatFrame_->hcvPublic, chatFrame_->hcvPrivate, hornView_})
        view->OnSelectToGift = [this](TObject*, int userId, const std::string& nickname) {
            gifts_->SelectReceiver(userId, nickname);
        };
}

// Needs no null test, unlike the microphone methods: the constructor makes the gifts in every
// room.
void TRoomPartViews::SetMoney(std::int32_t gold, std::int32_t score) {
    gifts_->SetMoney(gold, score);
}

void TRoomPartViews::RemoveReceiver(std::int32_t userId) {
    gifts_->RemoveReceiver(userId);
}

void TRoomPartViews::RenameReceiver(std::int32_t userId, const std::string& nickname) {
    gifts_->RenameReceiver(userId, nickname);
}

void TRoomPartViews::GiftTalliesChanged() {
    gifts_->TalliesChanged();
}

// All four shell objects must exist, or no seals are loaded and the room opens without them. The
// table object lasts for one statement, so what it loads has to stay in the objects handed to it.
void TRoomPartViews::LoadSeals() {
    if (gKestrine == nullptr || gSealList == nullptr || gKestrine->imgSeal == nullptr ||
        gKestrine->PngSeal == nullptr)
        return;
    TSealTable(*gSealList, *gKestrine->imgSeal, *gKestrine->PngSeal, AppPath).LoadSealTable();
}

void TRoomPartViews::ShowUserInfo(std::int32_t userId, std::int32_t giftScore, std::int32_t gold,
                                  std::uint32_t ip) {
    commands_->ShowUserInfo(userId, giftScore, gold, ip);
}

void TRoomPartViews::AppendPublic(const std::string& html) {
    chatFrame_->hcvPublic->AppendHtml(html);
}

void TRoomPartViews::AppendPrivate(const std::string& html) {
    chatFrame_->hcvPrivate->AppendHtml(html);
}

void TRoomPartViews::AppendHorn(const std::string& html) {
    hornView_->AppendHtml(html);
}

void TRoomPartViews::InitPublicView() {
    chatFrame_->hcvPublic->InitView();
}

void TRoomPartViews::ApplyChatFont(const std::string& specText) {
    chatFrame_->ApplyFont(specText);
}

void TRoomPartViews::InitHornView() {
    hornView_->InitView();
}

void TRoomPartViews::SetRollingTip(const std::string& html) {
    rollingTip_->SetTip(html);
}

void TRoomPartViews::SetRoomNote(const std::string& html) {
    roomNote_->SetNote(html);
}

void TRoomPartViews::InitRoomNote(const std::string& backgroundFile, const std::string& colour) {
    roomNote_->Init(0, backgroundFile, colour);
}

// The row is added before the chat frame hears of the arrival, so a presence check made during
// TargetBack already finds the user.
void TRoomPartViews::AddUser(const TRoomUserArrival& user) {
    userList_->AddUser(user.UserId, user.Nickname, user.SealImage, user.ChatBanned, user.Hidden,
                       user.HasCamera, user.FaceIndex, user.MicKind, user.StarTitle, user.Level, user.Role);
    chatFrame_->TargetBack(user.UserId, user.Nickname);
}

// Takes away the list row only. The chat target and the gift receiver are kept separately, so a
// caller who wants the user gone everywhere must also call RemoveTarget and RemoveReceiver.
void TRoomPartViews::RemoveUser(std::int32_t userId) {
    userList_->RemoveUser(userId);
}

void TRoomPartViews::ClearUsers() {
    userList_->ClearUsers();
}

// Until this is called, the tests that keep the own user from becoming a chat target, and the
// button that finds the own row, have no id from the room to work with.
void TRoomPartViews::SetOwnIds(std::int32_t userId, std::int32_t roomOwnerId) {
    userList_->SetUserID(userId);
    userList_->SetRoomOwnerID(roomOwnerId);
    // The room is entered: the user's role is known.
    chatFrame_->UpdateWhisperBox();
}

void TRoomPartViews::SetMicKind(std::int32_t userId, std::int32_t micKind) {
    userList_->SetMicKind(userId, micKind);
}

// The whisper box is refreshed after any user's role change, not just the own one, and after the
// list is updated, so that it can see the new role.
void TRoomPartViews::SetRole(std::int32_t userId, std::int32_t role) {
    userList_->SetRole(userId, role);
    chatFrame_->UpdateWhisperBox();
}

// Changes the list row only; the name shown as chat target or gift receiver follows through
// RenameTarget and RenameReceiver.
void TRoomPartViews::RenameUser(std::int32_t userId, const std::string& nickname, std::int32_t faceIndex) {
    userList_->RenameUser(userId, nickname, faceIndex);
}

void TRoomPartViews::SetChatBanned(std::int32_t userId, bool banned) {
    userList_->SetChatBanned(userId, banned);
}

void TRoomPartViews::SetSeal(std::int32_t userId, std::int32_t sealImage) {
    userList_->SetSeal(userId, sealImage);
}

void TRoomPartViews::ResetCastleRoles() {
    userList_->ResetCastleRoles();
}

// Leaves the user's row in the list and the gift receiver as they are.
void TRoomPartViews::RemoveTarget(std::int32_t userId) {
    chatFrame_->RemoveTarget(userId);
}

void TRoomPartViews::AwaitTargets() {
    chatFrame_->AwaitTargets();
}

void TRoomPartViews::RenameTarget(std::int32_t userId, const std::string& nickname) {
    chatFrame_->RenameTarget(userId, nickname);
}
