/*
 * Drives a ServerSession through a scripted transport, an in-memory token store and a recording
 * UI, so that no test touches a real network or clock. A test usually puts tokens in the store,
 * calls InitServer, issues requests, then feeds in answers by action or URL and looks at the
 * callbacks, popups, headers and stored pair that result. Many failures make the session check
 * CHECK_URL before it reports them, so those tests answer that check as well. Work on the
 * connection watcher's routine needs frames from the driver, while resends after a 503 are
 * collected in a list and called by hand. The pause generator and the log filter are also tested
 * on their own, without a session.
 */
#include "game/net/ServerSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/foundation/GameEvents.h"
#include "game/net/ServerAction.h"
#include "tests/unit/game/net/SessionFakes.h"

using namespace sessiontest;

namespace {

// Owns its text because the log callback receives string views, which need not stay valid after
// the call returns.
struct LogEntry {
    std::string url, postData, response, error;
};

// A session over a scripted transport, with a host for the connection
// watcher's routine on the virtual clock.
class Session : public ::testing::Test {
protected:
    // The callbacks given to the session capture this and write to log and delayed, which are
    // declared after session. They may therefore run only between the end of construction and the
    // start of destruction.
    Session()
        : host(driver.GetEngine().Scenes().ActiveScene().CreateObject("Host").AddComponent<Host>()),
          connection(transport, &host, CHECK_URL),
          session(
              ServerSession::Services{
                  transport, tokens, connection,
                  [this](std::string_view url, std::string_view post, std::string_view response,
                         std::string_view error) {
                      log.push_back({std::string(url), std::string(post), std::string(response), std::string(error)});
                  },
                  [] { return NOW; },
                  [this](double seconds, std::function<void()> call) {
                      // Nothing runs these calls by itself. A test that expects a resend takes the
                      // entry out and calls it, so it can check the length of the pause without
                      // waiting for it.
                      delayed.push_back({seconds, std::move(call)});
                  }},
              SERVER, CREDENTIALS) {
        session.BindUI(&ui);
        // The prefix shows which popup texts went through the localiser: a 400 shows "localised
        // POPUP_TEMP_UNAVAILABLE", while the other failures are compared with an unprefixed
        // constant.
        session.SetLocalize([](std::string_view key) { return "localised " + std::string(key); });
        failInitId = session.OnFailInit.Subscribe([this] { ++failInits; });
    }

    // A session that holds a valid pair for this server.
    void StartInitialised() {
        // Both tokens run until LATER, so InitServer is ready at once and sends nothing. Tests
        // that index transport.sent from 0 rely on that. A failed ASSERT_TRUE here leaves only
        // this helper, not the test that called it.
        tokens.kept = Holder(SERVER, LATER, LATER);
        session.InitServer();
        ASSERT_TRUE(session.IsInit());
    }

    // Issues GET /player and records what its callback receives.
    void GetPlayer() {
        // A failed request is recorded as nullopt, so answers shows the order and number of
        // callbacks as well as their text. One request can add two entries if it is reported as
        // failed and later sent again.
        session.GET(ServerAction::PLAYER_DATA,
                    [this](const std::optional<std::string>& text) { answers.push_back(text); });
    }

    // Members are built in this order and destroyed in reverse. The driver must precede host,
    // which lives in its scene, and the transport, token store and connection must precede the
    // session that is given them.
    engine::TestDriver driver;
    Host& host;
    FakeTransport transport;
    MemoryTokenStore tokens;
    RecordingUI ui;
    CheckableConnection connection;
    ServerSession session;
    std::vector<LogEntry> log;
    struct Delayed {
        double seconds;
        std::function<void()> call;
    };
    std::vector<Delayed> delayed;  // what the session asked to run later
    std::vector<std::optional<std::string>> answers;
    int failInits = 0;
    engine::Event<>::Id failInitId = 0;
};

TEST_F(Session, WithoutATokenFileTheCredentialsAreSentAndTheAnswerInitialises) {
    session.InitServer();

    FakeTransport::Exchange* tokenRequest = transport.Pending(ServerAction::GET_TOKEN);
    ASSERT_NE(tokenRequest, nullptr);
    EXPECT_EQ(tokenRequest->request.url, std::string(SERVER) + "/auth/tokens");
    EXPECT_EQ(tokenRequest->request.method, engine::HttpMethod::Post);
    // The body is a single zero byte, not an empty string. The count constructor is needed because
    // a "\0" literal would convert to an empty std::string.
    EXPECT_EQ(tokenRequest->request.body, std::string(1, '\0'));
    EXPECT_EQ(tokenRequest->request.timeout, std::chrono::seconds(30));
    const engine::HttpHeaders expected{{"Authorization", std::string("Basic ") + CREDENTIALS},
                                       {"Accept", "application/json"},
                                       {"Content-Type", "application/json"},
                                       {"Api-Version", "2"}};
    EXPECT_EQ(tokenRequest->request.headers, expected);
    // The flag is set as soon as the credentials are sent, before the answer shows whether an
    // account was made.
    EXPECT_TRUE(session.NewUserFirstGame());
    EXPECT_FALSE(session.IsInit());

    transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-1"));

    EXPECT_TRUE(session.IsInit());
    ASSERT_TRUE(tokens.kept);
    EXPECT_EQ(tokens.kept->workToken.id, "work-1");
    EXPECT_EQ(tokens.kept->AddressServer, SERVER);
}

TEST_F(Session, OrdinaryRequestsCarryTheWorkTokenAsBearer) {
    StartInitialised();
    GetPlayer();
    const auto& request = transport.sent.back().request;
    EXPECT_EQ(request.url, std::string(SERVER) + "/player");
    EXPECT_EQ(HeaderOf(request, "Authorization"), "Bearer " + tokens.kept->workToken.TokenToString());
    EXPECT_EQ(request.headers.front().first, "Authorization");
}

// Each answer has status 200, so the failure comes from the body alone, and the popup appears
// without a network check being answered first. The session is reused, so the totals add up: after
// the third round there are three popups and three OnFailInit calls.
TEST_F(Session, EmptyOrUnreadableTokenAnswersShowTheErrorAndEndTheStartUpWait) {
    int attempt = 0;
    for (const char* answer : {"", "not base64!", "bm90IGpzb24="}) {
        session.InitServer();
        transport.Answer(ServerAction::GET_TOKEN, 200, answer);
        ++attempt;
        EXPECT_FALSE(session.IsInit()) << answer;
        EXPECT_FALSE(tokens.kept) << answer;
        EXPECT_EQ(failInits, attempt) << answer;
        ASSERT_EQ(ui.errors.size(), static_cast<std::size_t>(attempt)) << answer;
        EXPECT_EQ(ui.errors.back().text, ServerSession::SERVER_UNAVAILABLE);
    }
}

// A 401 sends no new refresh while one is under way. If an unreadable answer left that mark set,
// the second 401 would wait for a refresh that had already ended.
TEST_F(Session, AnUnreadableRefreshAnswerDoesNotHoldTheNext401sRefreshBack) {
    StartInitialised();
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, "not base64!");
    // OnFailInit ends the wait at start-up. This session had already started, so a failed refresh
    // must not raise it.
    EXPECT_EQ(failInits, 0);

    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    ASSERT_NE(transport.Pending(ServerAction::REFRESH_TOKEN), nullptr);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));
    ASSERT_TRUE(transport.Answer(ServerAction::PLAYER_DATA, 200, "{}"));
    // Two GetPlayer calls give one callback, because a single request can wait for a token and the
    // later one takes the place of the earlier.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Session, ARefreshAnsweredWithAnErrorDoesNotHoldTheNext401Back) {
    StartInitialised();
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    transport.Answer(ServerAction::REFRESH_TOKEN, 400);
    // A 400 on the refresh is an ordinary failure and leads to a network check. Answering it
    // settles that failure before the next 401 arrives.
    transport.Answer(CHECK_URL, 200);

    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    ASSERT_NE(transport.Pending(ServerAction::REFRESH_TOKEN), nullptr);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));
    ASSERT_TRUE(transport.Answer(ServerAction::PLAYER_DATA, 200, "{}"));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"{}"}));
}

// The player request and the check after it are both lost, which puts the session offline. The 401
// for the slot request arrives only then, so the refresh it calls for cannot go out yet and has to
// be remembered.
TEST_F(Session, ARefreshDroppedOfflineIsSentWhenTheNetworkReturnsAndTheWaitingRequestFollows) {
    StartInitialised();
    GetPlayer();
    session.GET(ServerAction::SLOT_DATA, [this](const std::optional<std::string>& text) { answers.push_back(text); });
    transport.NoConnection(ServerAction::PLAYER_DATA);
    transport.NoConnection(CHECK_URL);
    transport.Answer(ServerAction::SLOT_DATA, 401);
    EXPECT_EQ(transport.CountSent(ServerAction::REFRESH_TOKEN), 0);

    transport.Answer(CHECK_URL, 200);
    // The watcher's routine notices the good check only when frames run. Without them the refresh
    // would not be sent.
    driver.RunFrames(2);
    ASSERT_NE(transport.Pending(ServerAction::REFRESH_TOKEN), nullptr);
    // The refresh goes first and alone, since the slot request would only meet another 401 with
    // the old work token.
    EXPECT_EQ(transport.Pending(ServerAction::SLOT_DATA), nullptr);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));
    ASSERT_TRUE(transport.Answer(ServerAction::SLOT_DATA, 200, "[]"));
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "[]"}));
}

// The test calls InitServer once. The second request for tokens comes from the session itself when
// the watcher's check succeeds, although OnFailInit has already been raised.
TEST_F(Session, AStartUpThatFailedOfflineAsksForTokensAgainWhenTheNetworkReturns) {
    session.InitServer();
    transport.NoConnection(ServerAction::GET_TOKEN);
    transport.NoConnection(CHECK_URL);
    EXPECT_EQ(failInits, 1);
    EXPECT_EQ(transport.CountSent(ServerAction::GET_TOKEN), 1);

    transport.Answer(CHECK_URL, 200);
    driver.RunFrames(2);
    ASSERT_TRUE(transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-1")));
    EXPECT_TRUE(session.IsInit());
    EXPECT_FALSE(ui.errorOnScreen);
}

// What InitServer does with the token file it finds.
struct StoredTokensCase {
    const char* name;
    std::optional<TokenHolder> stored;
    const char* expectedRequest;  // nullptr: none
    // Whether the session is ready straight after InitServer, before any answer has come.
    bool initialisedAtOnce;
    bool fileDeleted;
};

class StoredTokens : public Session, public ::testing::WithParamInterface<StoredTokensCase> {};

TEST_P(StoredTokens, DecideWhatStartUpAsksFor) {
    const StoredTokensCase& c = GetParam();
    tokens.kept = c.stored;
    session.InitServer();

    EXPECT_EQ(session.IsInit(), c.initialisedAtOnce);
    EXPECT_EQ(tokens.deletes, c.fileDeleted ? 1 : 0);
    // Returning here also keeps the lines below from building a std::string from a null pointer.
    if (!c.expectedRequest) {
        EXPECT_TRUE(transport.sent.empty());
        return;
    }
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_TRUE(transport.sent[0].request.url.ends_with(c.expectedRequest));
    EXPECT_EQ(session.NewUserFirstGame(), std::string(c.expectedRequest) == ServerAction::GET_TOKEN);
    if (std::string(c.expectedRequest) == ServerAction::REFRESH_TOKEN) {
        // A refresh is authorised with the refresh token, not with the work token that has run
        // out.
        EXPECT_EQ(HeaderOf(transport.sent[0].request, "Authorization"),
                  "Bearer " + c.stored->refreshToken.TokenToString());
    }
}

// A pair for another address is deleted even though both its tokens are still valid. A work token
// expiring at AT_NOW still counts as valid, and an expiry that cannot be read counts as expired.
// When both tokens have expired the credentials are used, but the file is not deleted. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Session, StoredTokens,
    ::testing::Values(
        StoredTokensCase{"NoFile", std::nullopt, ServerAction::GET_TOKEN, false, false},
        StoredTokensCase{"AnotherAddress", Holder("http://other/slots-app/api", LATER, LATER), ServerAction::GET_TOKEN,
                         false, true},
        StoredTokensCase{"ValidUntilNow", Holder(SERVER, AT_NOW, LATER), nullptr, true, false},
        StoredTokensCase{"WorkTokenExpired", Holder(SERVER, EARLIER, LATER), ServerAction::REFRESH_TOKEN, false, false},
        StoredTokensCase{"WorkTokenUnreadable", Holder(SERVER, "soon", LATER), ServerAction::REFRESH_TOKEN, false,
                         false},
        StoredTokensCase{"BothExpired", Holder(SERVER, EARLIER, EARLIER), ServerAction::GET_TOKEN, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Session, ARefreshedPairInitialisesTheSession) {
    tokens.kept = Holder(SERVER, EARLIER, LATER);
    session.InitServer();
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));
    EXPECT_TRUE(session.IsInit());
    EXPECT_EQ(tokens.kept->workToken.id, "work-2");
    // The refresh kept the existing account, so the first-game flag, which goes with asking by
    // credentials, stays false.
    EXPECT_FALSE(session.NewUserFirstGame());
}

// One answer of the response step, with the network present.
struct ResponseCase {
    const char* name;
    long status;
    // Text of a failure below HTTP; the row that sets it has status 0, which by itself is below
    // 400 and would pass for a success.
    const char* transportError;
    // When false, the callback receives nullopt, except for the update prompt, where it is not
    // called at all.
    bool callbackGetsBody;
    std::optional<std::string> popupText;
    bool popupSkippable;
    bool updatePrompt;
    // Whether a request is left waiting to be sent again. It is false in each row below, since
    // failures are kept for a lost network and here the network is present.
    bool kept;
};

class ResponseStep : public Session, public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(ResponseStep, TurnsEachStatusIntoItsOutcome) {
    const ResponseCase& c = GetParam();
    StartInitialised();
    int validations = 0;
    const auto validationId = GameEvents::OnValidationApp.Subscribe([&validations] { ++validations; });
    GetPlayer();

    // The time header comes with each status, so the check on LastCurrentTimeResponse shows that
    // the server's time is taken from failed answers too.
    transport.Answer(ServerAction::PLAYER_DATA, c.status, "{\"balance\":5}", c.transportError,
                     {{"X-response-time", "2030-01-01T00:00:00Z"}});
    transport.Answer(CHECK_URL, 200);  // the single network check, when one was made

    EXPECT_EQ(session.LastResponse(), c.status);
    EXPECT_EQ(session.LastCurrentTimeResponse(), "2030-01-01T00:00:00Z");
    if (c.callbackGetsBody) {
        EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"{\"balance\":5}"}));
    } else if (c.updatePrompt) {
        EXPECT_TRUE(answers.empty());
    } else {
        EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    }
    if (c.popupText) {
        ASSERT_EQ(ui.errors.size(), 1u);
        EXPECT_EQ(ui.errors[0].text, *c.popupText);
        EXPECT_EQ(ui.errors[0].isSkip, c.popupSkippable);
    } else {
        EXPECT_TRUE(ui.errors.empty());
    }
    EXPECT_EQ(ui.updatePrompts, c.updatePrompt ? 1 : 0);
    EXPECT_EQ(validations, c.updatePrompt ? 1 : 0);
    EXPECT_EQ(session.HasWaitingRequest(), c.kept);
    // Exactly one hide for each outcome: none would leave the wait sign up, and two would mean
    // that the response was finished twice.
    EXPECT_EQ(ui.pleaseWaitHidden, 1);
    EXPECT_TRUE(session.IsHasConnect());
    // The event is shared beyond this test while the handler writes to a local counter, so it has
    // to be removed before that counter goes out of scope.
    GameEvents::OnValidationApp.Unsubscribe(validationId);
}

const std::string UNAVAILABLE = ServerSession::SERVER_UNAVAILABLE;

// The line between success and failure is 400: 303 hands over the body and 400 does not. 426 is
// the one failure here without a popup, since the update prompt takes its place. 401 and 503 are
// missing because they lead to further requests and have tests of their own.
INSTANTIATE_TEST_SUITE_P(
    Session, ResponseStep,
    ::testing::Values(ResponseCase{"Ok", 200, "", true, std::nullopt, false, false, false},
                      ResponseCase{"Redirect", 302, "", true, std::nullopt, false, false, false},
                      ResponseCase{"PreconditionRequiredIsPassedOn", 428, "", true, std::nullopt, false, false, false},
                      // Below 400 counts as a success before any status is looked at.
                      ResponseCase{"SeeOther", 303, "", true, std::nullopt, false, false, false},
                      ResponseCase{"UpgradeRequired", 426, "", false, std::nullopt, false, true, false},
                      // The server is there: the failure is not sent again behind the player's
                      // back, and the popup lets the player go on.
                      ResponseCase{"BadRequest", 400, "", false, "localised POPUP_TEMP_UNAVAILABLE", true, false,
                                   false},
                      ResponseCase{"NotFound", 404, "", false, UNAVAILABLE, true, false, false},
                      ResponseCase{"ServerError", 500, "", false, UNAVAILABLE, true, false, false},
                      ResponseCase{"GatewayTimeout", 504, "", false, UNAVAILABLE, true, false, false},
                      ResponseCase{"TransportError", 0, "Timeout was reached", false, UNAVAILABLE, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The caller hears nothing while resends remain. With MAX_TRANSIENT_RESENDS resends the request
// goes out that many times plus one, and the 503 to the last of them is handled like any other
// failure, with a network check, a popup and nullopt.
TEST_F(Session, A503IsSentAgainAfterGrowingPausesWithItsKeyThenFailsLikeAnyOther) {
    StartInitialised();
    session.POST(ServerAction::SPIN_DATA, {{"slotId", "0"}, {"bet", "100"}},
                 [this](const std::optional<std::string>& text) { answers.push_back(text); });
    const std::string key = HeaderOf(transport.sent.back().request, "Idempotency-Key").value_or("");
    ASSERT_EQ(key.size(), 32u);

    double lastPause = 0;
    for (int resend = 0; resend < ServerSession::MAX_TRANSIENT_RESENDS; ++resend) {
        ASSERT_TRUE(transport.Answer(ServerAction::SPIN_DATA, 503));
        ASSERT_EQ(delayed.size(), 1u) << resend;
        // Jitter makes strict growth impossible near the limit, so a pause must only reach the
        // previous one or half of LAST_SECONDS, whichever is smaller. If the limit is 10, a pause
        // of 8 may be followed by 5 but not by 4.
        EXPECT_GE(delayed[0].seconds, std::min(lastPause, Backoff::LAST_SECONDS / 2));
        EXPECT_LE(delayed[0].seconds, Backoff::LAST_SECONDS);
        lastPause = delayed[0].seconds;
        EXPECT_TRUE(answers.empty()) << "the caller waits meanwhile";
        EXPECT_TRUE(ui.errors.empty());
        // The entry is copied before the list is cleared, since clearing destroys the stored
        // function. Clearing before the call means that whatever the resend schedules is the only
        // entry in the next round.
        const Delayed due = delayed[0];
        delayed.clear();
        due.call();
        // The same key on each resend lets the server recognise one spin, so that a repeated
        // request need not count as a second bet.
        EXPECT_EQ(HeaderOf(transport.sent.back().request, "Idempotency-Key"), key) << "the same press";
    }
    ASSERT_TRUE(transport.Answer(ServerAction::SPIN_DATA, 503));
    transport.Answer(CHECK_URL, 200);
    EXPECT_TRUE(delayed.empty());
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_TRUE(ui.errors[0].isSkip);
    EXPECT_FALSE(session.HasWaitingRequest());
}

TEST_F(Session, EveryPostCarriesAKeyOfItsOwnThatTheKeptRequestKeeps) {
    StartInitialised();
    session.POST(ServerAction::SPIN_DATA, {{"bet", "1"}}, {});
    const std::string first = HeaderOf(transport.sent.back().request, "Idempotency-Key").value_or("");
    EXPECT_EQ(first.size(), 32u);

    // Losing the answer and then the check is what makes the session keep the request. With a
    // check that succeeded it would be reported as failed and not sent again.
    transport.NoConnection(ServerAction::SPIN_DATA);  // the press's answer is lost
    transport.NoConnection(CHECK_URL);
    driver.RunFrames(1);
    transport.Answer(CHECK_URL, 200);
    driver.RunFrames(2);
    FakeTransport::Exchange* resent = transport.Pending(ServerAction::SPIN_DATA);
    ASSERT_NE(resent, nullptr);
    EXPECT_EQ(HeaderOf(resent->request, "Idempotency-Key"), first) << "the kept request is the same press";
    transport.Answer(ServerAction::SPIN_DATA, 200, "{}");

    // The action and body equal those of the first press, so the different key shows that it
    // belongs to the press and is not worked out from the content.
    session.POST(ServerAction::SPIN_DATA, {{"bet", "1"}}, {});
    EXPECT_NE(HeaderOf(transport.sent.back().request, "Idempotency-Key"), first) << "another press, another key";
    GetPlayer();
    EXPECT_EQ(HeaderOf(transport.sent.back().request, "Idempotency-Key"), std::nullopt) << "reads carry none";
}

TEST_F(Session, AnExpiredRefreshTokenStartsANewAccountAndTellsThePlayer) {
    tokens.kept = Holder(SERVER, EARLIER, EARLIER);
    session.InitServer();
    ASSERT_TRUE(transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-new")));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0].text, ServerSession::NEW_ACCOUNT);
    EXPECT_TRUE(ui.errors[0].isSkip);

    // A first start-up makes an account without a word.
    tokens.kept.reset();
    ui.errors.clear();
    session.InitServer();
    ASSERT_TRUE(transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-2")));
    EXPECT_TRUE(ui.errors.empty());
}

// The failed request for tokens is not left waiting: with the network present, asking again is up
// to the next InitServer.
TEST_F(Session, AFailureBeforeInitialisationEndsTheStartUpWaitAndIsNotKept) {
    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 500);
    transport.Answer(CHECK_URL, 200);
    EXPECT_EQ(failInits, 1);
    EXPECT_FALSE(session.HasWaitingRequest());
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0].text, UNAVAILABLE);
}

TEST_F(Session, A401RefreshesAndSendsTheRequestOnceMoreWithTheNewWorkToken) {
    StartInitialised();
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    // The caller is not told about the 401, because the request is still going to be answered
    // after the refresh.
    EXPECT_TRUE(answers.empty());

    ASSERT_NE(transport.Pending(ServerAction::REFRESH_TOKEN), nullptr);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));

    FakeTransport::Exchange* again = transport.Pending(ServerAction::PLAYER_DATA);
    ASSERT_NE(again, nullptr);
    // The expected value is built from the new token, so a resend that reused the headers of the
    // first attempt would fail here.
    EXPECT_EQ(HeaderOf(again->request, "Authorization"), "Bearer " + (Token{"work-2", LATER}).TokenToString());
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"{}"}));
    EXPECT_FALSE(session.HasWaitingRequest());
    EXPECT_EQ(transport.CountSent(ServerAction::PLAYER_DATA), 2);
}

// The waiting request has to survive two steps, the refused refresh and the request by credentials
// that follows, before it is sent with the token from the latter.
TEST_F(Session, ARefusedRefreshFallsBackToTheCredentialsAndStillResendsTheRequest) {
    StartInitialised();
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    transport.Answer(ServerAction::REFRESH_TOKEN, 401);

    ASSERT_NE(transport.Pending(ServerAction::GET_TOKEN), nullptr);
    transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-3"));
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"{}"}));
    EXPECT_TRUE(session.NewUserFirstGame());
}

// Both requests carry the same old work token and both are refused. The second 401 must join the
// refresh already sent: a second refresh or a request by credentials would replace the pair that
// the first is about to bring.
TEST_F(Session, A401WhileARefreshIsOnItsWayWaitsForItInsteadOfFetchingANewAccount) {
    StartInitialised();
    GetPlayer();
    session.GET(ServerAction::SLOT_DATA, [this](const std::optional<std::string>& text) { answers.push_back(text); });
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    transport.Answer(ServerAction::SLOT_DATA, 401);

    EXPECT_EQ(transport.CountSent(ServerAction::REFRESH_TOKEN), 1);
    EXPECT_EQ(transport.CountSent(ServerAction::GET_TOKEN), 0);
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("work-2"));
    // Only one request waits: the later one.
    EXPECT_NE(transport.Pending(ServerAction::SLOT_DATA), nullptr);
    EXPECT_EQ(transport.Pending(ServerAction::PLAYER_DATA), nullptr);
}

// The kept request's callback runs twice, with nullopt when the network is lost and with "{}"
// after the resend. A request made while offline is reported as failed at once and is not sent
// later. Callers must therefore cope with a real answer that follows a failure.
TEST_F(Session, WithoutNetworkRequestsAreDroppedUntilItReturnsAndThenTheWaitingOneIsSentOnce) {
    StartInitialised();
    GetPlayer();
    transport.NoConnection(ServerAction::PLAYER_DATA);
    transport.NoConnection(CHECK_URL);

    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0].text, ServerSession::NO_INTERNET);
    EXPECT_TRUE(ui.errors[0].isSkip) << "the player may go on meanwhile";
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_FALSE(session.IsHasConnect());

    const std::size_t sentBefore = transport.sent.size();
    session.GET(ServerAction::SLOT_DATA, [this](const std::optional<std::string>& text) { answers.push_back(text); });
    EXPECT_EQ(transport.CountSent(ServerAction::SLOT_DATA), 0);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}))
        << "a dropped request's caller is told at once";

    // The repeated check: one attempt at a time, the next after a pause.
    FakeTransport::Exchange* attempt = transport.Pending(CHECK_URL);
    ASSERT_NE(attempt, nullptr);
    EXPECT_EQ(attempt->request.timeout, std::chrono::seconds(5));
    transport.NoConnection(CHECK_URL);
    // The first pause after a reset is at most twice FIRST_SECONDS, as the Backoff test checks,
    // and the extra 0.1 leaves room for the frame in which the next check goes out.
    driver.RunFor(Backoff::FIRST_SECONDS * 2 + 0.1);
    ASSERT_NE(transport.Pending(CHECK_URL), nullptr);
    EXPECT_TRUE(ui.errorOnScreen);

    transport.Answer(CHECK_URL, 200);
    driver.RunFrames(2);
    EXPECT_TRUE(session.IsHasConnect());
    EXPECT_FALSE(ui.errorOnScreen);
    EXPECT_EQ(transport.CountSent(ServerAction::PLAYER_DATA), 2);
    EXPECT_EQ(transport.CountSent(ServerAction::SLOT_DATA), 0);
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "{}"}));

    // The watcher stopped, and a later loss of network is watched afresh.
    driver.RunFrames(3);
    EXPECT_EQ(transport.Pending(CHECK_URL), nullptr);
    // The two are the check made after the pause and the resent player request. The dropped slot
    // request added no check of its own, because one was already on its way.
    EXPECT_EQ(transport.sent.size(), sentBefore + 2);
}

TEST_F(Session, WhileTheNetworkIsGoneChecksBackOffAndAPlayersRequestChecksAtOnce) {
    constexpr double STEP = 0.05;
    StartInitialised();
    GetPlayer();
    transport.NoConnection(ServerAction::PLAYER_DATA);
    transport.NoConnection(CHECK_URL);

    std::vector<double> attempts;  // when each repeated check was made
    // Each step fails whatever check is pending and notes the time, then moves the clock by STEP.
    // The times are therefore exact only to a step, which is why the limits below allow for it.
    for (double now = 0; now < 60; now += STEP) {
        while (transport.NoConnection(CHECK_URL)) attempts.push_back(now);
        driver.RunFor(STEP);
    }
    ASSERT_GE(attempts.size(), 6u);
    // Sixty seconds in steps of 0.05 are about 1200 steps, so checks made without pauses would go
    // far beyond 20.
    EXPECT_LE(attempts.size(), 20u) << "not one check a frame";
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        const double pause = attempts[i] - attempts[i - 1];
        EXPECT_GE(pause, Backoff::FIRST_SECONDS - STEP) << i;
        EXPECT_LE(pause, Backoff::LAST_SECONDS + 2 * STEP) << i;
    }
    EXPECT_GE(attempts.back() - attempts[attempts.size() - 2], Backoff::LAST_SECONDS / 2) << "late pauses are long";

    // The player's request cuts the current pause short with a check of its own, so someone who
    // acts does not have to sit out a long late pause.
    const int checks = transport.CountSent(CHECK_URL);
    GetPlayer();
    EXPECT_EQ(transport.CountSent(CHECK_URL), checks + 1) << "the player's action checks at once";
    transport.Answer(CHECK_URL, 200);
    driver.RunFrames(2);
    EXPECT_TRUE(session.IsHasConnect());
}

TEST(Backoff, PausesGrowFromAQuarterSecondToTenWithJitter) {
    // Different seeds stand for two clients, which should not all return to the server at the same
    // moment.
    Backoff first(1), second(2);
    double previous = 0;
    bool differ = false;
    for (int i = 0; i < 12; ++i) {
        const double pause = first.Next();
        // Once a difference is found, || stops drawing from second. Until then both have drawn
        // equally often, so pauses of the same rank are compared.
        differ = differ || pause != second.Next();
        EXPECT_GE(pause, Backoff::FIRST_SECONDS);
        EXPECT_LE(pause, Backoff::LAST_SECONDS);
        EXPECT_GE(pause, std::min(previous, Backoff::LAST_SECONDS / 2)) << "the pauses grow";
        previous = pause;
    }
    EXPECT_TRUE(differ) << "two clients do not pause alike";
    // A reset must forget the growth, or the next loss of network would begin with a long pause.
    first.Reset();
    EXPECT_LE(first.Next(), 2 * Backoff::FIRST_SECONDS);
}

TEST(WebRequestData, TheLoggedAnswerEmptiesEverySocialTokenAndNothingElse) {
    struct Case {
        const char* body;
        const char* logged;
    };
    // The rows fix the edges: an escaped quote does not end the value, the name used as a value is
    // not a member, and spacing stays as it was. A null, a string without its closing quote and a
    // longer name that merely begins the same are left unchanged.
    const Case cases[] = {
        {R"({"fbToken":"a\"b","x":"fbToken"})", R"({"fbToken":"","x":"fbToken"})"},
        {R"([{"fbToken": "1"},{"fbToken":"2"}])", R"([{"fbToken": ""},{"fbToken":""}])"},
        {R"({"fbToken":null})", R"({"fbToken":null})"},
        {R"({"fbToken":"unterminated)", R"({"fbToken":"unterminated)"},
        {R"({"fbTokenX":"keep"})", R"({"fbTokenX":"keep"})"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequestData::LoggedAnswer(c.body), c.logged) << c.body;
}

TEST_F(Session, TheRequestLogLeavesOutTokenAnswersAndTokenMembers) {
    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("work-1"));
    session.POST(ServerAction::FB_AUTH, {{"userId", "42"}, {"token", "social-secret"}},
                 [](const std::optional<std::string>&) {});
    // The server still gets the real token; only the logged copy is emptied.
    EXPECT_NE(transport.sent.back().request.body.find("social-secret"), std::string::npos);
    transport.Answer(ServerAction::FB_AUTH, 200, R"({"name":"x","fbToken" : "social-secret","level":3})");

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].url, std::string(SERVER) + "/auth/tokens");
    EXPECT_EQ(log[0].response, "");
    // The body is logged on one line with each line break turned into a space. A break and two
    // spaces of indent make the three spaces before each member, and the last break makes the one
    // before the brace.
    EXPECT_EQ(log[1].postData, R"({   "userId": "42",   "token": "" })");
    EXPECT_EQ(log[1].response, R"({"name":"x","fbToken" : "","level":3})");
    for (const LogEntry& entry : log) {
        EXPECT_EQ(entry.postData.find("social-secret"), std::string::npos);
        EXPECT_EQ(entry.response.find("work-1"), std::string::npos);
    }
}

TEST_F(Session, PostBodiesAreIndentedObjectsOfStrings) {
    StartInitialised();
    session.POST(ServerAction::SPIN_DATA, {{"slotId", "3"}, {"bet", "100"}}, {});
    session.POST(ServerAction::GET_TIME_REWARD, {}, {});
    // Members keep the order in which they were given, and numbers travel as quoted strings. An
    // empty list gives "{}" with no line break inside.
    EXPECT_EQ(transport.sent[0].request.body, "{\n  \"slotId\": \"3\",\n  \"bet\": \"100\"\n}");
    EXPECT_EQ(transport.sent[1].request.body, "{}");
    // The number is added as a further path segment after the action's own path.
    session.GET(ServerAction::SLOT_DATA, 4, {});
    EXPECT_EQ(transport.sent[2].request.url, std::string(SERVER) + "/slots/4");
}

// Asking again with credentials that were refused would bring the same answer, so the refusal is
// remembered. A later 401 then causes neither a refresh nor another popup, and only InitServer
// clears it.
TEST_F(Session, RefusedCredentialsShowTheErrorOnceAndStopAskingUntilTheNextStartUp) {
    tokens.kept = Holder(SERVER, EARLIER, EARLIER);
    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 401);

    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0].text, UNAVAILABLE);
    // Unlike the popups for other failures, this one cannot be skipped.
    EXPECT_FALSE(ui.errors[0].isSkip);
    EXPECT_EQ(failInits, 1);
    EXPECT_TRUE(session.CredentialsRefused());

    // Nothing that follows asks again, however it fails.
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    driver.RunFrames(5);
    EXPECT_EQ(transport.CountSent(ServerAction::GET_TOKEN), 1);
    EXPECT_EQ(transport.CountSent(ServerAction::REFRESH_TOKEN), 0);
    EXPECT_EQ(ui.errors.size(), 1u);

    session.InitServer();
    EXPECT_EQ(transport.CountSent(ServerAction::GET_TOKEN), 2);
    EXPECT_FALSE(session.CredentialsRefused());
}

TEST_F(Session, ANewAddressDropsTheSessionAndOptionallyTheTokens) {
    StartInitialised();
    // An unchanged address returns false and leaves all as it was. Even with true as the second
    // argument the tokens stay, as the count of deletes below shows.
    EXPECT_FALSE(session.ReInitToNewServerAddress(SERVER, true));
    EXPECT_TRUE(session.IsInit());

    EXPECT_TRUE(session.ReInitToNewServerAddress("http://127.0.0.1:10/slots-app/api", false));
    EXPECT_FALSE(session.IsInit());
    EXPECT_EQ(tokens.deletes, 0);
    // The kept file now belongs to another address and is replaced.
    session.InitServer();
    EXPECT_EQ(tokens.deletes, 1);
    EXPECT_EQ(transport.sent.back().request.url, "http://127.0.0.1:10/slots-app/api/auth/tokens");
}

// At the switch one request waits for a refresh, that refresh is on its way and two more requests
// are unanswered. Their late answers must not call back, show a popup, store tokens or start
// another refresh, since all of that would now act on the new server's session.
TEST_F(Session, ASwitchEndsEveryRequestOfTheOldServer) {
    StartInitialised();
    const std::string oldToken = tokens.kept->workToken.TokenToString();
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 401);  // kept, waiting for the refresh now on its way
    GetPlayer();
    GetPlayer();

    const std::string newServer = "http://127.0.0.1:10/slots-app/api";
    ASSERT_TRUE(session.ReInitToNewServerAddress(newServer, false));
    transport.Answer(ServerAction::REFRESH_TOKEN, 200, TokenAnswer("late-refresh"));
    transport.Answer(ServerAction::PLAYER_DATA, 500);
    transport.Answer(ServerAction::PLAYER_DATA, 401);
    driver.RunFrames(5);

    EXPECT_TRUE(answers.empty());
    // The streamed text is evaluated only when the expectation fails, so front() is reached only
    // if there is an error to show.
    EXPECT_TRUE(ui.errors.empty()) << ui.errors.front().text;
    EXPECT_EQ(transport.CountSent(ServerAction::REFRESH_TOKEN), 1);
    EXPECT_EQ(transport.CountSent(ServerAction::PLAYER_DATA), 3) << "the kept request is not sent on";
    EXPECT_NE(tokens.kept->workToken.id, "late-refresh");

    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 200, TokenAnswer("new-work"));
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    ASSERT_EQ(answers.size(), 1u);
    for (const FakeTransport::Exchange& exchange : transport.sent) {
        // Requests to the old server rightly carried the old token; the rule is that it must not
        // be sent to the new one.
        if (!exchange.request.url.starts_with(newServer)) continue;
        EXPECT_NE(HeaderOf(exchange.request, "Authorization").value_or(""), "Bearer " + oldToken)
            << exchange.request.url;
    }
    EXPECT_EQ(transport.CountSent(ServerAction::PLAYER_DATA), 4);
}

// The transport still holds the exchange when the session is destroyed, so the answer reaches a
// callback whose owner is gone. This session also gets an empty log callback and no delay service.
TEST_F(Session, AnswersArrivingAfterTheSessionIsGoneAreIgnored) {
    auto shortLived = std::make_unique<ServerSession>(
        ServerSession::Services{transport, tokens, connection, {}, [] { return NOW; }}, SERVER, CREDENTIALS);
    bool called = false;
    shortLived->GET(ServerAction::PLAYER_DATA, [&called](const std::optional<std::string>&) { called = true; });
    shortLived.reset();
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// When scenes change, the new UI may bind before the old one unbinds. Unbinding must therefore
// take effect only for the UI that is bound now, or the newer scene would show no errors.
TEST_F(Session, AnOldScenesUIUnbindingLeavesTheNewOneBound) {
    RecordingUI newer;
    session.BindUI(&newer);
    session.UnbindUI(&ui);
    session.InitServer();
    transport.Answer(ServerAction::GET_TOKEN, 500);
    transport.Answer(CHECK_URL, 200);
    EXPECT_EQ(newer.errors.size(), 1u);
    EXPECT_TRUE(ui.errors.empty());

    // With no UI bound the failure is shown nowhere. The local UI must not be used again, since it
    // is destroyed before the session.
    session.UnbindUI(&newer);
    GetPlayer();
    transport.Answer(ServerAction::PLAYER_DATA, 500);
    transport.Answer(CHECK_URL, 200);
    EXPECT_EQ(newer.errors.size(), 1u);
}

// The callback of the refused name waits for the network check, and the player answer that arrives
// first is a success, which resets the last status and error text. The session has to restore the
// values of the failed request before calling back, and the callback reads them at that moment.
TEST_F(Session, AFailedRequestsCallbackIsToldItsOwnReasonThoughAnotherAnswerCameMeanwhile) {
    StartInitialised();
    std::vector<std::pair<long, std::string>> seen;
    session.POST(ServerAction::CHANGE_NAME, {{"name", " x"}}, [&](const std::optional<std::string>&) {
        seen.emplace_back(session.LastResponse(), session.LastErrorText());
    });
    GetPlayer();
    transport.Answer(ServerAction::CHANGE_NAME, 400, R"({"error": "the name starts or ends with a space"})");
    transport.Answer(ServerAction::PLAYER_DATA, 200, "{}");
    transport.Answer(CHECK_URL, 200);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<long, std::string>{400, "the name starts or ends with a space"}));
}

TEST_F(Session, AFailedAnswerKeepsTheServersReasonUntilTheNextSuccess) {
    StartInitialised();
    struct Case {
        int status;
        std::string body;
        std::string reason;
    };
    // In UTF-8 the accented letter takes two bytes, and the first of them falls on the last byte
    // the limit allows. Cutting there would split the letter, so the expected text stops one byte
    // short, after the last x.
    const std::string longReason = std::string(ServerSession::MAX_ERROR_TEXT - 1, 'x') + "\u00e9tage";
    // The order of the rows matters. "not json" follows a readable reason and must give an empty
    // text, not the old one, and the final 200 follows the long reason to show that a success
    // clears it.
    for (const Case& answer :
         {Case{400, R"({"error": "the name is empty"})", "the name is empty"}, Case{400, "not json", ""},
          Case{400, R"({"error": 7})", ""}, Case{500, R"({"error": "internal error"})", "internal error"},
          Case{400, R"({"error": ")" + longReason + "\"}", std::string(ServerSession::MAX_ERROR_TEXT - 1, 'x')},
          Case{200, "{}", ""}}) {
        GetPlayer();
        transport.Answer(ServerAction::PLAYER_DATA, answer.status, answer.body);
        transport.Answer(CHECK_URL, 200);
        EXPECT_EQ(session.LastErrorText(), answer.reason) << answer.body;
    }
}

}  // namespace
