/*
 * Drives short sessions through SessionRecorder, loads the file back as a RecordedSession and
 * checks that SessionReplayer and ReplayTransport act on it as the recorded run did. The recording
 * tests share one temporary data folder per test, and most of them let the recorder go out of
 * scope before they read its file. The later tests build a RecordedSession by hand, so that a
 * replay can be put out of step on purpose. Whether session.end is set matters throughout: with it
 * the record is complete and anything extra is a difference, without it the record was cut short
 * and extras are tolerated.
 */
#include "game/app/replay/SessionRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/record/RecordReader.h"
#include "engine/record/RecordWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"
#include "game/app/replay/RecordSecrets.h"
#include "game/app/replay/RecordedSession.h"
#include "game/app/replay/ReplayDataFolder.h"
#include "game/app/replay/ReplayTransport.h"
#include "game/app/replay/SessionRecordings.h"
#include "game/app/replay/SessionReplayer.h"
#include "game/foundation/Logger.h"
#include "game/net/Base64.h"
#include "game/net/ServerInfo.h"
#include "game/net/TokenFile.h"
#include "game/net/TokenHolder.h"
#include "game/net/UtcTime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/game/net/SessionFakes.h"

namespace {

using testsupport::ReadAll;

// Distinct, searchable strings: one test sends them through the recorder and then looks for them
// in everything the record holds.
constexpr const char* SECRET_WORK = "work-secret-1234";
constexpr const char* SECRET_REFRESH = "refresh-secret-5678";
constexpr const char* TOKENS_URL = "http://127.0.0.1:9/slots-app/api/auth/tokens";
constexpr const char* PLAYER_URL = "http://127.0.0.1:9/slots-app/api/player";

// The answer is Base64 over a JSON pair, the form TokenHolder::StringToTokenHolder takes. Blanking
// it therefore means decoding, replacing the ids and encoding again, not a plain text replacement.
std::string TokenAnswer() {
    const nlohmann::json pair{{"workToken", {{"id", SECRET_WORK}, {"valid", sessiontest::LATER}}},
                              {"refreshToken", {{"id", SECRET_REFRESH}, {"valid", sessiontest::LATER}}}};
    return Base64::Encode(pair.dump());
}

// The body is one zero byte. It is built with a count because a "\0" literal would convert to an
// empty string.
engine::HttpRequest TokenRequest() { return {engine::HttpMethod::Post, TOKENS_URL, {}, std::string(1, '\0'), {}}; }
engine::HttpRequest PlayerRequest() { return {engine::HttpMethod::Get, PLAYER_URL, {}, {}, {}}; }

// Builds equal values on each call, so a test can compare what it loaded with a fresh Header().
// The tokens entry carries dates and no token id.
SessionHeader Header() {
    SessionHeader header;
    header.version = "9.9.9";
    header.arguments = {"--fast", "--seed=7"};
    header.settings = R"({"serverUrl":"embedded"})";
    header.preferences = R"({"terms":1})";
    header.tokens = SessionHeader::Tokens{"embedded", sessiontest::AT_NOW, sessiontest::LATER};
    return header;
}

// Points the global data folder at a fresh temporary one. Members are initialised before the
// constructor body runs, so temp already exists when its path is taken.
class SessionRecordTest : public testing::Test {
protected:
    SessionRecordTest() { engine::DataFolder::Use(temp.Path()); }

    // EXPECT is used because gtest's ASSERT macros need a function that returns void. On failure
    // the caller gets null and the message shows the recorder's own error.
    std::unique_ptr<SessionRecorder> Recorder() {
        std::string error;
        auto recorder = SessionRecorder::Create(File(), Header(), &error);
        EXPECT_TRUE(recorder) << error;
        return recorder;
    }
    // A record that fails to load is reported here and comes back as an empty session, so the
    // caller's checks fail in turn without reading an empty optional.
    RecordedSession Load() {
        std::string error;
        std::optional<RecordedSession> session = RecordedSession::Load(File(), &error);
        EXPECT_TRUE(session) << error;
        return session.value_or(RecordedSession{});
    }
    // Joins the lines as RecordReader gives them, so a search covers the text and not the file's
    // raw bytes. An unreadable file gives an empty string, in which no secret would be found; the
    // caller loads the record first, which reports that case.
    std::string Text() {
        std::string error;
        std::string text;
        for (const std::string& line :
             engine::RecordReader::ReadLines(File(), &error).value_or(std::vector<std::string>{})) {
            text += line;
        }
        return text;
    }
    std::filesystem::path File() const { return temp / "session.jsonl.gz"; }

    testsupport::TempFolder temp;
};

// Everything the doors let through, written and read back as a replay sees it.
TEST_F(SessionRecordTest, EveryDoorsTrafficReadsBackAsItPassed) {
    // Covers a fractional coordinate, a hover, a move, text outside ASCII and a key, so each shape
    // of input has to survive the trip. 1220.5 is exact in a float, which allows plain equality
    // below.
    const std::vector<engine::InputEvent> events{
        engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerDown, {540, 1220.5f}),
        engine::InputEvent::Hover({3, 4}), engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerMove, {5, 6}),
        engine::InputEvent::TextEntered("Zoë"), engine::InputEvent::KeyPressed(engine::Key::Backspace)};
    StateHash checked;
    checked.parts = {1, 2, 3, 4, 5};
    // Differs from the checkpoint's hash in one part only, so mixing up the checkpoint and the
    // closing hash would show.
    StateHash last = checked;
    last.parts[StateHash::REELS] = 33;
    {
        // The recorder lives in this block alone; it is destroyed before Load opens the same file.
        auto recorder = Recorder();
        recorder->Frame(1.0 / 60, 1.0 / 60);
        // In doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3. The exact comparison below thus
        // fails if the record rounds its numbers to fewer digits than a double needs.
        recorder->Frame(0.1 + 0.2, 0.1 + 0.2 + 1.0 / 60);
        // Pass gets a copy, which leaves events untouched as the yardstick for what is read back.
        std::vector<engine::InputEvent> passed = events;
        recorder->Pass(passed);
        EXPECT_EQ(passed.size(), events.size()) << "recording lets the events through";

        auto fake = std::make_unique<sessiontest::FakeTransport>();
        // The reference is taken before the pointer moves into Wrap. Moving a unique_ptr leaves
        // the object at its address, so the test can still answer requests through it.
        sessiontest::FakeTransport& network = *fake;
        std::unique_ptr<IHttpTransport> transport = recorder->Wrap(std::move(fake));
        std::vector<long> answered;
        // The player request goes out first and is answered last. Requests are therefore numbered
        // 0 and 1 while the answers arrive as 1, 0, which tells arrival order from sending order.
        transport->Send(PlayerRequest(), [&](const engine::HttpResponse& r) { answered.push_back(r.status); });
        transport->Send(TokenRequest(), [&](const engine::HttpResponse& r) { answered.push_back(r.status); });
        network.Answer("/auth/tokens", 200, TokenAnswer());
        // A failed answer can hold secrets too: one sits in the body and one in a cookie header.
        network.Answer("/player", 500, "{\"fbToken\":\"fb-secret\"}", "",
                       {{"x-response-time", sessiontest::AT_NOW}, {"Set-Cookie", "c=1"}});
        EXPECT_EQ(answered, (std::vector<long>{200, 500})) << "the session still gets its answers";

        recorder->Address("http://127.0.0.1:9/slots-app/api", "http://127.0.0.1:9/isalive");
        recorder->Action({{"kind", "advert"}, {"name", "rewarded"}, {"text", ""}});
        recorder->Answered("store", "ProcessPurchase buy_gems_01");
        recorder->Checkpoint(checked);
        recorder->Finish(last);
    }

    const RecordedSession session = Load();
    EXPECT_EQ(session.header.arguments, Header().arguments);
    EXPECT_EQ(session.header.preferences, Header().preferences);
    ASSERT_TRUE(session.header.tokens);
    EXPECT_EQ(session.header.tokens->refreshValid, sessiontest::LATER);
    ASSERT_EQ(session.frames.size(), 2u);
    EXPECT_EQ(session.frames[1].seconds, 0.1 + 0.2);
    EXPECT_EQ(session.frames[1].now, 0.1 + 0.2 + 1.0 / 60);
    // Everything of this test happened on the frame the engine's clock was at.
    ASSERT_EQ(session.inputs.size(), 1u);
    // The map's key is the frame number and its value the events of that frame, in the order they
    // were passed.
    EXPECT_EQ(session.inputs.begin()->first, engine::Time::FrameCount());
    const std::vector<engine::InputEvent>& readBack = session.inputs.begin()->second;
    ASSERT_EQ(readBack.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const engine::InputEvent& read = readBack[i];
        EXPECT_EQ(read.kind, events[i].kind) << i;
        EXPECT_EQ(read.position.x, events[i].position.x) << i;
        EXPECT_EQ(read.position.y, events[i].position.y) << i;
        EXPECT_EQ(read.hovers, events[i].hovers) << i;
        EXPECT_EQ(read.text, events[i].text) << i;
        // The key is compared for key events alone; the other kinds carry no key that the test
        // relies on.
        if (read.kind == engine::InputEvent::Kind::Key) {
            EXPECT_EQ(read.key, events[i].key) << i;
        }
    }
    ASSERT_EQ(session.requests.size(), 2u);
    EXPECT_EQ(session.requests[0].method, "GET");
    EXPECT_EQ(session.requests[1].url, TOKENS_URL);
    ASSERT_EQ(session.answers.size(), 2u);
    EXPECT_EQ(session.answers[0].request, 1u) << "answers are kept in the order they arrived";
    // Parsing the recorded body shows that blanking kept its form: the ids are replaced, while the
    // expiry dates stay as the server sent them.
    const std::optional<TokenHolder> tokens = TokenHolder::StringToTokenHolder(session.answers[0].response.body);
    ASSERT_TRUE(tokens) << "a blanked token answer still reads as a token pair";
    EXPECT_EQ(tokens->workToken.id, RecordSecrets::BLANK);
    EXPECT_EQ(tokens->refreshToken.valid, sessiontest::LATER);
    EXPECT_EQ(session.answers[1].response.status, 500);
    // The secret's value is emptied but its member stays, so code that looks for the member still
    // finds it.
    EXPECT_EQ(session.answers[1].response.body, "{\"fbToken\":\"\"}");
    // The whole header list is compared: the response time is kept, and Set-Cookie must be gone
    // rather than blanked.
    EXPECT_EQ(session.answers[1].response.headers, (engine::HttpHeaders{{"x-response-time", sessiontest::AT_NOW}}));
    ASSERT_EQ(session.addresses.size(), 1u);
    EXPECT_EQ(session.addresses[0].connectivityCheckUrl, "http://127.0.0.1:9/isalive");
    ASSERT_EQ(session.actions.size(), 1u);
    EXPECT_EQ(session.actions[0].command.value("name", ""), "rewarded");
    ASSERT_EQ(session.platform.size(), 1u);
    EXPECT_EQ(session.platform[0].door, "store");
    EXPECT_EQ(session.platform[0].answer, "ProcessPurchase buy_gems_01");
    ASSERT_EQ(session.checks.size(), 1u);
    EXPECT_EQ(session.checks[0].hash, checked);
    ASSERT_TRUE(session.end);
    EXPECT_EQ(session.end->hash, last);

    // Looks through the entire record, so a secret that leaked into some other line would be found
    // as well.
    const std::string text = Text();
    for (const char* secret : {SECRET_WORK, SECRET_REFRESH, "fb-secret", "c=1"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

TEST_F(SessionRecordTest, AReplayReadsTheWallClockAsTheRecordedRunReadIt) {
    std::vector<std::int64_t> read;
    {
        auto recorder = Recorder();
        // Has to come before the first Now(): reads are numbered from 0, and the first entry is
        // expected to belong to read 0.
        recorder->RecordWallClock();
        for (int i = 0; i < 3; ++i) read.push_back(UtcTime::Now());
    }
    const RecordedSession session = Load();
    ASSERT_FALSE(session.wallClock.empty());
    EXPECT_EQ(session.wallClock.front().read, 0u);
    // The count depends on the real clock, so only an upper limit holds. Three reads within one
    // second keep a single entry; if the second turns before the last read, the entries are for
    // reads 0 and 2.
    EXPECT_LE(session.wallClock.size(), read.size()) << "only the reads that saw a new second are kept";

    SessionReplayer replayer(session);
    replayer.ReplayWallClock();
    // Each read must give its recorded value, including those without an entry of their own, which
    // repeat the last kept second.
    for (const std::int64_t seconds : read) EXPECT_EQ(UtcTime::Now(), seconds);
}

TEST_F(SessionRecordTest, AnErrorLoggedWhileRecordingNamesTheRecordAndTheFrame) {
    {
        // Not used by name: its being alive is what puts the record's path and frame in front of a
        // logged error.
        auto recorder = Recorder();
        Logger::WriteErrorData("boom");
    }
    Logger::WriteErrorData("after");
    const std::string log = ReadAll(Logger::PATH_ERROR_LOG());
    const std::string frame = std::to_string(engine::Time::FrameCount());
    EXPECT_NE(log.find("Session record: " + File().string() + ", frame " + frame + "\nboom"), std::string::npos) << log;
    // The search starts at "boom", past the first prefix, so it would find only one written for
    // the later "after" error.
    EXPECT_EQ(log.find("Session record", log.find("boom")), std::string::npos) << "only while a record is written";
}

// What comes from outside (a proxy's error page, a damaged preferences file)
// need not be UTF-8; the run records it and goes on.
TEST_F(SessionRecordTest, TextThatIsNotUtf8IsRecordedWithoutStoppingTheRun) {
    SessionHeader header = Header();
    // A lone 0xEB byte is ë in Latin-1 but an unfinished sequence in UTF-8. By default nlohmann's
    // dump throws on such text, so a header written without care for it would stop the run here.
    header.preferences = "{\"name\":\"Zo\xeb\"}";
    {
        std::string error;
        auto recorder = SessionRecorder::Create(File(), header, &error);
        ASSERT_TRUE(recorder) << error;
        auto fake = std::make_unique<sessiontest::FakeTransport>();
        sessiontest::FakeTransport& network = *fake;
        std::unique_ptr<IHttpTransport> transport = recorder->Wrap(std::move(fake));
        std::vector<long> answered;
        transport->Send(PlayerRequest(), [&](const engine::HttpResponse& r) { answered.push_back(r.status); });
        // The e after 0xE9 is written as \x65 because a hex escape takes in every hex digit that
        // follows; a plain e would become part of the first escape.
        network.Answer("/player", 502, "<h1>Passerelle erron\xe9\x65</h1>");
        EXPECT_EQ(answered, (std::vector<long>{502}));
        // Finish writes after the bad answer, so a loaded end shows that the record went on past
        // it.
        recorder->Finish(StateHash{});
    }
    const RecordedSession session = Load();
    ASSERT_EQ(session.answers.size(), 1u);
    EXPECT_EQ(session.answers[0].response.status, 502);
    EXPECT_TRUE(session.end) << "the lines after the answer are kept";
}

// A full disk ends the record, not the run; it is said once, with the file.
TEST_F(SessionRecordTest, ARecordTheDiskNoLongerTakesIsLoggedOnceAndThePlayGoesOn) {
    // Linux's /dev/full opens like a file but refuses writes for lack of space. Create can
    // therefore succeed and the failure comes later, as on a disk that fills up. The test is
    // skipped where the device does not exist.
    const std::filesystem::path full = "/dev/full";
    if (!std::filesystem::exists(full)) GTEST_SKIP() << "no " << full;
    testsupport::LogCapture log;
    std::string error;
    auto recorder = SessionRecorder::Create(full, Header(), &error);
    ASSERT_TRUE(recorder) << error;
    // Three frames and the Finish below give the recorder several occasions to fail, yet exactly
    // one message may come of them.
    for (int frame = 0; frame < 3; ++frame) {
        recorder->Frame(1.0 / 60, frame / 60.0);
        recorder->EndFrame();
    }
    recorder->Finish(StateHash{});
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("/dev/full"), std::string::npos) << log.messages[0];
}

// A replay into a folder that holds a device's account would replace its
// tokens, and with them the account; a replay's own folder it may reuse.
TEST_F(SessionRecordTest, AReplaySeedsItsDataFolderButNeverOverAnAccount) {
    struct Case {
        const char* held;  // the work token's id in the folder before, empty for none
        bool seeded;
    };
    // The three cases are a folder without tokens, one left by an earlier replay with blank ids,
    // and one with a real token. Only the last must be refused.
    for (const Case& c : {Case{"", true}, Case{RecordSecrets::BLANK, true}, Case{SECRET_WORK, false}}) {
        TokenFile tokens(ServerInfo::PATH_TO_TOKEN());
        // The cases share one token file, so each starts by removing what the case before it left.
        tokens.Delete();
        if (*c.held) {
            TokenHolder holder;
            holder.workToken = {c.held, sessiontest::LATER};
            // A blank work token goes with a blank refresh token, a real one with a real one. The
            // string_view compares the characters; == on two char pointers would compare
            // addresses.
            holder.refreshToken = {std::string_view(c.held) == RecordSecrets::BLANK ? RecordSecrets::BLANK
                                                                                    : SECRET_REFRESH,
                                   sessiontest::LATER};
            tokens.Save(holder);
        }
        std::string error;
        EXPECT_EQ(ReplayDataFolder::Seed(Header(), &error), c.seeded) << c.held << ": " << error;
        // Tokens are there in every case: seeding writes blank ids with the header's dates, and a
        // refusal leaves the saved pair in place. That is why the refresh date is LATER either
        // way.
        const std::optional<TokenHolder> after = tokens.Load();
        ASSERT_TRUE(after) << c.held;
        EXPECT_EQ(after->workToken.id, c.seeded ? RecordSecrets::BLANK : SECRET_WORK) << c.held;
        EXPECT_EQ(after->refreshToken.valid, sessiontest::LATER) << c.held;
        if (!c.seeded) {
            EXPECT_NE(error.find("holds an account"), std::string::npos) << error;
        } else {
            EXPECT_EQ(ReadAll(engine::DataFolder::File("preferences.json")), *Header().preferences);
        }
    }
}

// what becomes the test's name, so it may hold only letters, digits and underscores. reason is a
// part of the expected message, not the whole.
struct BadRecord {
    const char* what;
    std::vector<std::string> lines;
    const char* reason;
};

class ARecordThatCannotBeReplayed : public testing::TestWithParam<BadRecord> {};

// Parse takes the lines directly, so these cases need no file.
TEST_P(ARecordThatCannotBeReplayed, IsRefusedWithTheLineAndTheReason) {
    std::string error;
    EXPECT_FALSE(RecordedSession::Parse(GetParam().lines, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

const std::string HEADER = Header().ToJson().dump();
// Deep enough that walking it level by level runs out of stack.
const std::string DEEP_ACTION =
    R"({"k":"act","f":1,"cmd":)" + std::string(1000000, '[') + std::string(1000000, ']') + "}";

INSTANTIATE_TEST_SUITE_P(
    RecordedSession, ARecordThatCannotBeReplayed,
    testing::Values(BadRecord{"empty", {}, "it is empty"},
                    BadRecord{"notJson", {"{\"k\":"}, "line 1: not a JSON object"},
                    BadRecord{"noHeader", {R"({"d":0.1,"t":0.1})"}, "line 1: it does not start with a session line"},
                    BadRecord{"otherFormat", {R"({"k":"session","format":99})"}, "layout 99 is not this build's"},
                    BadRecord{"unknownKind", {HEADER, R"({"k":"mystery","f":1})"}, "line 2: a line of unknown kind"},
                    BadRecord{"wrongType", {HEADER, R"({"d":"slow","t":1})"}, "line 2: "},
                    BadRecord{"partialHash", {HEADER, R"({"k":"hash","f":60,"scene":"00"})"}, "without all its parts"},
                    BadRecord{"requestsOutOfOrder",
                              {HEADER, R"({"k":"req","f":1,"n":3,"m":"GET","url":"u"})"},
                              "line 2: a request out of order"},
                    BadRecord{"unknownInput", {HEADER, R"({"k":"in","f":1,"e":"wink"})"}, "unknown kind"},
                    // Numbers no conversion may take: each is refused before it is converted.
                    BadRecord{"statusPastRange",
                              {HEADER, R"({"k":"ans","f":1,"n":0,"status":2.00167e+19})"},
                              "line 2: \"status\" is not a whole number"},
                    BadRecord{"coordinatePastFloat",
                              {HEADER, R"({"k":"in","f":1,"e":"down","x":1e300,"y":0})"},
                              "\"x\" is not a coordinate"},
                    BadRecord{"negativeFrame", {HEADER, R"({"k":"addr","f":-1,"url":"u"})"}, "\"f\" is not a count"},
                    BadRecord{"clockNotFinite", {HEADER, R"({"d":1e400,"t":0})"}, "line 2: "},
                    BadRecord{"nestedTooDeep", {HEADER, DEEP_ACTION}, "line 2: nested deeper than"},
                    BadRecord{"keyOutOfRange", {HEADER, R"({"k":"in","f":1,"e":"key","key":99})"}, "unknown kind"}),
    [](const testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.what); });

TEST(RecordSecrets, TheSettingsKeepEverythingButTheirSecrets) {
    const nlohmann::json blanked = nlohmann::json::parse(RecordSecrets::SettingsText(
        R"({"clientCredentials":"Basic abc","storeReceiptSecret":"s1","socialTokenSecret":"s2","languageId":"de"})"));
    EXPECT_EQ(blanked["clientCredentials"], RecordSecrets::BLANK);
    EXPECT_EQ(blanked["storeReceiptSecret"], RecordSecrets::BLANK);
    EXPECT_EQ(blanked["socialTokenSecret"], RecordSecrets::BLANK);
    EXPECT_EQ(blanked["languageId"], "de");
    // Text that does not parse cannot be blanked member by member, so none of it is kept and an
    // empty object takes its place.
    EXPECT_EQ(RecordSecrets::SettingsText("not json"), "{}");
}

TEST(RecordSecrets, ATokenRequestsFailureIsKeptAsItCameAndABadPairIsNotKeptAtAll) {
    // A refusal holds no token pair, so its body stays and a replay sees the same failure.
    engine::HttpResponse refused;
    refused.status = 401;
    refused.body = "Unauthorized";
    EXPECT_EQ(RecordSecrets::AnswerBody(TokenRequest(), refused), "Unauthorized");
    // A success that does not decode as a pair may still contain a token, as this one does, so the
    // whole body is dropped.
    engine::HttpResponse garbled;
    garbled.status = 200;
    garbled.body = SECRET_WORK;
    EXPECT_EQ(RecordSecrets::AnswerBody(TokenRequest(), garbled), "");
}

// A record of two requests, both answered on frame 3 in reverse order, with no end set.
class ReplayTransportTest : public testing::Test {
protected:
    ReplayTransportTest() {
        session.requests = {{1, "GET", PLAYER_URL}, {1, "POST", TOKENS_URL}};
        engine::HttpResponse player;
        player.status = 200;
        player.body = "{}";
        engine::HttpResponse tokens;
        tokens.status = 503;
        // Each answer gives its frame, the index of its request and the response. Both are due on
        // frame 3, and request 1's comes first.
        session.answers = {{3, 1, tokens}, {3, 0, player}};
    }
    // Sends in the recorded order. Each callback notes its status, so delivered shows the order in
    // which answers arrive.
    void SendBoth() {
        transport.Send(PlayerRequest(), [this](const engine::HttpResponse& r) { delivered.push_back(r.status); });
        transport.Send(TokenRequest(), [this](const engine::HttpResponse& r) { delivered.push_back(r.status); });
    }

    RecordedSession session;
    std::vector<std::string> differences;
    std::vector<long> delivered;
    // Initialised while session is still empty, since the constructor body fills it afterwards.
    // The tests therefore count on the transport seeing session as it is when used. It must also
    // stay declared below session.
    ReplayTransport transport{session, [this](const std::string& what) { differences.push_back(what); }};
};

TEST_F(ReplayTransportTest, AnswersArriveOnTheirRecordedFrameInTheirRecordedOrder) {
    SendBoth();
    transport.Deliver(2);
    EXPECT_TRUE(delivered.empty());
    transport.Deliver(3);
    // The token answer, 503, comes first although its request was sent second.
    EXPECT_EQ(delivered, (std::vector<long>{503, 200}));
    EXPECT_TRUE(differences.empty());
}

TEST_F(ReplayTransportTest, ARequestOtherThanTheRecordedOneIsTheDifference) {
    // The record has the GET first, so sending the POST first differs at request 0.
    transport.Send(TokenRequest(), [](const engine::HttpResponse&) {});
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0],
              std::string("the requests differ (recorded GET ") + PLAYER_URL + ", replayed POST " + TOKENS_URL + ")");
}

TEST_F(ReplayTransportTest, ARequestBeyondTheRecordOrAnAnswerBeforeItsRequestIsTheDifference) {
    // Nothing has been sent, so the first answer due, the one to request 1, has no request to go
    // to. The other answer is early as well, but a single difference is reported.
    transport.Deliver(3);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_NE(differences[0].find("the answer to request 1 came before the replay sent it"), std::string::npos);

    // Marks the record as complete. Without an end, the third request below would count as sent
    // after a cut and make no difference.
    session.end = RecordedSession::Check{};
    // A second transport starts again at request 0. It reports into the same list, so its
    // difference is at index 1.
    ReplayTransport longer(session, [this](const std::string& what) { differences.push_back(what); });
    longer.Send(PlayerRequest(), [](const engine::HttpResponse&) {});
    longer.Send(TokenRequest(), [](const engine::HttpResponse&) {});
    longer.Send(PlayerRequest(), [](const engine::HttpResponse&) {});
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_NE(differences[1].find("recorded none, replayed GET"), std::string::npos) << differences[1];
}

TEST_F(ReplayTransportTest, ARecordCutShortByACrashLeavesTheRequestsAfterItsCutUnanswered) {
    SendBoth();
    transport.Send(PlayerRequest(), [this](const engine::HttpResponse& r) { delivered.push_back(r.status); });
    // Frame 3 itself was skipped, yet answers due by frame 100 are all delivered, still in their
    // order. The third request gets neither an answer nor a difference.
    transport.Deliver(100);
    EXPECT_EQ(delivered, (std::vector<long>{503, 200}));
    EXPECT_TRUE(differences.empty());
}

TEST(SessionReplayer, TheStandInsMustAnswerAsRecordedInOrderUnlessTheRecordWasCutBeforeThem) {
    RecordedSession session;
    // Nothing in this test advances a frame, so the answers are matched by their order, door and
    // text, not by frames 10 and 63.
    session.platform = {{10, "store", "OnInitialized"}, {63, "adverts", "OnAdLoaded interstitial"}};
    session.end = RecordedSession::Check{};
    {
        SessionReplayer replayer(session);
        replayer.Answered("store", "OnInitialized");
        replayer.Answered("adverts", "OnAdLoaded interstitial");
        EXPECT_FALSE(replayer.Difference());
        // The record is complete and both its answers are used up, so a third one is a difference.
        replayer.Answered("adverts", "OnAdClosed interstitial");
        ASSERT_TRUE(replayer.Difference());
        EXPECT_NE(replayer.Difference()->find("the platform differs (recorded none, replayed adverts: OnAdClosed"),
                  std::string::npos)
            << *replayer.Difference();
    }
    {
        // Starts with the second recorded answer, so the first comparison already fails.
        SessionReplayer replayer(session);
        replayer.Answered("adverts", "OnAdLoaded interstitial");
        ASSERT_TRUE(replayer.Difference());
        EXPECT_NE(
            replayer.Difference()->find(
                "the platform differs (recorded store: OnInitialized, replayed adverts: OnAdLoaded interstitial)"),
            std::string::npos)
            << *replayer.Difference();
    }
    session.end.reset();
    SessionReplayer cut(session);
    // The second answer has the recorded text but comes from "store" instead of "adverts". A cut
    // excuses only what lies past the record's last answer, not a mismatch within it.
    for (int i = 0; i < 3; ++i) cut.Answered("store", i == 0 ? "OnInitialized" : "OnAdLoaded interstitial");
    EXPECT_TRUE(cut.Difference()) << "the second answer differs";
    SessionReplayer longer(session);
    longer.Answered("store", "OnInitialized");
    longer.Answered("adverts", "OnAdLoaded interstitial");
    longer.Answered("store", "ProcessPurchase buy_gems_01");
    EXPECT_FALSE(longer.Difference()) << "past a cut, the stand-ins go on unheard";
}

TEST(SessionRecordings, KeepTheNewestFiveWithTheNewOneAndLeaveOtherFilesAlone) {
    testsupport::TempFolder data;
    engine::DataFolder::Create(data / SessionRecordings::FOLDER);
    // Listed oldest first, and the date in the name makes alphabetical order the order of age. The
    // indexes into older below rely on this.
    const std::vector<std::string> older{"session-20260101-000000-00.jsonl.gz", "session-20260102-000000-00.jsonl.gz",
                                         "session-20260103-000000-00.jsonl.gz", "session-20260104-000000-00.jsonl.gz",
                                         "session-20260105-000000-00.jsonl.gz", "session-20260106-000000-00.jsonl.gz"};
    // Each temporary stream closes at the end of its statement, so the files exist before NextFile
    // looks.
    for (const std::string& name : older) std::ofstream(data.Path() / SessionRecordings::FOLDER / name) << "x";
    std::ofstream(data.Path() / SessionRecordings::FOLDER / "notes.txt") << "mine";

    std::string error;
    // 2027-01-05T01:00:00Z
    const auto next = SessionRecordings::NextFile(data.Path(), 1799110800, &error);
    // Room is made before the new file exists: of six older recordings the two oldest go, and four
    // plus the new one make five.
    ASSERT_TRUE(next) << error;
    EXPECT_EQ(next->filename(), "session-20270105-010000-00.jsonl.gz");
    // The test creates the file itself, so that the next call for the same second finds the name
    // taken and moves on to -01.
    std::ofstream(*next) << "new";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() / SessionRecordings::FOLDER)) {
        left.push_back(entry.path().filename().string());
    }
    // directory_iterator gives its entries in no set order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"notes.txt", older[2], older[3], older[4], older[5],
                                        "session-20270105-010000-00.jsonl.gz"}));
    // A second session in the same second gets a name of its own, and again only four older ones stay beside it.
    const auto second = SessionRecordings::NextFile(data.Path(), 1799110800, &error);
    // The -00 file now counts as an older one, so older[2] has to go to leave four again.
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->filename(), "session-20270105-010000-01.jsonl.gz");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / SessionRecordings::FOLDER / older[2]));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / SessionRecordings::FOLDER / older[3]));
}

}  // namespace
