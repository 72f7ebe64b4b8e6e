/*
 * Opens the update prompt through the UI root and presses its buttons by name to see what they do
 * to the prompt and to the URL opener. SetUp puts the opener and the store page in place before
 * the prompt is shown, and the opener only records addresses, so no browser starts. Both settings
 * are static, so TearDown clears them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestDriver.h"
#include "game/scenes/UITemplates.h"
#include "game/ui/InitUI.h"
#include "game/ui/ValidationPopup.h"

using engine::GameObject;

namespace {

// The update prompt as the session opens it, from the game's own template,
// with the store page the settings give and a recording URL opener.
class UpdatePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ValidationPopup::storePageUrl = "https://store.example/slots";
        engine::Engine& engine = driver.GetEngine();
        UITemplates::Register(engine.GetResources());
        engine.Scenes().Register(
            "StartScene", [this](engine::Scene& scene) { ui = &scene.CreateObject("Canvas").AddComponent<InitUI>(); });
        engine.Scenes().LoadSceneAsync("StartScene");
        driver.RunFrames(2);
        ui->ShowUpdatePrompt();
        driver.RunFrames(1);
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        engine::Application::SetUrlOpener({});
        ValidationPopup::storePageUrl.clear();
    }

    ValidationPopup* Prompt() { return ui->Owner().GetComponentInChildren<ValidationPopup>(); }
    void Press(const char* name) {
        GameObject* button = ui->Owner().FindDescendant(name);
        // Stops before the null dereference below, but leaves only Press, not the test that called
        // it.
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->onClick.Invoke();
        // Runs a frame so that a prompt that was taken away is gone when the test looks for it.
        driver.RunFrames(1);
    }

    engine::TestDriver driver;
    InitUI* ui = nullptr;
    std::vector<std::string> opened;
};

TEST_F(UpdatePrompt, ItsButtonOpensTheStorePageOfTheSettingsAndThePromptStays) {
    Press("ToPlayMarket");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/slots"});
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_TRUE(Prompt()->IsShow());
}

TEST_F(UpdatePrompt, HideTakesItAway) {
    ASSERT_NE(Prompt(), nullptr);
    Press("Hide");
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
