/*
 * Wraps one prepared statement and keeps any failure to prepare, bind or step in a single flag.
 * Callers can therefore chain Binds and test only the outcome: once the flag is set, Step no
 * longer runs the statement and Run returns false.
 */
#include "tools/AccountStore/SqliteStatement.h"

#include <sqlite3.h>

TSqliteStatement::TSqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        statement_ = nullptr;
        failed_ = true;
    }
}

TSqliteStatement::~TSqliteStatement() {
    sqlite3_finalize(statement_);
}

TSqliteStatement& TSqliteStatement::Bind(int index, std::int64_t value) {
    if (statement_ != nullptr && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        failed_ = true;
    return *this;
}

TSqliteStatement& TSqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary string may be
    // passed.
    if (statement_ != nullptr &&
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
        failed_ = true;
    return *this;
}

bool TSqliteStatement::Step() {
    if (statement_ == nullptr || failed_)
        return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    // A database still locked after the busy timeout counts as a failure too, not as the end of
    // the rows.
    if (result != SQLITE_DONE)
        failed_ = true;
    return false;
}

bool TSqliteStatement::Run() {
    while (Step()) {
    }
    return !failed_;
}

std::int64_t TSqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string TSqliteStatement::Text(int column) const {
    // A NULL column reads as empty text, and text ends at its first zero byte.
    const auto* text = sqlite3_column_text(statement_, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}
