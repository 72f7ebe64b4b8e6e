/*
 * Sends a live server requests it must turn down, and checks both the status of the answer and
 * that the stored rows stay as they were. The main test prepares a player, takes a text snapshot
 * of the database, runs a table of bad requests through that player's client and compares a second
 * snapshot with the first, so setup that writes has to come before the first one. Two smaller
 * tests cover a kept-alive connection after a refusal and a request without headers.
 */
#include <gtest/gtest.h>

#include "server/storage/Database.h"
#include "tests/integration/server/ServerFixture.h"

namespace {

using nlohmann::json;
using testsupport::ApiClient;

// Table rows fill this by position, so the order of the fields matters. The last two have
// defaults: a row that stops at its status goes out with a valid work token and Api-Version 2,
// which leaves the path or body as the ground for refusal.
struct BadRequest {
    const char* what;
    const char* method;
    std::string path;  // under the base path unless it starts with "!"
    std::string body;
    int status;
    enum class Auth { Work, Refresh, None, Forged, Credentials, WrongCredentials } auth = Auth::Work;
    // Null leaves the header out altogether, because ApiClient::Headers adds it only for a
    // non-null pointer.
    const char* apiVersion = "2";
};

class BadInput : public testsupport::ServerFixture {
protected:
    // Everything a request could change: the account's fields and machines,
    // redeemed purchases and the number of accounts and sessions.
    std::string Snapshot() {
        slotserver::Database db(storage.Settings());
        struct Table {
            const char* select;
            int columns;
        };
        return db.Read([&] {
            std::string snapshot;
            // The column counts are written by hand and must follow the schema: a 17th column in
            // accounts would go uncompared until 16 is raised. ORDER BY is needed because SQL
            // promises no row order without it, and a mere reordering would look like a change.
            for (const Table table : {Table{"SELECT * FROM accounts ORDER BY id", 16},
                                      Table{"SELECT * FROM machine_states ORDER BY id", 10},
                                      Table{"SELECT * FROM purchases ORDER BY transaction_id", 4},
                                      Table{"SELECT id, account_id FROM token_pairs ORDER BY id", 2}}) {
                slotserver::Statement& select = db.Prepare(table.select);
                while (select.Step()) {
                    for (int column = 0; column < table.columns; ++column) snapshot += select.Text(column) + "|";
                    snapshot += "\n";
                }
            }
            return snapshot;
        });
    }

    std::string Authorization(ApiClient& player, BadRequest::Auth auth) {
        switch (auth) {
            case BadRequest::Auth::Work:
                return player.WorkBearer();
            case BadRequest::Auth::Refresh:
                return player.RefreshBearer();
            case BadRequest::Auth::None:
                // The Authorization header is still added, with an empty value.
                return "";
            case BadRequest::Auth::Forged:
                // Decodes to well-formed JSON with a date far ahead, so neither broken encoding
                // nor expiry explains the 401.
                return "Bearer " +
                    slotserver::crypto::Base64Encode(
                           R"({"id":"00112233445566778899aabbccddeeff","valid":"2999-01-01T00:00:00Z"})");
            case BadRequest::Auth::Credentials:
                return "Basic " + settings.clientCredentials;
            case BadRequest::Auth::WrongCredentials:
                return "Basic " + slotserver::crypto::Base64Encode("guess:guess");
        }
        return "";
    }
};

// Takes both values as text so that a row can send something like "10x". The JSON library turns a
// braced list of pairs that start with a string into an object, not an array.
std::string SpinBody(const std::string& slot, const std::string& bet) {
    return json{{"slotId", slot}, {"bet", bet}}.dump(2);
}

TEST_P(BadInput, EveryBadRequestGetsItsStatusAndChangesNothing) {
    auto player = NewPlayer();
    const int bet = ApiClient::Json(player->Get("/slots/0"))["bets"][0];
    player->Spin(0, bet);  // so that a machine state exists to be left alone
    // The "too few gems" case relies on 3 being below the price of buy_coins_01.
    Admin([](slotserver::AdminCommands& admin, int64_t id) { admin.SetGems(id, 3); });
    using Auth = BadRequest::Auth;
    // Built with a length because a plain "\0" literal would convert to an empty string;
    // ApiClient::TokenRequest sends the same single byte.
    const std::string zero(1, '\0');
    // The rows that expect 426 carry valid authorization, so the version decides the outcome. Some
    // values are sized to pass a limit: 99999999999 exceeds 2147483647, the largest 32-bit int,
    // and a name of 70000 letters exceeds 64 KiB, which is 65536 bytes. If bets[0] is 100, the bet
    // the machine lacks is 101, so the machine must not offer that one too.
    const std::vector<BadRequest> cases = {
        {"no Api-Version", "GET", "/player", "", 426, Auth::Work, nullptr},
        {"an old Api-Version", "POST", "/spin", SpinBody("0", std::to_string(bet)), 426, Auth::Work, "1"},
        {"tokens without Api-Version", "POST", "/auth/tokens", zero, 426, Auth::Credentials, nullptr},
        {"no token", "GET", "/player", "", 401, Auth::None},
        {"a forged token", "POST", "/spin", SpinBody("0", std::to_string(bet)), 401, Auth::Forged},
        {"the refresh token as work token", "GET", "/player", "", 401, Auth::Refresh},
        {"wrong client credentials", "POST", "/auth/tokens", zero, 401, Auth::WrongCredentials},
        {"a token request with a body", "POST", "/auth/tokens", "{}", 400, Auth::Credentials},
        {"refresh with the work token", "POST", "/auth/refresh", zero, 401, Auth::Work},
        {"spin body not JSON", "POST", "/spin", "slotId=0", 400},
        {"spin body an array", "POST", "/spin", "[]", 400},
        {"spin numbers not strings", "POST", "/spin", R"({"slotId": 0, "bet": 100})", 400},
        {"spin without bet", "POST", "/spin", R"({"slotId": "0"})", 400},
        {"a bet the machine lacks", "POST", "/spin", SpinBody("0", std::to_string(bet + 1)), 400},
        {"a negative bet", "POST", "/spin", SpinBody("0", "-100"), 400},
        {"a bet that is no number", "POST", "/spin", SpinBody("0", "10x"), 400},
        {"a bet beyond int", "POST", "/spin", SpinBody("0", "99999999999"), 400},
        {"an unknown machine", "POST", "/spin", SpinBody("99", std::to_string(bet)), 404},
        {"slot record of an unknown machine", "GET", "/slots/99", "", 404},
        {"slot id no number", "GET", "/slots/abc", "", 404},
        {"last spin of an unknown machine", "GET", "/lastspin/7", "", 404},
        {"an unknown product", "POST", "/purchase", R"({"purchaseId": "free_gems"})", 400},
        {"too few gems", "POST", "/purchase", R"({"purchaseId": "buy_coins_01"})", 400},
        {"a money product without receipt", "POST", "/purchase", R"({"purchaseId": "buy_gems_01"})", 400},
        {"a receipt without transaction", "POST", "/purchase", R"({"purchaseId": "buy_gems_01", "receipt": "{}"})",
         400},
        {"a forged receipt", "POST", "/purchase",
         R"({"purchaseId": "buy_gems_01", "receipt": "{\"productId\":\"buy_gems_01\",\"transactionId\":\"T\",\"purchaseTime\":1,\"signature\":\"00\"}", "transactionID": "T"})",
         400},
        {"an empty name", "POST", "/setname", R"({"name": ""})", 400},
        {"a name with markup", "POST", "/setname", R"({"name": "<b>x</b>"})", 400},
        {"a rename without name", "POST", "/setname", "{}", 400},
        {"a reward claim that is no object", "POST", "/gettimedreward", "[1]", 400},
        {"a forged social token", "POST", "/fbauth", R"({"userId": "555", "token": "1.00"})", 400},
        {"a social link without token", "POST", "/fbauth", R"({"userId": "555"})", 400},
        {"an unknown merge choice", "POST", "/fbauthdeside", R"({"userId": "555", "token": "1.00", "choice": "2"})",
         400},
        {"a body over 64 KiB", "POST", "/setname", R"({"name": ")" + std::string(70000, 'a') + R"("})", 413},
        {"an unknown path", "GET", "/somemoney", "", 404},
        {"the wrong method", "GET", "/spin", "", 404},
        {"isalive needs no header but a known path", "GET", "!/isdead", "", 404, Auth::None, nullptr},
    };
    const std::string before = Snapshot();
    for (const BadRequest& c : cases) {
        const std::string path = c.path.starts_with("!") ? c.path.substr(1) : ApiClient::BASE + c.path;
        const httplib::Result result =
            player->Send(c.method, path, ApiClient::Headers(Authorization(*player, c.auth), c.apiVersion), c.body);
        // Stops the test before an empty result is dereferenced; a wrong status below only records
        // a failure and lets the remaining cases run.
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what << ": " << result->body;
    }
    EXPECT_EQ(Snapshot(), before);
}

// If the server answered 426 and left the body unread, those bytes would be taken for the start of
// the next request on the same connection. Each round therefore follows the refused POST with a
// normal GET from the same client.
TEST_P(BadInput, ARefusedPostLeavesItsKeepAliveConnectionInStep) {
    auto player = NewPlayer();
    const std::string spin = SpinBody("0", "100");
    for (int i = 0; i < 20; ++i) {
        const httplib::Result refused = player->Send("POST", std::string(ApiClient::BASE) + "/spin",
                                                     ApiClient::Headers(player->WorkBearer(), "1"), spin);
        ASSERT_EQ(refused->status, 426);
        const httplib::Result next = player->Get("/player");
        ASSERT_EQ(next->status, 200) << "round " << i << ": " << next->body;
        ASSERT_TRUE(json::parse(next->body).contains("balance"));
    }
}

TEST_P(BadInput, IsAliveAnswersWithoutAnyHeader) {
    // A plain client, since the usual ApiClient calls would add Authorization and Api-Version.
    httplib::Client client("127.0.0.1", server.Port());
    EXPECT_EQ(client.Get("/isalive")->status, 200);
}

SERVER_TESTS_ON_EVERY_STORAGE(BadInput);

}  // namespace
