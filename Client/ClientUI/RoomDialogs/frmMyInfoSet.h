#pragma once
// The own-information dialog ("个人设置"): the own nickname, avatar and
// password. It checks what was typed and hands the result to OnModify; the
// room window sends it to the server. Made for each use, freed when closed.
//
// The nickname is cut in whole characters so that its form escaped for chat
// HTML fits the server's field; a ticked password change needs a new
// password that is not empty.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Gui/Form.h"

namespace corvane {
class TImage;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinPasswordEdit;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmSelectFace;

class TfrmMyInfoSet : public corvane::TForm {
public:
    // The current password digest, the new nickname (escaped for chat HTML),
    // the new password's digest (empty: unchanged) and the avatar.
    using TModifyEvent = std::function<void(const std::string& digest, const std::string& nickname,
                                            const std::string& newDigest, std::uint16_t face)>;

    static constexpr int PasswordChars = 20;
    // GBK bytes the escaped nickname may take.
    static constexpr std::size_t NicknameBytes = 31;

    explicit TfrmMyInfoSet(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);
    ~TfrmMyInfoSet() override;

    // Fills the boxes without showing the dialog.
    void Fill(std::int32_t userId, std::uint16_t face, const std::string& digest,
              const std::string& nickname);
    // Fills the boxes and shows the dialog modally.
    corvane::TModalResult ShowInfo(std::int32_t userId, std::uint16_t face, const std::string& digest,
                                   const std::string& nickname);
    // The OK button: true when the input passed and went to OnModify.
    bool Confirm();
    // A face chosen in the picker.
    void ChooseFace(std::uint16_t face);
    std::uint16_t Face() const { return face_; }
    TfrmSelectFace* Picker() const { return picker_; }

    // The nickname trimmed and escaped for chat HTML, cut in whole
    // characters so that the escaped form fits `budget` GBK bytes.
    static std::string SafeNickname(std::string_view nickname, std::size_t budget = NicknameBytes);

    corvane::TskSkinEdit* edtUserID;
    corvane::TskSkinEdit* edtNickName;
    corvane::TskSkinPasswordEdit* edtOldPwd;
    corvane::TskSkinPasswordEdit* edtNewPwd;
    corvane::TskSkinPasswordEdit* edtAffirmPwd;
    corvane::TskSkinCheckRadioBox* ChkModifyPwd;
    corvane::TImage* Image1;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;

    TModifyEvent OnModify;

private:
    void BuildControls(corvane::TskSkinData* skin);
    void PasswordBoxesEnabled(bool enabled);
    void ClearPasswords();
    void ShowFace();
    void PickFace();
    void Refuse(const std::string& text, const std::string& caption);

    corvane::TskSkinData* skin_ = nullptr;
    std::string digest_;
    std::uint16_t face_ = 0;
    TfrmSelectFace* picker_ = nullptr;
};
