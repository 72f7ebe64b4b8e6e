/*
 * Runs the token service against a real database file in a temporary folder, with a clock that
 * moves only when a test advances it. A test gets a token pair by opening an account, turns it
 * into the headers a client would send, and passes those to Authenticate or Refresh. StatusOf
 * turns the outcome into an HTTP status, 200 for success and 401 for a refusal. Database, clock
 * and session cache belong to the fixture, so no test sees the tokens of another.
 */
#include "server/auth/TokenService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"
#include "server/core/ManualClock.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "tests/support/ApiErrorStatus.h"
#include "tests/support/TempFolder.h"

namespace slotserver {
namespace {

using testsupport::StatusOf;

// Seconds since the Unix epoch, falling on 22:13:20 UTC. It is fixed so that expiry times can be
// compared as literal text.
constexpr int64_t START = 1700000000;

// The first two are whole header values, ready to send. workId is the bare id, for tests that
// build a header of their own or search for the id.
struct TokenPair {
    std::string work;
    std::string refresh;
    std::string workId;
};

// The bearer header a client builds from one token of a pair answer.
std::string Bearer(const nlohmann::json& token) { return "Bearer " + crypto::Base64Encode(token.dump()); }

// The answer is one Base64 text around both tokens, while a header carries just one, so the outer
// layer is undone and each token is encoded again by itself.
TokenPair ParsePair(const std::string& answer) {
    const nlohmann::json pair = nlohmann::json::parse(*crypto::Base64Decode(answer));
    return {Bearer(pair.at("workToken")), Bearer(pair.at("refreshToken")), pair["workToken"]["id"]};
}

class TokenServiceTest : public ::testing::Test {
protected:
    // The settings are filled in after the service is built, so it has to read them through the
    // object it was given and not copy their values on construction.
    TokenServiceTest() : db(dir.File("tokens.db")), clock(START), tokens(db, settings, clock, sessions) {
        settings.clientCredentials = "Y2omKI43ZpFnQ3UtnX==";
        settings.workTokenSeconds = 3600;
        settings.refreshTokenSeconds = 30 * 24 * 3600;
    }

    // Each call opens another account.
    TokenPair NewPair() { return ParsePair(tokens.IssueForNewAccount("Basic " + settings.clientCredentials)); }
    int64_t AccountCount() {
        // The newest id serves as the count, with 0 for an empty table, which is enough to tell
        // whether an account was created.
        return db.Read([&] { return Accounts(db).LatestId().value_or(0); });
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // database opens its file there, and the service must go before everything it uses.
    testsupport::TempFolder dir;
    ServerSettings settings;
    Database db;
    ManualClock clock;
    WorkTokenCache sessions;
    TokenService tokens;
};

TEST_F(TokenServiceTest, TheAnswerIsBase64OfBothTokensWithTheirServerExpiry) {
    const std::string answer = tokens.IssueForNewAccount("Basic " + settings.clientCredentials);
    const nlohmann::json pair = nlohmann::json::parse(*crypto::Base64Decode(answer));
    EXPECT_EQ(pair["workToken"]["id"].get<std::string>().size(), 32u);  // 128 bits in hex
    EXPECT_EQ(pair["workToken"]["valid"], "2023-11-14T23:13:20Z");  // START + 1 h
    EXPECT_EQ(pair["refreshToken"]["valid"], "2023-12-14T22:13:20Z");  // START + 30 days
    EXPECT_NE(pair["workToken"]["id"], pair["refreshToken"]["id"]);
}

TEST_F(TokenServiceTest, WrongClientCredentialsAreRefusedAndCreateNoAccount) {
    // The comparison is exact: one extra character at the end or a lower-case scheme is refused
    // just like wrong credentials.
    for (const std::string& header :
         {std::string(), std::string("Basic"), std::string("Basic wrong"), "Bearer " + settings.clientCredentials,
          "Basic " + settings.clientCredentials + "x", "basic " + settings.clientCredentials}) {
        EXPECT_EQ(StatusOf([&] { tokens.IssueForNewAccount(header); }), 401) << header;
    }
    EXPECT_EQ(AccountCount(), 0);
}

TEST_F(TokenServiceTest, AWorkTokenIsValidUpToItsLastSecondOnly) {
    const TokenPair pair = NewPair();
    // The limit is inclusive: at START + 3600 the token still works, at START + 3601 it does not.
    // The second call must check the expiry even if the first left the session in the cache.
    clock.Advance(settings.workTokenSeconds);
    EXPECT_EQ(StatusOf([&] { tokens.Authenticate(pair.work); }), 200);
    clock.Advance(1);
    EXPECT_EQ(StatusOf([&] { tokens.Authenticate(pair.work); }), 401);
}

TEST_F(TokenServiceTest, TheClientsOwnValidTimeIsIgnored) {
    const TokenPair pair = NewPair();
    clock.Advance(settings.workTokenSeconds + 1);
    // The id is a real one and only the time is forged, so the refusal shows that expiry comes
    // from the server's own record.
    const std::string claimsForever = Bearer({{"id", pair.workId}, {"valid", "2999-01-01T00:00:00Z"}});
    EXPECT_EQ(StatusOf([&] { tokens.Authenticate(claimsForever); }), 401);
}

// The per-player request queue is keyed by this id: a token re-encoded in
// another spelling must land in the same queue.
TEST(BearerTokenId, IsTheSameForEverySpellingOfOneTokenAndNoneForWhatIsNoToken) {
    const std::string id = "6a1f00c4d2b84e3f9a5b7c1d2e3f4a5b";
    // Compact, spaced with the keys swapped, and without a valid time: three different Base64
    // texts that carry one id.
    for (const std::string& spelling : {R"({"id":")" + id + R"(","valid":"2030-01-01T00:00:00Z"})",
                                        R"({ "valid" : "x", "id" : ")" + id + R"(" })", R"({"id":")" + id + "\"}"}) {
        EXPECT_EQ(BearerTokenId("Bearer " + crypto::Base64Encode(spelling)), id) << spelling;
    }
    // Wrong scheme, broken Base64, JSON that is no object, an empty id and a numeric id all give
    // nullopt, not an exception.
    for (const std::string& notAToken :
         {std::string("Basic abc"), std::string("Bearer !!"), "Bearer " + crypto::Base64Encode("[1]"),
          "Bearer " + crypto::Base64Encode(R"({"id":""})"), "Bearer " + crypto::Base64Encode(R"({"id":7})")}) {
        EXPECT_EQ(BearerTokenId(notAToken), std::nullopt) << notAToken;
    }
}

TEST_F(TokenServiceTest, MalformedOrUnknownBearersAreRefused) {
    // Puts live tokens in the database, so the unknown id below is refused among existing sessions
    // and not merely by an empty table.
    NewPair();
    const std::vector<std::string> headers = {
        "",
        "Bearer ",
        "Bearer !!!!",
        "Bearer " + crypto::Base64Encode("not json"),
        Bearer({{"id", ""}}),
        Bearer({{"id", 42}}),
        Bearer({{"id", crypto::RandomHex(16)}, {"valid", "2999-01-01T00:00:00Z"}}),
    };
    for (const std::string& header : headers) {
        EXPECT_EQ(StatusOf([&] { tokens.Authenticate(header); }), 401) << header;
        EXPECT_EQ(StatusOf([&] { tokens.Refresh(header); }), 401) << header;
    }
}

TEST_F(TokenServiceTest, ARefreshGivesAWorkingPairForTheSameAccountAndRevokesTheOld) {
    const TokenPair old = NewPair();
    // Using the old work token before the refresh matters: its later refusal then covers a session
    // the service has already accepted once.
    const int64_t account = tokens.Authenticate(old.work);
    const TokenPair renewed = ParsePair(tokens.Refresh(old.refresh));
    EXPECT_EQ(tokens.Authenticate(renewed.work), account);
    EXPECT_EQ(StatusOf([&] { tokens.Authenticate(old.work); }), 401);
    EXPECT_EQ(StatusOf([&] { tokens.Refresh(old.refresh); }), 401);
}

TEST_F(TokenServiceTest, AWorkTokenCannotRefreshNorARefreshTokenAuthenticate) {
    const TokenPair pair = NewPair();
    // A token's kind counts as well as its id: both tokens are still valid here, yet each is
    // refused in the other's place.
    EXPECT_EQ(StatusOf([&] { tokens.Refresh(pair.work); }), 401);
    EXPECT_EQ(StatusOf([&] { tokens.Authenticate(pair.refresh); }), 401);
}

TEST_F(TokenServiceTest, AnExpiredRefreshTokenIsRefused) {
    const TokenPair pair = NewPair();
    clock.Advance(settings.refreshTokenSeconds + 1);
    EXPECT_EQ(StatusOf([&] { tokens.Refresh(pair.refresh); }), 401);
}

TEST_F(TokenServiceTest, OnlyOneOfManyConcurrentRefreshesSucceeds) {
    const TokenPair pair = NewPair();
    std::atomic<int> successes = 0;
    std::atomic<int> refusals = 0;
    std::vector<std::thread> racers;
    for (int i = 0; i < 8; ++i) {
        // The conditional picks one of the two atomics and the increment applies to that one, so
        // threads finishing together lose no count.
        racers.emplace_back([&] { (StatusOf([&] { tokens.Refresh(pair.refresh); }) == 200 ? successes : refusals)++; });
    }
    // Joining comes before the counters are read, and before the locals the threads refer to go
    // away.
    for (std::thread& racer : racers) racer.join();
    // Checking the token and revoking it have to be one step; otherwise two threads could both
    // find it valid and both get a pair.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(refusals, 7);
}

TEST_F(TokenServiceTest, TokenIdsNeverReachTheDatabaseFile) {
    const TokenPair pair = NewPair();
    std::ifstream file(dir.File("tokens.db"), std::ios::binary);
    // SQLite may hold recent commits in its write-ahead log while the database is open, so the
    // main file alone might lack the new session.
    std::ifstream wal(dir.File("tokens.db-wal"), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf() << wal.rdbuf();
    EXPECT_EQ(bytes.str().find(pair.workId), std::string::npos);
    // Finding the hash proves that the session's bytes really were read; without it the check
    // above would also pass on an empty read.
    EXPECT_NE(bytes.str().find(crypto::Sha256Hex(pair.workId)), std::string::npos);
}

}  // namespace
}  // namespace slotserver
