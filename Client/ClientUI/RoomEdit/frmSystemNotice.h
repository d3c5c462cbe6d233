/*
 * Fits the shared composer to system notices: one override tells whether a receiver is set, the
 * other passes it the text.
 */
#pragma once
// "系统公告": a system notice, sent behind a red bold "【系统通知】：".

#include <functional>
#include <string>

#include "Client/ClientUI/RoomEdit/NoticeComposer.h"

class TfrmSystemNotice : public TNoticeComposer {
public:
    using TSendEvent = std::function<void(const std::string& text)>;

    explicit TfrmSystemNotice(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    corvane::TskSkinButton* btnSendNotice;
    TSendEvent OnSend;

protected:
    bool HasHandler() const override { return static_cast<bool>(OnSend); }
    // Needs HasHandler to be true: calling an empty std::function throws.
    void Deliver(const std::string& text) override { OnSend(text); }
};
