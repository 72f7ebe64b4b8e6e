/*
 * Checks how numbered question-mark placeholders are rewritten into the dollar form that
 * PostgreSQL expects.
 */
#include "server/storage/postgres/PostgresStatement.h"

#include <gtest/gtest.h>

namespace slotserver {
namespace {

TEST(PostgresStatementTest, ParametersAreNumberedTheWayPostgresReadsThem) {
    struct Case {
        const char* sql;
        const char* numbered;
    };
    // Numbers are kept rather than reassigned by position, so ?2 ahead of ?1 becomes $2 ahead of
    // $1. Quoted text stays unchanged, even after a doubled quote.
    for (const Case& c : {
             Case{"SELECT 1", "SELECT 1"},
             Case{"UPDATE a SET b = ?2 WHERE id = ?1", "UPDATE a SET b = $2 WHERE id = $1"},
             Case{"SELECT '?1', ?1 FROM a WHERE b = 'it''s ?'", "SELECT '?1', $1 FROM a WHERE b = 'it''s ?'"},
         }) {
        EXPECT_EQ(PostgresStatement::NumberedParameters(c.sql), c.numbered) << c.sql;
    }
}

}  // namespace
}  // namespace slotserver
