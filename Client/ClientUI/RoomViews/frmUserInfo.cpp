/*
 * Builds a small dialog of read-only captioned boxes in two columns, with a picture and a close
 * button, and refills it for each user shown. The constructor creates the controls once. ShowUser
 * passes its arguments to Fill, which overwrites the boxes and the picture, and then raises the
 * window. Because closing only hides the form, one instance serves many users, and nothing from
 * the previous one may remain.
 */
#include "Client/ClientUI/RoomViews/frmUserInfo.h"

#include <string>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Common/Utility/NetText.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kRowHeight = 26;
constexpr int kFaceSize = 40;

// Places a caption and its box on a grid of 180 by 26 pixel cells that starts at 12, 12. Column 1,
// row 2 gives left 192 and top 64, so the box spans 252 to 362 and stays inside the client width
// of 379. Both controls get the form as owner and parent.
TskSkinEdit* AddRow(TForm* form, TskSkinData* skin, const char* caption, int column, int row) {
    const int left = 12 + column * 180;
    const int top = 12 + row * kRowHeight;
    auto* label = new TskSkinStdLabel(form);
    label->SetParent(form);
    label->SetBounds(left, top + 3, 56, 16);
    label->SetSkinData(skin);
    label->SetCaption(caption);
    auto* box = new TskSkinEdit(form);
    box->SetParent(form);
    box->SetBounds(left + 60, top, 110, 22);
    box->SetSkinData(skin);
    box->SetReadOnly(true);
    return box;
}

}  // namespace

TfrmUserInfo::TfrmUserInfo(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    // A caller without a skin gets the one of the main window object, if that exists; otherwise
    // the null is passed on to the controls.
    if (skin == nullptr && gKestrine != nullptr)
        skin = gKestrine->skinData1.get();
    SetCaption("查看好友信息");
    SetBorderStyle(bsDialog);
    SetClientSize(379, 188);
    SetPosition(poScreenCenter);
    edtUserID = AddRow(this, skin, "用户号码", 0, 0);
    edtNickName = AddRow(this, skin, "用户昵称", 1, 0);
    edtGiftScore = AddRow(this, skin, "积分", 0, 1);
    edtGoldScore = AddRow(this, skin, "金币", 1, 1);
    edtIP = AddRow(this, skin, "登录IP", 0, 2);
    edtUserType = AddRow(this, skin, "用户类型", 1, 2);
    edtUserOrder = AddRow(this, skin, "用户等级", 0, 3);
    auto* faceLabel = new TskSkinStdLabel(this);
    faceLabel->SetParent(this);
    // The avatar takes the cell of column 1, row 3, worked out by hand because it holds an image
    // and not a box: 192 is 12 + 180, and the picture starts 60 further right.
    faceLabel->SetBounds(192, 12 + 3 * kRowHeight + 3, 56, 16);
    faceLabel->SetSkinData(skin);
    faceLabel->SetCaption("头像");
    Image1 = new TImage(this);
    Image1->SetParent(this);
    Image1->SetBounds(252, 12 + 3 * kRowHeight, kFaceSize, kFaceSize);
    btnClose = new TskSkinButton(this);
    btnClose->SetParent(this);
    btnClose->SetBounds(152, 152, 75, 25);
    btnClose->SetSkinDataName("button");
    btnClose->SetSkinData(skin);
    btnClose->SetCaption("关闭");
    btnClose->OnClick = [this](TObject*) { Close(); };
    // Hiding keeps the form and its controls, so the next ShowUser can fill them again.
    OnClose = [](TObject*, TCloseAction& action) { action = caHide; };
}

void TfrmUserInfo::Fill(std::int32_t userId, std::int32_t score, const TUserListEntry* entry,
                        std::uint32_t ip, std::int32_t gold) {
    edtUserID->SetText(std::to_string(userId));
    edtGiftScore->SetText(std::to_string(score));
    edtGoldScore->SetText(std::to_string(gold));
    edtIP->SetText(IpToStr(ip));
    edtNickName->SetText(entry != nullptr ? entry->Nickname : std::string());
    edtUserType->SetText(entry != nullptr ? GetRoleName(static_cast<std::uint8_t>(entry->Role))
                                          : std::string());
    edtUserOrder->SetText(entry != nullptr ? GetLevelName(entry->Level) : std::string());
    // Cleared before the early return below; otherwise a user without an entry or a face would
    // appear with the previous user's picture.
    Image1->Picture().Bitmap().Assign(TBitmap());
    if (entry == nullptr || gKestrine == nullptr || gKestrine->FaceList == nullptr)
        return;
    TBitmap face;
    if (gKestrine->FaceList->GetBitmap(entry->FaceIndex, face))
        Image1->Picture().Bitmap().Assign(face);
}

void TfrmUserInfo::ShowUser(std::int32_t userId, std::int32_t score, const TUserListEntry* entry,
                            std::uint32_t ip, std::int32_t gold) {
    Fill(userId, score, entry, ip, gold);
    Show();
    BringToFront();
}
