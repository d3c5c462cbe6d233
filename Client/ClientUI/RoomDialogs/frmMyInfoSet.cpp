/*
 * Lets the user edit nickname, avatar and password, and reports the result through OnModify. Fill
 * or ShowInfo loads the current values, including the password digest that Confirm later checks
 * the old password against. The avatar comes from a picker made on first use, whose choice is only
 * kept in face_ until Confirm sends it. Confirm makes its checks in turn, and the first failure
 * shows a message and keeps the dialog open.
 */
#include "Client/ClientUI/RoomDialogs/frmMyInfoSet.h"

#include "Client/ClientUI/RoomDialogs/frmSelectFace.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/ChatText.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/BoxControls/SkinPasswordEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kLabelLeft = 20;
constexpr int kBoxLeft = 90;
constexpr int kBoxWidth = 170;
constexpr int kRowHeight = 28;
constexpr int kFaceSize = 40;

// The form is both owner and parent of the control, so the control is deleted with the form and
// callers keep plain pointers.
template <class T>
T* Place(TForm* form, TskSkinData* skin, int x, int y, int w, int h) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(x, y, w, h);
    control->SetSkinData(skin);
    return control;
}

}  // namespace

TfrmMyInfoSet::TfrmMyInfoSet(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    if (skin == nullptr && gKestrine != nullptr)
        skin = gKestrine->skinData1.get();
    // Kept for the face picker, which is made only when the avatar is first clicked.
    skin_ = skin;
    SetCaption("个人设置");
    SetBorderStyle(bsDialog);
    SetClientSize(284, 269);
    SetPosition(poOwnerFormCenter);
    BuildControls(skin);
    OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

TfrmMyInfoSet::~TfrmMyInfoSet() = default;

void TfrmMyInfoSet::BuildControls(TskSkinData* skin) {
    const char* const labels[] = {"用户号码", "用户昵称", "旧密码", "新密码", "密码确认"};
    for (int i = 0; i < 5; ++i) {
        // Labels from the third on move down 24 pixels to leave room for the check box. The old
        // password's label lands at 14 + 56 + 24 = 94, four pixels below the top of its box at 90.
        auto* label =
            Place<TskSkinStdLabel>(this, skin, kLabelLeft, 14 + i * kRowHeight + (i > 1 ? 24 : 0), 64, 16);
        label->SetCaption(labels[i]);
    }
    edtUserID = Place<TskSkinEdit>(this, skin, kBoxLeft, 10, kBoxWidth, 22);
    edtUserID->SetReadOnly(true);
    edtNickName = Place<TskSkinEdit>(this, skin, kBoxLeft, 10 + kRowHeight, kBoxWidth, 22);
    ChkModifyPwd = Place<TskSkinCheckRadioBox>(this, skin, kBoxLeft, 10 + 2 * kRowHeight, kBoxWidth, 20);
    ChkModifyPwd->SetCaption("是否修改密码");
    // Unticking also empties the boxes, so ticking again does not bring back passwords typed
    // earlier.
    ChkModifyPwd->OnClick = [this](TObject*) {
        PasswordBoxesEnabled(ChkModifyPwd->Checked());
        if (!ChkModifyPwd->Checked())
            ClearPasswords();
    };
    // Holds the addresses of the member pointers, so that the loop can fill the members
    // themselves.
    TskSkinPasswordEdit** boxes[] = {&edtOldPwd, &edtNewPwd, &edtAffirmPwd};
    for (int i = 0; i < 3; ++i) {
        *boxes[i] =
            Place<TskSkinPasswordEdit>(this, skin, kBoxLeft, 34 + (2 + i) * kRowHeight, kBoxWidth, 22);
        (*boxes[i])->SetMaxLength(PasswordChars);
    }
    auto* faceLabel = Place<TskSkinStdLabel>(this, skin, kLabelLeft, 14 + 5 * kRowHeight + 24, 64, 16);
    faceLabel->SetCaption("头像");
    Image1 = new TImage(this);
    Image1->SetParent(this);
    Image1->SetBounds(kBoxLeft, 10 + 5 * kRowHeight + 24, kFaceSize, kFaceSize);
    Image1->SetHint("点击选择");
    Image1->SetShowHint(true);
    Image1->OnClick = [this](TObject*) { PickFace(); };
    btnOK = Place<TskSkinButton>(this, skin, 60, 232, 75, 25);
    btnOK->SetSkinDataName("button");
    btnOK->SetCaption("确定");
    btnOK->OnClick = [this](TObject*) { Confirm(); };
    btnCancel = Place<TskSkinButton>(this, skin, 150, 232, 75, 25);
    btnCancel->SetSkinDataName("button");
    btnCancel->SetCaption("取消");
    btnCancel->OnClick = [this](TObject*) {
        SetModalResult(mrCancel);
        Close();
    };
    // Has to come after the loop above, since it goes through the three password boxes.
    PasswordBoxesEnabled(false);
}

// Leaves the password texts and the tick as they are, and sets the boxes' enabled state again from
// the tick.
void TfrmMyInfoSet::Fill(std::int32_t userId, std::uint16_t face, const std::string& digest,
                         const std::string& nickname) {
    edtUserID->SetText(std::to_string(userId));
    edtNickName->SetText(nickname);
    digest_ = digest;
    face_ = face;
    ShowFace();
    PasswordBoxesEnabled(ChkModifyPwd->Checked());
}

TModalResult TfrmMyInfoSet::ShowInfo(std::int32_t userId, std::uint16_t face, const std::string& digest,
                                     const std::string& nickname) {
    Fill(userId, face, digest, nickname);
    return ShowModal();
}

void TfrmMyInfoSet::PasswordBoxesEnabled(bool enabled) {
    for (TskSkinPasswordEdit* box : {edtOldPwd, edtNewPwd, edtAffirmPwd}) {
        box->SetEnabled(enabled);
        box->SetSkinDataName(enabled ? "edit" : "");
    }
}

void TfrmMyInfoSet::ClearPasswords() {
    for (TskSkinPasswordEdit* box : {edtOldPwd, edtNewPwd, edtAffirmPwd})
        box->SetText("");
}

void TfrmMyInfoSet::ShowFace() {
    if (gKestrine == nullptr || gKestrine->FaceList == nullptr)
        return;
    // If the list has no picture for the number, the image keeps showing the previous one, though
    // face_ already holds the new number.
    TBitmap face;
    if (gKestrine->FaceList->GetBitmap(face_, face))
        Image1->Picture().Bitmap().Assign(face);
}

void TfrmMyInfoSet::ChooseFace(std::uint16_t face) {
    face_ = face;
    ShowFace();
}

void TfrmMyInfoSet::PickFace() {
    // The picker is created once and reused; it hides on closing instead of freeing itself, which
    // keeps this pointer valid. As its owner, this form deletes it in the end.
    if (picker_ == nullptr) {
        picker_ = new TfrmSelectFace(this, skin_);
        // Owned by this modal dialog's window: a window of no owner would be
        // blocked by the modal state like every other window.
        picker_->SetOwnerWindow(Handle());
    }
    picker_->OnSelect = [this] {
        // The test must come before the cast: -1 would turn into avatar 65535.
        if (picker_->Chosen() >= 0)
            ChooseFace(static_cast<std::uint16_t>(picker_->Chosen()));
    };
    const TPoint at = GetCursorPos();
    picker_->PopupAt(at.X, at.Y);
}

void TfrmMyInfoSet::Refuse(const std::string& text, const std::string& caption) {
    MessageBox(Handle(), text, caption, MB_OK | MB_ICONERROR);
}

// Tries ever longer prefixes and keeps the last whose escaped form fits. Measuring after escaping
// means an escape sequence is never cut in half. With the default 31 bytes, a name of Chinese
// characters that escaping leaves alone keeps 15 of them: 30 bytes fit, 32 do not.
std::string TfrmMyInfoSet::SafeNickname(std::string_view nickname, std::size_t budget) {
    const std::string_view trimmed = TrimControls(nickname);
    std::string fitted;
    for (std::size_t characters = 1;; ++characters) {
        const std::string_view prefix = Utf8Prefix(trimmed, characters);
        const std::string escaped = EscapeChatText(prefix);
        if (GbkByteLength(escaped) > budget)
            break;
        fitted = escaped;
        // The prefix now covers the whole name, so nothing is left to add; an empty name ends here
        // in the first round.
        if (prefix.size() == trimmed.size())
            break;
    }
    return fitted;
}

bool TfrmMyInfoSet::Confirm() {
    if (TrimControls(edtNickName->Text()).empty()) {
        Refuse("昵称不能为空", "错误");
        return false;
    }
    // Stays empty unless the password change is ticked and passes its checks, which tells OnModify
    // whether there is a new password.
    std::string newDigest;
    if (ChkModifyPwd->Checked()) {
        // The old password is checked locally, by comparing its digest with the one given to Fill.
        // On this and the other password failures all three boxes are emptied before the message
        // appears.
        if (Md5HexOfText(edtOldPwd->Text()) != digest_) {
            ClearPasswords();
            Refuse("您输入的旧密码不正确，请重新输入", "密码修改错误");
            return false;
        }
        // Both entries are trimmed before they are compared, and the digest below is made from the
        // same trimmed text.
        const std::string password(TrimControls(edtNewPwd->Text()));
        if (std::string(TrimControls(edtAffirmPwd->Text())) != password) {
            ClearPasswords();
            Refuse("您两次输入的密码不一致，请重新输入。", "密码修改错误");
            return false;
        }
        // The digest of an empty text would lock the account behind no password.
        if (password.empty()) {
            ClearPasswords();
            Refuse("新密码不能为空，请重新输入。", "密码修改错误");
            return false;
        }
        newDigest = Md5HexOfText(password);
    }
    // Runs before closing, as the form frees itself once closed. The digest passed first is the
    // one from Fill, not one made from the typed text.
    if (OnModify)
        OnModify(digest_, SafeNickname(edtNickName->Text()), newDigest, face_);
    SetModalResult(mrOk);
    Close();
    return true;
}
