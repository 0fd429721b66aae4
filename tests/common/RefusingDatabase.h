#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "device/Device.h"

/// While it lives, the preferences of the running game take no new value: a commit fails, the disk has room.
class RefusingDatabase {
public:
    RefusingDatabase() {
        Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'refused'); END");
    }
    ~RefusingDatabase() { Execute("DROP TRIGGER refuse"); }
    RefusingDatabase(const RefusingDatabase&) = delete;
    RefusingDatabase& operator=(const RefusingDatabase&) = delete;

private:
    static void Execute(const char* sql) {
        const std::filesystem::path file = device::Device::Current().DataPath() / "preferences.db";
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }
};
