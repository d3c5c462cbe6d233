#pragma once
// "房间信息": a room manager edits copies of the room's settings and its four
// notices. The buttons beside single settings save that one at once; OK
// saves whatever changed. Names, passwords and notices are limited in GBK
// bytes and cut only between whole characters; the welcome (notice 0) keeps
// its lines and its style.

#include <array>
#include <functional>
#include <string>

#include "Common/Records/RoomInfo.h"
#include "Common/Records/RoomNotices.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinColorComboBox;
class TskSkinComboBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinFontComboBox;
class TskSkinFrame;
class TskSkinMemo;
class TskSkinPageControl;
class TskSkinTabSheet;
}  // namespace corvane

class TfrmRoomInfo : public corvane::TForm {
public:
    using TSaveEvent = std::function<void(const TRoomInfo& room, bool settingsChanged, bool noticesChanged,
                                          const TRoomNotices& notices)>;

    static constexpr int DialogWidth = 470;
    static constexpr int DialogHeight = 445;

    explicit TfrmRoomInfo(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);
    ~TfrmRoomInfo() override;

    // Copies both records, fills every control, opens the controls the role
    // and level may use and shows the dialog on "功能设置".
    void ShowSettings(const TRoomInfo& room, const TRoomNotices& notices, int roleCode, int levelCode);
    const TRoomInfo& Room() const { return room_; }
    const TRoomNotices& Notices() const { return notices_; }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPageControl* pcRoomManage;
    corvane::TskSkinTabSheet* tsInfo;
    corvane::TskSkinTabSheet* tsFunction;
    corvane::TskSkinTabSheet* tsWelcome;
    corvane::TskSkinTabSheet* tsNotice;
    corvane::TskSkinEdit* edtRoomMaster;
    corvane::TskSkinButton* btnSetRoomOwner;
    std::array<corvane::TskSkinEdit*, 4> edtRoomOwners;  // edtRoomOwner1 .. 4
    std::array<corvane::TskSkinButton*, 4> btnSetRoomOwners;
    corvane::TskSkinEdit* editRoomName;
    corvane::TskSkinButton* btnSetRoomName;
    corvane::TskSkinEdit* edtPwd;
    corvane::TskSkinButton* btnSetRoomPwd;
    corvane::TskSkinComboBox* cbbSpeed;
    corvane::TskSkinButton* btnSetSpeed;
    corvane::TskSkinCheckRadioBox* chkBet;
    corvane::TskSkinCheckRadioBox* chkCloseRoom;
    corvane::TskSkinCheckRadioBox* chkFreeAddPubMic;
    corvane::TskSkinCheckRadioBox* chkFreeAddPriMic;
    corvane::TskSkinCheckRadioBox* chkSendColorWord;
    corvane::TskSkinCheckRadioBox* chkDisableEnterInfo;
    corvane::TskSkinCheckRadioBox* chkDisablePubChat;
    corvane::TskSkinCheckRadioBox* chkDisablePriChat;
    corvane::TskSkinCheckRadioBox* chkDisableRoomNotice;
    corvane::TskSkinMemo* memoRoomNotify;
    corvane::TskSkinFontComboBox* CmbWelcomeStyle;
    corvane::TskSkinComboBox* CmbWelcomeShape;
    corvane::TskSkinComboBox* CmbWelcomeSize;
    corvane::TskSkinColorComboBox* CmbWelcomeColor;
    std::array<corvane::TskSkinMemo*, 3> MemoNotifies;  // MemoNotify1 .. 3
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;

    TSaveEvent OnSave;

private:
    void BuildFunctionPage();
    void BuildWelcomePage();
    void BuildNoticePage();
    corvane::TskSkinEdit* AddEdit(corvane::TWinControl* parent, corvane::TRect bounds, int maxBytes);
    corvane::TskSkinCheckRadioBox* AddCheck(const char* caption, int index);
    corvane::TskSkinMemo* AddMemo(corvane::TWinControl* parent, corvane::TRect bounds);
    void FillControls();
    void ApplyRoleRules(int roleCode, int levelCode);
    void ShowWelcomeStyle(const std::string& styleText);
    std::string WelcomeStyleText() const;

    void SaveOne();
    void SetOwnerClick(int index);  // 0: the agent id, 1..4: the vice owners
    void btnSetRoomNameClick();
    void btnSetRoomPwdClick();
    void btnSetSpeedClick();
    void btnOKClick();
    // The record as the controls show it.
    TRoomInfo RoomFromControls() const;
    TRoomNotices NoticesFromControls() const;

    corvane::TskSkinData* skin_;
    TRoomInfo room_;
    TRoomNotices notices_;
    // The welcome as the controls showed it: untouched, notice 0 stays as it came.
    std::string shownWelcome_;
    std::string shownStyle_;
};
