// The room window's own-information command: the dialog, the request and
// the new password digest adopted once the server confirmed it.

#include <utility>

#include "Client/ClientUI/Room/frmRoom.h"
#include "Client/ClientUI/RoomDialogs/frmMyInfoSet.h"
#include "Common/ClientEngineInterfaces.h"
#include "Common/Records/MyselfInfo.h"

// Does nothing without the own user's record. The dialog starts from the digest in loginInfo_,
// which OwnInfoSaved updates, so a second change in the same visit starts from the new password.
// Its callback holds this window and must not be called after the window is gone.
void TfrmRoom::ModifyInfoClick() {
    const TMyselfInfo* myself = Myself();
    if (myself == nullptr)
        return;
    auto* dialog = new TfrmMyInfoSet(this);
    dialog->OnModify = [this](const std::string& digest, const std::string& nickname,
                              const std::string& newDigest,
                              std::uint16_t face) { SendOwnInfo(digest, nickname, newDigest, face); };
    dialog->ShowInfo(myself->UserId, myself->FaceIndex, loginInfo_.PasswordDigest, myself->Nickname);
}

void TfrmRoom::SendOwnInfo(const std::string& digest, const std::string& nickname,
                           const std::string& newDigest, std::uint16_t face) {
    IClientEngine* engine = Engine();
    if (engine == nullptr)
        return;
    // Stored before the request goes out, so that a confirmation always finds it.
    pendingDigest_ = newDigest;
    engine->ModifyMyInfo(digest.c_str(), nickname.c_str(), newDigest.c_str(), face);
}

void TfrmRoom::OwnInfoSaved() {
    if (pendingDigest_.empty())
        return;
    // Emptied before the callback runs, so a repeated confirmation stops at the check above.
    const std::string digest = std::exchange(pendingDigest_, {});
    loginInfo_.PasswordDigest = digest;
    if (OnPasswordDigestChanged)
        OnPasswordDigestChanged(digest);
}
