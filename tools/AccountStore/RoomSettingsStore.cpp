/*
 * Keeps one row per room in an SQLite table: the record as hex text and four notices as plain
 * text. Open sets up the connection and the table, then hands the connection to the returned
 * object, which closes it. Load and Save hold the mutex while their statement lives, and Load
 * reverses the hex that Save writes.
 */
#include "tools/AccountStore/RoomSettingsStore.h"

#include <sqlite3.h>

#include <cstdio>

#include "tools/AccountStore/SqliteStatement.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS room_settings ("
    " room_id INTEGER PRIMARY KEY, record TEXT NOT NULL,"
    " notice0 TEXT NOT NULL, notice1 TEXT NOT NULL, notice2 TEXT NOT NULL, notice3 TEXT NOT NULL);";

// The record as hexadecimal text: a column of text never meets a zero byte.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
    // An odd length cannot be whole pairs of digits. Empty text is valid and gives an empty
    // record.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(text.substr(i, 2).c_str(), "%2X", &value) != 1)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

}  // namespace

std::unique_ptr<TRoomSettingsStore> TRoomSettingsStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "rooms: cannot open %s: %s\n", path.c_str(), db ? sqlite3_errmsg(db) : "");
        // SQLite usually hands back a connection even when opening fails, and it must still be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the object owns the connection, so the failure return below closes it through the
    // destructor.
    std::unique_ptr<TRoomSettingsStore> store(new TRoomSettingsStore(db));
    // The account store's connection may hold the file briefly.
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    // With synchronous=FULL SQLite syncs the file to disk at a commit, which lets a save outlast a
    // power cut. The setting belongs to the connection, so it is made at every open.
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, &error) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "rooms: %s\n", error ? error : "error");
        sqlite3_free(error);
        return nullptr;
    }
    return store;
}

TRoomSettingsStore::~TRoomSettingsStore() {
    sqlite3_close(db_);
}

std::optional<TStoredRoom> TRoomSettingsStore::Load(std::uint32_t roomId) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, the statement is finalized before the mutex is released.
    TSqliteStatement select(
        db_, "SELECT record, notice0, notice1, notice2, notice3 FROM room_settings WHERE room_id = ?;");
    select.Bind(1, static_cast<std::int64_t>(roomId));
    // No row and a failed read both end here, so the caller cannot tell a room never saved from an
    // error.
    if (!select.Step())
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> record = FromHex(select.Text(0));
    if (!record)
        return std::nullopt;
    TStoredRoom room{*record, {}};
    // Column 0 is the record, so notice i is read from column i + 1.
    for (int i = 0; i < 4; ++i)
        room.Notices[static_cast<std::size_t>(i)] = select.Text(i + 1);
    return room;
}

bool TRoomSettingsStore::Save(std::uint32_t roomId, const TStoredRoom& room) {
    std::lock_guard lock(mutex_);
    TSqliteStatement save(
        db_,
        "INSERT OR REPLACE INTO room_settings (room_id, record, notice0, notice1, notice2, notice3)"
        " VALUES (?, ?, ?, ?, ?, ?);");
    save.Bind(1, static_cast<std::int64_t>(roomId)).Bind(2, Hex(room.Record));
    // Parameters count from 1 and the first two are taken, so notices 0 to 3 go to parameters 3 to
    // 6.
    for (int i = 0; i < 4; ++i)
        save.Bind(i + 3, room.Notices[static_cast<std::size_t>(i)]);
    return save.Run();
}
