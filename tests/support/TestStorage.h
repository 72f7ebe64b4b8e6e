#pragma once

#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "server/core/StorageSettings.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// What a test stores its data in: a SQLite file in its folder, or a database
// of its own, dropped at the end, on the PostgreSQL cluster scripts/test
// starts (SLOTS_TEST_POSTGRES, a libpq URL of its maintenance database).
// Without that cluster a PostgreSQL case fails: it is never skipped.
class TestStorage {
public:
    using Kind = slotserver::StorageSettings::Kind;

    TestStorage(Kind kind, const TempFolder& dir) {
        _settings.kind = kind;
        _settings.path = dir.File("server.db");
        if (kind != Kind::Postgres) return;
        const char* cluster = std::getenv("SLOTS_TEST_POSTGRES");
        if (!cluster || !*cluster) {
            ADD_FAILURE() << "no PostgreSQL cluster: run the tests through scripts/test, or set SLOTS_TEST_POSTGRES";
            return;
        }
        _cluster = cluster;
        static std::atomic<int> created = 0;
        _name = "slots_test_" + std::to_string(getpid()) + "_" + std::to_string(created++);
        OnCluster("CREATE DATABASE " + _name);
        _settings.url = WithDatabase(_cluster, _name);
    }

    ~TestStorage() {
        if (!_name.empty()) OnCluster("DROP DATABASE IF EXISTS " + _name + " WITH (FORCE)");
    }

    TestStorage(const TestStorage&) = delete;
    TestStorage& operator=(const TestStorage&) = delete;

    const slotserver::StorageSettings& Settings() const { return _settings; }
    const std::string& DatabaseName() const { return _name; }

    // Runs `sql` on the cluster's maintenance database, outside any
    // transaction; fails the test when PostgreSQL refuses it.
    void OnCluster(const std::string& sql) const {
        PGconn* connection = PQconnectdb(_cluster.c_str());
        PGresult* result = PQexec(connection, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            << sql << ": " << PQerrorMessage(connection);
        PQclear(result);
        PQfinish(connection);
    }

    static std::string Name(const testing::TestParamInfo<Kind>& info) {
        return info.param == Kind::Postgres ? "Postgres" : "Sqlite";
    }

private:
    // `url` with its database (the path after the host) replaced by `name`.
    static std::string WithDatabase(const std::string& url, const std::string& name) {
        const std::size_t path = url.find('/', url.find("://") + 3);
        const std::size_t query = url.find('?', path);
        return url.substr(0, path + 1) + name + (query == std::string::npos ? "" : url.substr(query));
    }

    slotserver::StorageSettings _settings;
    std::string _cluster;
    std::string _name;
};

// Runs the tests of `suite` on SQLite and on PostgreSQL.
#define SERVER_TESTS_ON_EVERY_STORAGE(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Storage, suite,                                                                                                \
        ::testing::Values(testsupport::TestStorage::Kind::Sqlite, testsupport::TestStorage::Kind::Postgres),           \
        testsupport::TestStorage::Name)

}  // namespace testsupport
