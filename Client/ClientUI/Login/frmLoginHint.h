#pragma once
// The splash shown over the hall while a room window is created and entered.
// The room reports its progress in the text; when the room has not entered
// within TimeOverMs, the user is told and that room is closed.

#include <cstdint>
#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {
class TImage;
class TLabel;
class TTimer;
}  // namespace corvane

class TfrmLoginHint : public corvane::TForm {
public:
    static constexpr std::uint32_t TimeOverMs = 15000;
    static constexpr const char* CreatingText = "正在创建房间...";
    static constexpr const char* FailedText = "与服务器连接失败！";

    // `hall`: the owner, centred on and enabled again when the splash goes.
    TfrmLoginHint(corvane::TComponent* owner, corvane::TCustomForm* hall);
    ~TfrmLoginHint() override;

    void SetHintText(const std::string& text);
    void SetPendingRoom(corvane::TCustomForm* room);
    corvane::TCustomForm* PendingRoom() const { return pendingRoom_; }

    corvane::TImage* imgBack = nullptr;
    corvane::TLabel* Label1 = nullptr;
    corvane::TTimer* tmrTimeOver = nullptr;

protected:
    void Notification(corvane::TComponent* component, corvane::TOperation operation) override;

private:
    void FormShow();
    void FormHide();
    void TimeOver();
    void ForgetRoom();

    corvane::TCustomForm* hall_;
    corvane::TCustomForm* pendingRoom_ = nullptr;
    corvane::TCustomForm* timedOutRoom_ = nullptr;
};
