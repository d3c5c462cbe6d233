#pragma once
// The skin messages, the skin library's only channel to the forms, and the
// small view of the forms of the program that the skin data component needs
// to send them. TskScreenFormList (Skin/Engine/Window) gives the window
// layer's forms this way; tests use fakes.

#include <cstdint>
#include <string_view>
#include <vector>

// The numbers of the skin messages (WM_BEFORE_CHANGE_SKINDATA 1225,
// WM_CHANGE_SKINDATA 1226, WM_AFTER_CHANGE_SKINDATA 1227, WM_CHANGE_RESSTRDATA
// 1274, WM_CHANGE_FORMSKINNABLE 1294, WM_CHANGE_LAYEREDBORDERS 1427,
// WM_CHANGE_AEROBLUR 1428, WM_SKINDATA_FREED 1429) live in the platform's one
// table of messages.
#include "Platform/Base/Messages.h"

namespace corvane {

// LParam of every skin message.
constexpr std::intptr_t kSkinMessageLParam = 1000;

// One form of the program, as far as skin messages go.
class ISkinForm {
public:
    virtual ~ISkinForm() = default;
    // The form's class name ("TskFormLayerWindow" for the layered border windows).
    virtual std::string_view FormClassName() const = 0;
    // Synchronous send to the form's window (created first if it has none yet).
    virtual void SendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

class TskSkinData;

// The application's form list, in its order. A skin data object that sends
// through a list is known to it, so that whichever of the two goes first,
// the other is never left holding it: a list going away makes each of its
// skin data objects forget it.
class ISkinFormList {
public:
    ISkinFormList() = default;
    ISkinFormList(const ISkinFormList&) = delete;
    ISkinFormList& operator=(const ISkinFormList&) = delete;
    virtual ~ISkinFormList();
    virtual std::vector<ISkinForm*> Forms() const = 0;

private:
    friend class TskSkinData;
    std::vector<TskSkinData*> senders_;
};

}  // namespace corvane
