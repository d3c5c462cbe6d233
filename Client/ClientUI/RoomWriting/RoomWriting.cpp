/*
 * Connects four writing dialogs to a room's engine. Each accessor creates its dialog on first
 * call, installs the callback that forwards the dialog's result, and returns the same dialog from
 * then on. The settings button leads to RoomSettingsClick, which checks the own role and the
 * engine's records before it opens the settings dialog.
 */
#include "Client/ClientUI/RoomWriting/RoomWriting.h"

#include "Client/ClientUI/Room/RoomSession.h"
#include "Client/ClientUI/RoomEdit/frmLaba.h"
#include "Client/ClientUI/RoomEdit/frmRoomInfo.h"
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinSpeedButton.h"

using namespace corvane;

TRoomWriting::TRoomWriting(TForm& window, IRoomSession& room, TskSkinButton& settingsButton)
    : window_(window), room_(room) {
    // The handler captures this object, as do the dialogs' callbacks, so it has to stay alive and
    // at the same address for as long as they can fire.
    settingsButton.OnClick = [this](TObject*) { RoomSettingsClick(); };
}

// Without an own record the role counts as 0, which is below SettingsRole, so the settings stay
// closed.
int TRoomWriting::OwnRole() const {
    const TMyselfInfo* myself = room_.Myself();
    return myself != nullptr ? myself->Role : 0;
}

int TRoomWriting::OwnLevel() const {
    const TMyselfInfo* myself = room_.Myself();
    return myself != nullptr ? myself->Level : 0;
}

TfrmLaba& TRoomWriting::Horn() {
    if (horn_ == nullptr) {
        horn_ = new TfrmLaba(&window_);
        // The engine is fetched at each send and not captured, since the dialog is reused and the
        // room's engine may be absent or replaced by then. With no engine the text is dropped
        // silently.
        horn_->OnSend = [this](const std::string& text, bool world) {
            if (IClientEngine* engine = room_.Engine())
                engine->SendHorn(text.c_str(), world ? 1 : 0);
        };
    }
    return *horn_;
}

TfrmRoomNotice& TRoomWriting::RoomNotice() {
    if (roomNotice_ == nullptr) {
        roomNotice_ = new TfrmRoomNotice(&window_);
        roomNotice_->OnSend = [this](const std::string& text) {
            if (IClientEngine* engine = room_.Engine())
                engine->SendTempNotice(text.c_str());
        };
    }
    return *roomNotice_;
}

TfrmSystemNotice& TRoomWriting::SystemNotice() {
    if (systemNotice_ == nullptr) {
        systemNotice_ = new TfrmSystemNotice(&window_);
        systemNotice_->OnSend = [this](const std::string& text) {
            if (IClientEngine* engine = room_.Engine())
                engine->SendSystemNotice(text.c_str());
        };
    }
    return *systemNotice_;
}

TfrmRoomInfo& TRoomWriting::RoomSettings() {
    if (roomSettings_ == nullptr) {
        roomSettings_ = new TfrmRoomInfo(&window_);
        roomSettings_->OnSave = [this](const TRoomInfo& info, bool infoChanged, bool noticesChanged,
                                       const TRoomNotices& notices) {
            // Copies: the engine keeps its own records.
            const TRoomInfo infoCopy = info;
            const TRoomNotices noticesCopy = notices;
            // Both records are passed whatever was edited; the two flags tell the engine which of
            // them changed.
            if (IClientEngine* engine = room_.Engine())
                engine->SaveRoomSettings(&infoCopy, infoChanged ? 1 : 0, &noticesCopy,
                                         noticesChanged ? 1 : 0);
        };
    }
    return *roomSettings_;
}

void TRoomWriting::RoomSettingsClick() {
    // The limit itself is allowed: role 49 passes, role 48 gets the message.
    if (OwnRole() < SettingsRole) {
        MessageBox(window_.Handle(), "您不是本房间房主，不能查看房间信息！", "提示", MB_OK | MB_ICONERROR);
        return;
    }
    IClientEngine* engine = room_.Engine();
    // Both records are dereferenced below, so the click does nothing until the engine has them.
    if (engine == nullptr || engine->GetRoomInfo() == nullptr || engine->GetRoomNotices() == nullptr)
        return;
    RoomSettings().ShowSettings(*engine->GetRoomInfo(), *engine->GetRoomNotices(), OwnRole(), OwnLevel());
}
