/*
 * Checks when a token is valid, how tokens are written and read as Base64 JSON, and how a session
 * treats its token file. The first tests work on single values. The fixture tests run a real
 * ServerSession over a file in a temporary folder, with the clock fixed at NOW and the transport
 * answered by hand. There InitServer either takes the kept pair or requests a token, and after the
 * answer the tests look at what reached the file.
 */
#include "game/net/Token.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/net/Base64.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerSession.h"
#include "game/net/TokenFile.h"
#include "game/net/TokenHolder.h"
#include "game/net/UtcTime.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/game/net/SessionFakes.h"

using namespace sessiontest;

namespace {

struct ValidityCase {
    const char* valid;
    bool expected;
};

class TokenValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(TokenValidity, HoldsUntilAndIncludingItsTime) {
    EXPECT_EQ(Token({"id", GetParam().valid}).IsValid(NOW), GetParam().expected) << GetParam().valid;
}

// The limit itself still counts as valid. Offsets are applied: 01:00:00+01:00 is 00:00:00Z,
// exactly NOW, while 00:00:01+00:01 is 23:59:01Z on the day before and so is over. A time without
// a zone is read as UTC. Text that is no real date, such as 30 February, or that has anything
// after it, makes the token invalid.
INSTANTIATE_TEST_SUITE_P(
    Token, TokenValidity,
    ::testing::Values(ValidityCase{"2030-01-01T00:00:00Z", true}, ValidityCase{"2030-01-01T00:00:00.999Z", true},
                      ValidityCase{"2029-12-31T23:59:59Z", false}, ValidityCase{"2030-01-01T01:00:00+01:00", true},
                      ValidityCase{"2030-01-01T00:00:01+00:01", false}, ValidityCase{"2030-01-01 00:00:00", true},
                      ValidityCase{"", false}, ValidityCase{"tomorrow", false},
                      ValidityCase{"2030-02-30T00:00:00Z", false}, ValidityCase{"2030-01-01T00:00:00Zjunk", false}));

TEST(Token, TravelsAsBase64OfItsTwoMembersInOrder) {
    const Token token{"abc", "2030-01-01T00:00:00Z"};
    const std::optional<std::string> json = Base64::Decode(token.TokenToString());
    ASSERT_TRUE(json);
    // Compares positions in the decoded text, including the space after each colon; a missing id
    // gives npos and fails.
    EXPECT_LT(json->find("\"id\": \"abc\""), json->find("\"valid\": \"2030-01-01T00:00:00Z\""));
}

TEST(TokenHolder, ReadsATokenAnswerAndRefusesAnythingElse) {
    const std::optional<TokenHolder> holder = TokenHolder::StringToTokenHolder(TokenAnswer("w", LATER, "r", AT_NOW));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->workToken.id, "w");
    EXPECT_EQ(holder->refreshToken.valid, AT_NOW);
    // The server's answer carries no address, so the field stays empty here; in a saved file it
    // holds the session's server.
    EXPECT_EQ(holder->AddressServer, "");
    // Each input fails at a different stage: not Base64, JSON cut short, an array as the root, no
    // refresh token, and an id that is a number.
    for (const std::string& bad : {std::string("%%%%"), Base64::Encode("{\"workToken\":"), Base64::Encode("[1,2]"),
                                   Base64::Encode("{\"workToken\":{\"id\":\"w\"}}"),
                                   Base64::Encode("{\"workToken\":{\"id\":5},\"refreshToken\":{\"id\":\"r\"}}")}) {
        EXPECT_FALSE(TokenHolder::StringToTokenHolder(bad)) << bad;
    }
}

// The token file over the real record file, in a folder of its own.
class TokenFileSession : public ::testing::Test {
protected:
    TokenFileSession()
        : file(folder / "tokenHolder.dat"),
          host(driver.GetEngine().Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>()),
          connection(transport, &host, CHECK_URL),
          session(ServerSession::Services{transport, file, connection, {}, [] { return NOW; }}, SERVER, CREDENTIALS) {}

    // The order of these members matters: they are built from top to bottom and each initialiser
    // uses ones above it. Destruction runs in reverse, so the session goes before the services it
    // was given.
    testsupport::TempFolder folder;
    TokenFile file;
    engine::TestDriver driver;
    Host& host;
    FakeTransport transport;
    CheckableConnection connection;
    ServerSession session;
};

TEST_F(TokenFileSession, ATokenFileThatCannotBeReadBackIsRemovedAndFreshTokensAreFetched) {
    // Both tokens are valid and belong to this server, so the damage is the only reason not to
    // reuse them.
    TokenHolder kept = Holder(SERVER, LATER, LATER);
    file.Save(kept);
    const std::string whole = testsupport::ReadAll(file.Path());
    // Half of the file, a file of the right length with wrong contents, and an empty file.
    const std::vector<std::string> damaged{whole.substr(0, whole.size() / 2), std::string(whole.size(), 'x'), ""};
    for (const std::string& contents : damaged) {
        testsupport::WriteAll(file.Path(), contents);
        session.InitServer();
        // The file must be gone before the request is answered; it comes back only with the fresh
        // pair.
        EXPECT_FALSE(std::filesystem::exists(file.Path()));
        ASSERT_TRUE(transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("fresh")));
        EXPECT_TRUE(session.IsInit());
        const std::optional<TokenHolder> reread = file.Load();
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->workToken.id, "fresh");
        EXPECT_EQ(reread->AddressServer, SERVER);
        // One session serves all three rounds and is initialised by now; the move to another
        // address and back readies it for the next InitServer.
        session.ReInitToNewServerAddress("http://127.0.0.1:11/slots-app/api", false);
        session.ReInitToNewServerAddress(SERVER, false);
    }
}

TEST_F(TokenFileSession, AKeptPairIsReusedOnTheNextStart) {
    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("first"));
    // A second session over the same file plays the next start of the game. The transport is
    // shared too, so a count of one proves that this session requested no token.
    ServerSession next(ServerSession::Services{transport, file, connection, {}, [] { return NOW; }}, SERVER,
                       CREDENTIALS);
    next.InitServer();
    EXPECT_TRUE(next.IsInit());
    EXPECT_FALSE(next.NewUserFirstGame());
    EXPECT_EQ(transport.CountSent(ServerAction::GET_TOKEN), 1);
    // Only the owner may read and write the file, since it holds tokens.
    EXPECT_EQ(testsupport::Mode(file.Path()), 0600u);
}

}  // namespace
