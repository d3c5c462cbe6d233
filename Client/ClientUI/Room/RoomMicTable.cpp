/*
 * Plain bookkeeping of who holds which microphone: a fixed array of public slots, and two maps
 * keyed by user id for private microphones and viewers. It touches no window or engine. One user
 * may stand in several of these places at once, so removing or renaming goes through the whole
 * array as well as the maps.
 */
#include "Client/ClientUI/Room/RoomMicTable.h"

#include "Platform/Base/Text.h"

namespace {

constexpr std::size_t kViewerNicknameBytes = 31;

bool IsSlot(int slot) {
    return slot >= 0 && slot < TRoomMicTable::PublicSlots;
}

}  // namespace

void TRoomMicTable::OpenPublic(int slot, TMic mic) {
    if (IsSlot(slot))
        public_[static_cast<std::size_t>(slot)] = std::move(mic);
}

void TRoomMicTable::ClosePublic(int slot) {
    if (IsSlot(slot))
        public_[static_cast<std::size_t>(slot)].reset();
}

const std::optional<TRoomMicTable::TMic>& TRoomMicTable::Public(int slot) const {
    // An empty value that outlives the call, so a slot out of range can still be answered by
    // reference.
    static const std::optional<TMic> kNone;
    return IsSlot(slot) ? public_[static_cast<std::size_t>(slot)] : kNone;
}

bool TRoomMicTable::AddPrivate(TMic mic) {
    // emplace leaves an existing entry untouched, so a second microphone of the same user changes
    // nothing and gives false.
    return private_.emplace(mic.UserId, mic).second;
}

void TRoomMicTable::RemovePrivate(std::int32_t userId) {
    private_.erase(userId);
}

void TRoomMicTable::AddViewer(std::int32_t userId, TViewer viewer) {
    viewer.Nickname = corvane::TruncateToGbkBudget(viewer.Nickname, kViewerNicknameBytes);
    // Unlike AddPrivate, a repeated report replaces the viewer's old entry.
    viewers_[userId] = std::move(viewer);
}

void TRoomMicTable::RemoveViewer(std::int32_t userId) {
    viewers_.erase(userId);
}

void TRoomMicTable::RemoveUser(std::int32_t userId) {
    RemovePrivate(userId);
    RemoveViewer(userId);
    for (auto& slot : public_)
        if (slot && slot->UserId == userId)
            slot.reset();
}

void TRoomMicTable::RenameUser(std::int32_t userId, const std::string& nickname) {
    if (auto it = private_.find(userId); it != private_.end())
        it->second.Nickname = nickname;
    for (auto& slot : public_)
        if (slot && slot->UserId == userId)
            slot->Nickname = nickname;
}

void TRoomMicTable::Clear() {
    private_.clear();
    for (auto& slot : public_)
        slot.reset();
}
