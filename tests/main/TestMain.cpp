#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives every test the engine's state of a new process and a data folder of
// its own, removed when the test ends.
class FreshEngineState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        _dataFolder.emplace();
        engine::TestDriver::ResetGlobals(_dataFolder->Path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Preferences::DiscardShared();
        _dataFolder.reset();
    }

    std::optional<testsupport::TempFolder> _dataFolder;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineState);
    return RUN_ALL_TESTS();
}
