/*
 * Gives each window the lowest free slot and works out where that slot lies in the grid. A slot is
 * free exactly when its window pointer is null. Remove and Clear close and free windows through
 * Release, while Forget only empties the slot.
 */
#include "Client/ClientUI/AV/PriMicMng.h"

#include "Client/ClientUI/AV/AVShowFrame.h"

namespace {

constexpr int kColumns = 3;

}  // namespace

TPriMicMng::~TPriMicMng() {
    Clear();
}

int TPriMicMng::SlotOf(std::int32_t userId) const {
    // The window is tested as well as the id because an empty slot has user id 0 and would match a
    // lookup of 0.
    for (int i = 0; i < SlotCount; ++i)
        if (slots_[static_cast<std::size_t>(i)].Window != nullptr &&
            slots_[static_cast<std::size_t>(i)].UserId == userId)
            return i;
    return -1;
}

int TPriMicMng::Add(std::int32_t userId, TframeAVShow* window) {
    if (window == nullptr || SlotOf(userId) >= 0)
        return -1;
    for (int i = 0; i < SlotCount; ++i) {
        TSlot& slot = slots_[static_cast<std::size_t>(i)];
        if (slot.Window == nullptr) {
            slot = {userId, window};
            return i;
        }
    }
    return -1;
}

void TPriMicMng::Release(TSlot& slot) {
    TframeAVShow* window = slot.Window;
    // Emptied before the window is closed, so that a call back into this table during the close no
    // longer finds it. The slot must hold a window.
    slot = {};
    window->CloseAV();
    window->FreeDeferred();
}

void TPriMicMng::Remove(std::int32_t userId) {
    const int slot = SlotOf(userId);
    if (slot >= 0)
        Release(slots_[static_cast<std::size_t>(slot)]);
}

void TPriMicMng::SetUserName(std::int32_t userId, const std::string& nickName) {
    if (TframeAVShow* window = Window(userId))
        window->SetUserName(nickName);
}

void TPriMicMng::Forget(const TframeAVShow* window) {
    for (TSlot& slot : slots_)
        if (slot.Window == window)
            slot = {};
}

void TPriMicMng::Clear() {
    for (TSlot& slot : slots_)
        if (slot.Window != nullptr)
            Release(slot);
}

void TPriMicMng::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// With the default size of 242 by 206, slot 4 is column 1 of row 1: left 242 + 248 = 490, top 206
// + 105 = 311.
int TPriMicMng::GetLeft(int slot) const {
    return (slot % kColumns) * width_ + GridLeft;
}

int TPriMicMng::GetTop(int slot) const {
    return (slot / kColumns) * height_ + GridTop;
}

TframeAVShow* TPriMicMng::Window(std::int32_t userId) const {
    const int slot = SlotOf(userId);
    return slot >= 0 ? slots_[static_cast<std::size_t>(slot)].Window : nullptr;
}

TframeAVShow* TPriMicMng::SlotWindow(int slot) const {
    return slot >= 0 && slot < SlotCount ? slots_[static_cast<std::size_t>(slot)].Window : nullptr;
}

int TPriMicMng::Count() const {
    int count = 0;
    for (const TSlot& slot : slots_)
        count += slot.Window != nullptr ? 1 : 0;
    return count;
}
