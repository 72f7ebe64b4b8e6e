#pragma once

#include <optional>
#include <string>

namespace testsupport {

// A PostgreSQL cluster, reached through the libpq URL of its maintenance
// database, on which tests and benchmarks make databases of their own.
class PostgresCluster {
public:
    explicit PostgresCluster(std::string url) : _url(std::move(url)) {}

    // The cluster the environment names (SLOTS_TEST_POSTGRES); none without it.
    static std::optional<PostgresCluster> FromEnvironment();
    // The cluster of this test run: the environment's, else the one CTest's
    // fixture started (its URL on the first line of tests/postgres-cluster in
    // the build folder); none when neither is there.
    static std::optional<PostgresCluster> OfTestRun();

    // Runs `sql` on the maintenance database, outside any transaction: the
    // error, or "" when it succeeded.
    std::string Execute(const std::string& sql) const;
    // The URL of the database `name` on this cluster.
    std::string UrlOf(const std::string& name) const;

private:
    std::string _url;
};

}  // namespace testsupport
