#pragma once
// "小喇叭": the horn composer. A small horn reaches the room, a world horn
// every room; each line costs gold, which the label says.

#include <functional>
#include <string>

#include "Client/ClientUI/RoomEdit/NoticeComposer.h"

namespace corvane {
class TskSkinCheckRadioBox;
}

class TfrmLaba : public TNoticeComposer {
public:
    using TSendEvent = std::function<void(const std::string& text, bool worldHorn)>;

    static constexpr int FontSize = 10;
    static constexpr const char* SmallHornText = "发送小喇叭，每条将扣除2000金币";
    static constexpr const char* WorldHornText = "发送世界喇叭，每条将扣除30000金币";

    explicit TfrmLaba(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    corvane::TskSkinStdLabel* lblaba;
    corvane::TskSkinCheckRadioBox* CheckBoxLaba;
    corvane::TskSkinCheckRadioBox* CheckBoxWorldLaba;
    TSendEvent OnSend;

protected:
    bool HasHandler() const override { return static_cast<bool>(OnSend); }
    void Deliver(const std::string& text) override;

private:
    void KindChosen();
};
