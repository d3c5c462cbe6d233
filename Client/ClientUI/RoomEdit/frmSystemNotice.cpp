/*
 * Sets the shared composer up for system notices through one constant record, then gives its send
 * button a second name on this form.
 */
#include "Client/ClientUI/RoomEdit/frmSystemNotice.h"

#include "Client/ClientUI/RoomText/RoomTextRules.h"

namespace {

const TNoticeComposer::TKind kSystemNotice{
    .Caption = "系统公告",
    .Prompt = "请输入系统公告的内容：",
    .Limit = roomtext::SystemNoticeLimit,
    .SendCaption = "发送公告",
    .EnterSends = false,
    .FontButton = false,
    .EmotionButton = false,
    .FontEntry = &TUserFont::SystemNotice,
    .FontKey = "SystemNotice",
    .FixedSize = 0,
    .OverLimitIcon = corvane::MB_ICONWARNING,
    .OverLimitCaption = "提示",
    .Prefix = roomtext::SystemNoticePrefix,
    .FieldBytes = roomtext::BroadcastFieldBytes,
};

}  // namespace

TfrmSystemNotice::TfrmSystemNotice(corvane::TComponent* owner, corvane::TskSkinData* skin)
    : TNoticeComposer(owner, kSystemNotice, skin) {
    // The same button under two names, not a second one; the base class has been constructed by
    // now.
    btnSendNotice = btnSend;
}
