#pragma once
// The places of the room window's layout that the views and the media and
// gift parts fill; each is named as its part is ("frameAV1", "pnlGift" ...).

#include <algorithm>

#include "Platform/Base/Geometry.h"

namespace corvane {
class TskSkinPanel;
}  // namespace corvane

struct TRoomPlaces {
    // The room note's place in the top bar of the default window, whose top
    // bar is DefaultTopBarWidth wide; it keeps its distance to the bar's
    // right edge as the window is sized.
    static constexpr corvane::TRect NoteBounds{460, 1, 460 + 269, 1 + 24};
    static constexpr int DefaultTopBarWidth = 1008;
    static corvane::TRect NoteBoundsIn(int topBarWidth) {
        const int right = std::max(topBarWidth - (DefaultTopBarWidth - NoteBounds.Right), NoteBounds.Left);
        return {NoteBounds.Left, NoteBounds.Top, right, NoteBounds.Bottom};
    }

    corvane::TskSkinPanel* TopBar = nullptr;  // the room note lies in it at NoteBounds
    corvane::TskSkinPanel* ChatFrame = nullptr;
    corvane::TskSkinPanel* UserList = nullptr;
    corvane::TskSkinPanel* Horn = nullptr;
    // Empty until their parts come: the three public video windows, the
    // microphone frame below them and the gift panel above the horn.
    corvane::TskSkinPanel* Video[3] = {nullptr, nullptr, nullptr};
    corvane::TskSkinPanel* MicFrame = nullptr;
    corvane::TskSkinPanel* Gift = nullptr;
};
