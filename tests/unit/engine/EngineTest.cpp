/*
 * Checks that the current engine is the driver's and that none is left once the driver is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestDriver.h"

using namespace engine;

TEST(EngineDeathTest, AskingForTheEngineWhenThereIsNoneLogsAndStops) {
    ASSERT_FALSE(Engine::Exists());
    // The expected text is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(Engine::Current(), "Engine::Current\\(\\) was called while no engine exists");
}

TEST(Engine, CurrentIsTheEngineAliveNow) {
    {
        TestDriver driver;
        EXPECT_EQ(&Engine::Current(), &driver.GetEngine());
    }
    EXPECT_FALSE(Engine::Exists());
}
