#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/TempFolder.h"

namespace {

// Gives every test the engine's state of a new process and an empty data
// folder. One folder serves the whole run, emptied between tests: making and
// removing a folder per test costs milliseconds on a busy disk.
class FreshEngineState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        _dataFolder.Clear();
        engine::TestDriver::ResetGlobals(_dataFolder.Path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Preferences::DiscardShared(); }

    testsupport::TempFolder _dataFolder;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineState);
    return RUN_ALL_TESTS();
}
