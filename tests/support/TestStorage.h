#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>

#include "server/core/StorageSettings.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// What a test stores its data in: a SQLite file in its folder, or a database
// of its own, dropped at the end, on the PostgreSQL cluster of the test run
// (PostgresCluster::OfTestRun). Without that cluster a PostgreSQL case fails
// (ASSERT_STORAGE_READY): it is never skipped.
class TestStorage {
public:
    using Kind = slotserver::StorageSettings::Kind;

    TestStorage(Kind kind, const TempFolder& dir) {
        _settings.kind = kind;
        _settings.path = dir.File("server.db");
        if (kind != Kind::Postgres) return;
        _cluster = PostgresCluster::OfTestRun();
        if (!_cluster) {
            _missing =
                "no PostgreSQL cluster: run the tests through ctest, which starts one, or set SLOTS_TEST_POSTGRES";
            return;
        }
        static std::atomic<int> created = 0;
        const std::string name = "slots_test_" + std::to_string(getpid()) + "_" + std::to_string(created++);
        _missing = _cluster->Execute("CREATE DATABASE " + name);
        if (!_missing.empty()) return;
        _name = name;
        _settings.url = _cluster->UrlOf(_name);
    }

    ~TestStorage() {
        if (!_name.empty()) OnCluster("DROP DATABASE IF EXISTS " + _name + " WITH (FORCE)");
    }

    TestStorage(const TestStorage&) = delete;
    TestStorage& operator=(const TestStorage&) = delete;

    const slotserver::StorageSettings& Settings() const { return _settings; }
    const std::string& DatabaseName() const { return _name; }
    // Why the storage is not there, or "" when it is.
    const std::string& Missing() const { return _missing; }

    // Runs `sql` on the cluster's maintenance database, outside any
    // transaction; fails the test when PostgreSQL refuses it.
    void OnCluster(const std::string& sql) const { EXPECT_EQ(_cluster->Execute(sql), ""); }

    static std::string Name(const testing::TestParamInfo<Kind>& info) {
        return info.param == Kind::Postgres ? "Postgres" : "Sqlite";
    }

private:
    slotserver::StorageSettings _settings;
    std::optional<PostgresCluster> _cluster;
    std::string _name;
    std::string _missing;
};

// Ends the test, in one line, when its storage could not be made.
#define ASSERT_STORAGE_READY(storage)                                                                                  \
    if (const std::string& missing = (storage).Missing(); !missing.empty()) GTEST_FAIL() << missing

// Runs the tests of `suite` on SQLite and on PostgreSQL.
#define SERVER_TESTS_ON_EVERY_STORAGE(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Storage, suite,                                                                                                \
        ::testing::Values(testsupport::TestStorage::Kind::Sqlite, testsupport::TestStorage::Kind::Postgres),           \
        testsupport::TestStorage::Name)

}  // namespace testsupport
