/*
 * Checks the parser that turns the text of a bot script into a list of commands, one for each line
 * that is neither blank nor a comment. Parse returns the list, or nothing together with an error
 * that holds a line number and a reason, and one bad line fails the whole script. Which fields of
 * a command carry its arguments depends on its kind. Times that are left out get a default.
 */
#include "game/app/BotScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = BotCommand::Kind;

TEST(BotScript, ReadsEveryCommandWithItsLineSkippingCommentsAndBlankLines) {
    // Eleven lines, of which one comment and one blank give no command, leaving nine. The text
    // also mixes in a carriage return, leading blanks and a last line without a newline, none of
    // which may change the result.
    const char* text = "# terms first\n"
                       "wait-object Accept 5\n"
                       "\n"
                       "click Accept\r\n"
                       "   wait 1.5\n"
                       "wait-scene AFRICA\n"
                       "wait-idle 12\n"
                       "wait-idle\n"
                       "expect-text Percent ^1?[0-9]{1,2}% $\n"
                       "screenshot shots/terms.png\n"
                       "log  reached   the lobby";
    BotScript::Error error;
    const auto commands = BotScript::Parse(text, &error);
    // Stops the test on failure, because the checks below read through the result.
    ASSERT_TRUE(commands) << error.reason;
    ASSERT_EQ(commands->size(), 9u);
    const auto& c = *commands;
    EXPECT_EQ(c[0].kind, Kind::WaitObject);
    EXPECT_EQ(c[0].name, "Accept");
    EXPECT_EQ(c[0].seconds, 5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Click);
    // This line ended in a carriage return and newline; the carriage return must not stick to the
    // name.
    EXPECT_EQ(c[1].name, "Accept");
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].kind, Kind::Wait);
    EXPECT_EQ(c[2].seconds, 1.5);
    EXPECT_EQ(c[3].kind, Kind::WaitScene);
    EXPECT_EQ(c[3].seconds, BotScript::DEFAULT_TIMEOUT);
    EXPECT_EQ(c[4].kind, Kind::WaitIdle);
    EXPECT_EQ(c[4].seconds, 12);
    EXPECT_EQ(c[5].seconds, BotScript::DEFAULT_TIMEOUT);
    EXPECT_EQ(c[6].kind, Kind::ExpectText);
    EXPECT_EQ(c[6].name, "Percent");
    EXPECT_EQ(c[6].text, "^1?[0-9]{1,2}% $") << "the pattern is the rest of the line";
    EXPECT_EQ(c[7].kind, Kind::Screenshot);
    EXPECT_EQ(c[7].name, "shots/terms.png");
    EXPECT_EQ(c[8].kind, Kind::Log);
    // The blanks after the command word are dropped, but those inside the text stay as written.
    EXPECT_EQ(c[8].text, "reached   the lobby");
    EXPECT_EQ(c[8].line, 11);
}

struct BadLine {
    const char* line;
    // A part of the expected reason, not the whole of it.
    const char* reason;
};

class BotScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BotScriptBadLine, NamesTheLineAndWhatIsWrong) {
    BotScript::Error error;
    // The bad line comes third, after a good command and a comment, so the reported number shows
    // that comments count. The good line after it must not hide the failure.
    EXPECT_FALSE(BotScript::Parse(std::string("log fine\n# note\n") + GetParam().line + "\nlog never read", &error));
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.reason.find(GetParam().reason), std::string::npos) << error.reason;
}

// A number has to fill its whole word, so "2s" is refused, and so are negative times. A drag needs
// both moves, while its length is optional but must not be negative. In patterns, repeat counts
// and back-references stop at 1000: 1001 is refused, and a number too long for an integer gets the
// same reason instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Lines, BotScriptBadLine,
    ::testing::Values(
        BadLine{"tap Accept", "unknown command 'tap'"}, BadLine{"click", "usage: click NAME"},
        BadLine{"click Accept now", "usage: click NAME"}, BadLine{"wait", "usage: wait SECONDS"},
        BadLine{"wait soon", "usage: wait SECONDS"}, BadLine{"wait -1", "usage: wait SECONDS"},
        BadLine{"wait 2s", "usage: wait SECONDS"}, BadLine{"wait-scene", "usage: wait-scene"},
        BadLine{"wait-object Accept -1", "usage: wait-object"}, BadLine{"wait-idle never", "usage: wait-idle"},
        BadLine{"expect-text Percent", "usage: expect-text"},
        BadLine{"expect-text Percent ([0-9]", "bad regular expression"},
        BadLine{"expect-text Coins 1{1,44444444444444444444}", "repeat count or back-reference above"},
        BadLine{"expect-text Coins [0-9]{1001}", "above 1000"}, BadLine{"expect-text Coins (1)\\99999", "above 1000"},
        BadLine{"screenshot", "usage: screenshot FILE"}, BadLine{"drag SlotStrip", "usage: drag"},
        BadLine{"drag SlotStrip -300", "usage: drag"}, BadLine{"drag SlotStrip left 0", "usage: drag"},
        BadLine{"drag SlotStrip -300 0 -1", "usage: drag"}, BadLine{"admin", "usage: admin"},
        BadLine{"expect-server", "usage: expect-server CHOICE"}, BadLine{"expect-server -1", "usage: expect-server"},
        BadLine{"expect-server 1 2", "usage: expect-server"}, BadLine{"type NameField", "usage: type NAME TEXT"}));

TEST(BotScript, AnObjectsNameIsTheRestOfTheLineBeforeATrailingTimeout) {
    BotScript::Error error;
    // Names may contain blanks, so only the last word can be the timeout. The 20 is split off from
    // "GIRL CARD", while the 2 in "Spin 2 Button" stays because another word follows it.
    const auto commands =
        BotScript::Parse("wait-object GIRL CARD 20\nwait-object GIRL CARD\nwait-object Spin 2 Button", &error);
    ASSERT_TRUE(commands) << error.reason;
    const auto& c = *commands;
    EXPECT_EQ(c[0].name, "GIRL CARD");
    EXPECT_EQ(c[0].seconds, 20);
    EXPECT_EQ(c[1].name, "GIRL CARD");
    EXPECT_EQ(c[1].seconds, BotScript::DEFAULT_TIMEOUT);
    EXPECT_EQ(c[2].name, "Spin 2 Button") << "only a number at the end is a timeout";
}

TEST(BotScript, ADragTakesSignedMovesAndAnOptionalLength) {
    BotScript::Error error;
    // Both moves may be negative or fractional. The third number is the length in seconds, and the
    // first drag leaves it out to get the default.
    const auto commands = BotScript::Parse("drag SlotStrip -300 0\ndrag SlotStrip 250.5 -10 0.5", &error);
    ASSERT_TRUE(commands) << error.reason;
    const auto& c = *commands;
    EXPECT_EQ(c[0].kind, Kind::Drag);
    EXPECT_EQ(c[0].name, "SlotStrip");
    EXPECT_EQ(c[0].dx, -300);
    EXPECT_EQ(c[0].dy, 0);
    EXPECT_EQ(c[0].seconds, BotScript::DEFAULT_DRAG_SECONDS);
    EXPECT_EQ(c[1].dx, 250.5);
    EXPECT_EQ(c[1].dy, -10);
    EXPECT_EQ(c[1].seconds, 0.5);
}

TEST(BotScript, AnAdminCommandKeepsItsArgumentsForTheServer) {
    BotScript::Error error;
    const auto commands = BotScript::Parse("admin set-timed-reward latest 0", &error);
    ASSERT_TRUE(commands) << error.reason;
    EXPECT_EQ((*commands)[0].kind, Kind::Admin);
    // The rest of the line stays one string without the word admin, so the closing 0 is not split
    // off as a timeout would be.
    EXPECT_EQ((*commands)[0].text, "set-timed-reward latest 0");
}

TEST(BotScript, AnExpectServerCommandNamesTheSwitchersChoice) {
    BotScript::Error error;
    const auto commands = BotScript::Parse("expect-server 0\nexpect-server 12", &error);
    ASSERT_TRUE(commands) << error.reason;
    EXPECT_EQ((*commands)[0].kind, Kind::ExpectServer);
    // 0 is a real choice and must not be mistaken for a missing argument.
    EXPECT_EQ((*commands)[0].choice, 0u);
    EXPECT_EQ((*commands)[1].choice, 12u);
}

TEST(BotScript, TypeTakesTheRestOfTheLineAsTheTextNotAPattern) {
    BotScript::Error error;
    // The open bracket would be a bad pattern in expect-text, but here it is plain text and has to
    // be accepted.
    const auto commands = BotScript::Parse("type NameField Lucky (Lion", &error);
    ASSERT_TRUE(commands) << error.reason;
    EXPECT_EQ(commands->front().kind, Kind::Type);
    EXPECT_EQ(commands->front().name, "NameField");
    EXPECT_EQ(commands->front().text, "Lucky (Lion");
}

TEST(BotScript, AMissingFileIsAnErrorWithoutALine) {
    BotScript::Error error;
    EXPECT_FALSE(BotScript::Load("/nonexistent/script.bot", &error));
    // Script lines count from 1, so 0 marks an error that belongs to no line.
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.reason.find("/nonexistent/script.bot"), std::string::npos);
}

}  // namespace
