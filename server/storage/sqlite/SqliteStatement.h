#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/storage/Statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace slotserver {

// A statement prepared by SQLite, which takes ?N parameters as they are.
class SqliteStatement : public Statement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    Statement& Bind(int index, int64_t value) override;
    Statement& Bind(int index, std::string_view value) override;
    Statement& BindNull(int index) override;
    bool Step() override;
    int64_t Int(int column) const override;
    std::string Text(int column) const override;
    bool IsNull(int column) const override;
    // Clears bindings and rewinds, ready for the next use.
    void Reset();

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace slotserver
