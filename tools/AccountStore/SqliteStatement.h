#pragma once
// One prepared SQLite statement, finalized with its owner. Binds by position
// from 1; Step returns true while rows come.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class TSqliteStatement {
public:
    TSqliteStatement(sqlite3* db, std::string_view sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    bool Prepared() const { return statement_ != nullptr; }
    TSqliteStatement& Bind(int index, std::int64_t value);
    TSqliteStatement& Bind(int index, std::string_view text);
    // True when a row is ready; false at the end or on an error (see Failed).
    bool Step();
    // Runs the statement to its end; false on an error.
    bool Run();
    bool Failed() const { return failed_; }

    std::int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};
