/*
 * Runs the static Logger against a temporary data folder and reads its two log files back from
 * disk. The fixture redirects DataFolder before a test body starts, so both log paths resolve
 * inside that folder. From there the tests follow the data one way: call a write function, read
 * the file, compare its text or size. They fix the layout of an entry, the file mode, and the rule
 * that both kinds of write cut back an oversized request log.
 */
#include "game/foundation/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "tests/support/FullMatch.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ReadAll;
using testsupport::WriteAll;

class LoggerTest : public testing::Test {
protected:
    // The member temp is built before this body runs, so its path already exists here. GoogleTest
    // makes a new fixture for each test, which keeps log files from carrying over.
    LoggerTest() { engine::DataFolder::Use(temp.Path()); }

    static std::uintmax_t Size(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

    testsupport::TempFolder temp;
};

TEST_F(LoggerTest, RequestEntryHasItsLinesInOrder) {
    Logger::WriteRequestData("http://127.0.0.1/api/spin", "{ \"bet\": \"100\" }", "", "timed out");
    Logger::WriteRequestData("http://127.0.0.1/api/player", "", "{}", "");

    // This is a regular expression, hence the escaped braces. Empty arguments still leave their
    // labelled line, and a blank line opens each entry.
    const std::string entries(
        "\nUTC \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n"
        "http://127.0.0.1/api/spin\nPost data: \\{ \"bet\": \"100\" \\}\nResponse data: \nError: timed out\n"
        "\nUTC [-0-9]+ [:0-9]+\n"
        "http://127.0.0.1/api/player\nPost data: \nResponse data: \\{\\}\nError: \n");
    EXPECT_TRUE(testsupport::FullMatch(ReadAll(Logger::PATH_REQUEST_LOG()), entries))
        << ReadAll(Logger::PATH_REQUEST_LOG());
    EXPECT_EQ(testsupport::Mode(Logger::PATH_REQUEST_LOG()), 0600u);
    EXPECT_EQ(Logger::PATH_REQUEST_LOG(), temp / "RequestLog.log");
}

TEST_F(LoggerTest, ErrorEntryKeepsAMultiLineText) {
    Logger::WriteErrorData("std::runtime_error: bad\n#0 main\n#1 start");
    const std::string entry("\nUTC [-0-9]+ [:0-9]+\nstd::runtime_error: bad\n#0 main\n#1 start\n");
    EXPECT_TRUE(testsupport::FullMatch(ReadAll(Logger::PATH_ERROR_LOG()), entry));
    EXPECT_EQ(Logger::PATH_ERROR_LOG(), temp / "ErrorLog.log");
}

TEST_F(LoggerTest, RequestLogIsEmptiedOnlyOnceLongerThanTheLimit) {
    struct Case {
        std::uintmax_t before;
        bool emptied;
    };
    // The limit itself is still allowed: a log of exactly MAX_REQUEST_LOG_BYTES keeps its filler,
    // and one byte more empties it.
    for (const Case test : {Case{Logger::MAX_REQUEST_LOG_BYTES - 1, false}, Case{Logger::MAX_REQUEST_LOG_BYTES, false},
                            Case{Logger::MAX_REQUEST_LOG_BYTES + 1, true}}) {
        SCOPED_TRACE(test.before);
        WriteAll(Logger::PATH_REQUEST_LOG(), std::string(test.before, 'x'));
        Logger::WriteRequestData("u", "", "", "");
        const std::string log = ReadAll(Logger::PATH_REQUEST_LOG());
        EXPECT_EQ(log.starts_with("x"), !test.emptied);
        EXPECT_TRUE(log.ends_with("\nu\nPost data: \nResponse data: \nError: \n"));
        // What is left after taking off the surviving filler is the new entry alone. In the
        // emptied case nothing is taken off, so leftover filler would push the size past 100.
        EXPECT_LT(log.size() - (test.emptied ? 0 : test.before), 100u);
    }
}

TEST_F(LoggerTest, ErrorWriteEmptiesAnOversizedRequestLogButNeverItself) {
    const std::uintmax_t big = 2 * Logger::MAX_REQUEST_LOG_BYTES;
    WriteAll(Logger::PATH_REQUEST_LOG(), std::string(Logger::MAX_REQUEST_LOG_BYTES + 1, 'r'));
    WriteAll(Logger::PATH_ERROR_LOG(), std::string(big, 'e'));

    Logger::WriteErrorData("boom");

    // Zero bytes, because the error write clears the request log without adding an entry to it.
    EXPECT_EQ(Size(Logger::PATH_REQUEST_LOG()), 0u);
    EXPECT_GT(Size(Logger::PATH_ERROR_LOG()), big);
    EXPECT_TRUE(ReadAll(Logger::PATH_ERROR_LOG()).ends_with("\nboom\n"));
}

}  // namespace
