/*
 * Finds the test cluster's URL, from the environment first and then from a file in the build
 * folder, and runs single statements on it over short-lived libpq connections.
 */
#include "tests/support/PostgresCluster.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TestFolders.h"

namespace testsupport {

std::optional<PostgresCluster> PostgresCluster::FromEnvironment() {
    const char* url = std::getenv("SLOTS_TEST_POSTGRES");
    if (!url || !*url) return std::nullopt;
    return PostgresCluster(url);
}

std::optional<PostgresCluster> PostgresCluster::OfTestRun() {
    if (auto named = FromEnvironment()) return named;
    std::ifstream file(BinaryDir() / "tests" / "postgres-cluster");
    std::string url;
    if (!std::getline(file, url) || url.empty()) return std::nullopt;
    return PostgresCluster(url);
}

std::string PostgresCluster::Execute(const std::string& sql) const {
    PGconn* connection = PQconnectdb(_url.c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    // A failed connection ends up here as well: libpq reports a null result as a fatal error.
    const ExecStatusType status = PQresultStatus(result);
    // Copied before PQfinish, which frees the message.
    const std::string error =
        status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : sql + ": " + PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    return error;
}

std::string PostgresCluster::UrlOf(const std::string& name) const {
    const std::size_t path = _url.find('/', _url.find("://") + 3);
    const std::size_t query = _url.find('?', path);
    return _url.substr(0, path + 1) + name + (query == std::string::npos ? "" : _url.substr(query));
}

}  // namespace testsupport
