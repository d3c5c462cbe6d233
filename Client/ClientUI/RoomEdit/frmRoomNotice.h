#pragma once
// "临时公告": a temporary notice of a room manager to the room.

#include <functional>
#include <string>

#include "Client/ClientUI/RoomEdit/NoticeComposer.h"

class TfrmRoomNotice : public TNoticeComposer {
public:
    using TSendEvent = std::function<void(const std::string& text)>;

    explicit TfrmRoomNotice(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    TSendEvent OnSend;

protected:
    bool HasHandler() const override { return static_cast<bool>(OnSend); }
    void Deliver(const std::string& text) override { OnSend(text); }
};
