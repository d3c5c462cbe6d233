#pragma once
// The demo rooms' saved settings and notices, in the community's store file
// beside the accounts, so a room server that restarts comes back with what
// its owner saved. The record is kept as the room protocol's bytes; every
// save is one transaction, committed before it returns.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

struct TStoredRoom {
    std::vector<std::uint8_t> Record;
    std::array<std::string, 4> Notices;

    friend bool operator==(const TStoredRoom&, const TStoredRoom&) = default;
};

class TRoomSettingsStore {
public:
    // Opens (or creates) the table in the store file; nothing when the file cannot be used.
    static std::unique_ptr<TRoomSettingsStore> Open(const std::string& path);
    ~TRoomSettingsStore();
    TRoomSettingsStore(const TRoomSettingsStore&) = delete;
    TRoomSettingsStore& operator=(const TRoomSettingsStore&) = delete;

    std::optional<TStoredRoom> Load(std::uint32_t roomId);
    bool Save(std::uint32_t roomId, const TStoredRoom& room);

private:
    explicit TRoomSettingsStore(sqlite3* db) : db_(db) {}

    std::mutex mutex_;
    sqlite3* db_;
};
