/*
 * Describes the temporary notice to the shared composer as one constant record, which the
 * constructor only hands on. A change to this dialog's wording, limit or buttons is therefore made
 * in the record, not in the constructor.
 */
#include "Client/ClientUI/RoomEdit/frmRoomNotice.h"

#include "Client/ClientUI/RoomText/RoomTextRules.h"

namespace {

// A temporary notice travels as a counted text: no field to fit.
const TNoticeComposer::TKind kRoomNotice{
    .Caption = "临时公告",
    .Prompt = "发送临时公告：",
    .Limit = roomtext::TempNoticeLimit,
    .SendCaption = "发送公告",
    .EnterSends = true,
    .FontButton = true,
    .EmotionButton = true,
    .FontEntry = &TUserFont::RoomNotice,
    .FontKey = "RoomNotice",
    .FixedSize = 0,
    .OverLimitIcon = corvane::MB_ICONERROR,
    .OverLimitCaption = "错误",
    .Prefix = "",
    .FieldBytes = 0,
};

}  // namespace

TfrmRoomNotice::TfrmRoomNotice(corvane::TComponent* owner, corvane::TskSkinData* skin)
    : TNoticeComposer(owner, kRoomNotice, skin) {}
