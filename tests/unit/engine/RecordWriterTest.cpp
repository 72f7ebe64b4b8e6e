/*
 * Writes recordings to a temporary folder and reads them back, whole, cut short, damaged or over
 * the reader's bounds. The tests separate two kinds of bad file: a truncated one still yields its
 * leading lines, while a damaged one is refused with a reason. The last test covers the clocks
 * instead: the times a recording clock reports are fed to a replay clock, which must repeat them
 * exactly.
 */
#include "engine/record/RecordWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/record/RecordReader.h"
#include "engine/time/RecordingClock.h"
#include "engine/time/ReplayClock.h"
#include "engine/time/VirtualClock.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RecordReader;
using engine::RecordWriter;
using Lines = std::vector<std::string>;

class RecordWriterTest : public testing::Test {
protected:
    std::unique_ptr<RecordWriter> Create(const std::string& name) {
        std::string error;
        auto writer = RecordWriter::Create(temp / name, &error);
        EXPECT_TRUE(writer) << error;
        return writer;
    }
    // A failed read is reported here and gives an empty list, so the caller's own checks still
    // run.
    static Lines Read(const std::filesystem::path& path) {
        std::string error;
        const auto lines = RecordReader::ReadLines(path, &error);
        EXPECT_TRUE(lines) << error;
        return lines.value_or(Lines{});
    }

    testsupport::TempFolder temp;
};

TEST_F(RecordWriterTest, ReadsBackEveryLineInOrderFromAPrivateFile) {
    // The empty line must come back as a line of its own, and the very long one in a single piece.
    const Lines written{"{\"k\":\"session\"}", "", std::string(200000, 'x'), "last"};
    {
        // The inner scope destroys the writer before the file is read.
        auto writer = Create("run.gz");
        for (const std::string& line : written) writer->WriteLine(line);
    }
    EXPECT_EQ(Read(temp / "run.gz"), written);
    EXPECT_EQ(std::filesystem::status(temp / "run.gz").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A run that dies leaves the file as it was at its last flush: a copy taken
// then stands for what the crash leaves behind.
TEST_F(RecordWriterTest, ARunThatDiesKeepsEveryLineUpToItsLastFlush) {
    auto writer = Create("run.gz");
    writer->WriteLine("frame 1");
    writer->WriteLine("frame 2");
    writer->Flush();
    writer->WriteLine("frame 3, never flushed");
    // Copied while the writer is still alive, since destroying it may write out the third frame.
    std::filesystem::copy_file(temp / "run.gz", temp / "crashed.gz");

    EXPECT_EQ(Read(temp / "crashed.gz"), (Lines{"frame 1", "frame 2"}));
}

TEST_F(RecordWriterTest, AFileCutMidLineYieldsTheWholeLinesBeforeTheCut) {
    {
        auto writer = Create("run.gz");
        for (int i = 0; i < 1000; ++i) {
            writer->WriteLine("line " + std::to_string(i));
            // Flushing after every line puts the lines into the file step by step, so that half of
            // it still holds many whole ones.
            writer->Flush();
        }
    }
    const std::uintmax_t size = std::filesystem::file_size(temp / "run.gz");
    std::filesystem::resize_file(temp / "run.gz", size / 2);

    const Lines lines = Read(temp / "run.gz");
    // The bounds show that the cut cost some lines but not nearly all; the loop then checks that
    // those left are the first ones, without a gap.
    ASSERT_GT(lines.size(), 100u);
    ASSERT_LT(lines.size(), 1000u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], "line " + std::to_string(i));
}

// A file damaged in its middle is no crash's cut: it holds nothing to trust.
TEST_F(RecordWriterTest, AFileDamagedInsideIsRefusedRatherThanReadAsCutShort) {
    {
        auto writer = Create("run.gz");
        for (int i = 0; i < 1000; ++i) {
            writer->WriteLine("line " + std::to_string(i));
            writer->Flush();
        }
    }
    std::string bytes = testsupport::ReadAll(temp / "run.gz");
    // Inverting 64 bytes changes each of them for certain and keeps the file's length, so nothing
    // looks cut off.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    testsupport::WriteAll(temp / "run.gz", bytes);

    std::string error;
    EXPECT_FALSE(RecordReader::ReadLines(temp / "run.gz", &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST_F(RecordWriterTest, ALineOrLinesBeyondTheBoundsAndAMissingFileAreRefusedWithAReason) {
    {
        auto writer = Create("long.gz");
        // One byte over the limit, the shortest line that must be refused.
        writer->WriteLine(std::string(RecordReader::MAX_LINE_BYTES + 1, 'x'));
    }
    std::string error;
    EXPECT_FALSE(RecordReader::ReadLines(temp / "long.gz", &error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
    {
        auto writer = Create("many.gz");
        for (int i = 0; i < 11; ++i) writer->WriteLine("");
    }
    // The limit is inclusive and empty lines count: 11 lines pass a limit of 11 and fail one of
    // 10.
    EXPECT_TRUE(RecordReader::ReadLines(temp / "many.gz", &error, 11));
    EXPECT_FALSE(RecordReader::ReadLines(temp / "many.gz", &error, 10));
    EXPECT_NE(error.find("more than 10 lines"), std::string::npos) << error;
    EXPECT_FALSE(RecordReader::ReadLines(temp / "missing.gz", &error));
    EXPECT_NE(error.find("missing.gz"), std::string::npos) << error;
    // The writer does not make missing parent folders.
    EXPECT_FALSE(RecordWriter::Create(temp / "no-folder" / "run.gz", &error));
}

TEST(ReplayClock, GivesBackExactlyWhatTheRecordingClockToldThenGoesOnAtASixtieth) {
    std::vector<engine::ReplayClock::Frame> told;
    // The callback keeps a reference to `told`, which is declared first and so outlives the clock.
    engine::RecordingClock recording(std::make_unique<engine::VirtualClock>(), [&told](double seconds, double now) {
        told.push_back({seconds, now});
    });
    std::vector<engine::ReplayClock::Frame> seen;
    for (int i = 0; i < 3; ++i) {
        const double seconds = recording.AdvanceFrame();
        seen.push_back({seconds, recording.Now()});
    }
    ASSERT_EQ(told.size(), 3u);

    engine::ReplayClock replay(told);
    // Compared for exact equality, so the replay has to hand back the recorded doubles themselves,
    // not times that drift from them.
    for (const auto& frame : seen) {
        EXPECT_EQ(replay.AdvanceFrame(), frame.seconds);
        EXPECT_EQ(replay.Now(), frame.now);
    }
    // The fourth frame is past the recording: time goes on from the last recorded moment by the
    // fixed step.
    EXPECT_EQ(replay.AdvanceFrame(), engine::ReplayClock::FRAME_SECONDS);
    EXPECT_EQ(replay.Now(), seen.back().now + engine::ReplayClock::FRAME_SECONDS);
    EXPECT_TRUE(replay.IsVirtual());
}

}  // namespace
