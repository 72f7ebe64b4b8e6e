/*
 * Checks the options window of the lobby: the audio switches, the links, the server switcher and
 * the rating popup, and also the escaping used for the support mail. The fixture builds a lobby
 * with an audio manager and the window from its template, then presses buttons by name. Opened
 * addresses go into a list instead of to the system. The opener, the debug flag and the links are
 * static settings, so SetUp or the case sets them and TearDown puts them back.
 */
#include "game/ui/options/OptionWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestDriver.h"
#include "game/foundation/AudioManager.h"
#include "game/scenes/OptionsTemplates.h"
#include "game/ui/options/OptionLinks.h"
#include "game/ui/options/RateUsPopup.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(OptionWindow, EscapesLikeAFormThenWritesSpacesAsPercentTwenty) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Form escaping turns a space into + and a real + into %2B, so replacing each + by %20
    // afterwards touches only the spaces: "a b+c" becomes "a+b%2Bc" and then "a%20b%2Bc". Text is
    // escaped byte by byte, so the two UTF-8 bytes of the accented letter give two codes.
    for (const Case& c :
         {Case{"feedback", "feedback"}, Case{"", ""}, Case{"a b+c", "a%20b%2Bc"}, Case{"x&y=z?", "x%26y%3Dz%3F"},
          Case{"caf\xC3\xA9", "caf%C3%A9"}, Case{"A-_.*~", "A-_.*%7E"}}) {
        EXPECT_EQ(OptionWindow::MyEscapeURL(c.text), c.escaped) << c.text;
    }
    EXPECT_EQ(OptionWindow::SupportMail("help@example.org"), "mailto:help@example.org?subject=feedback&body=");
}

// The lobby's options window over an audio manager, with every opened
// address and the preferences kept in a folder of the case.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::DataFolder::Use(dir.Path()));
        // The shared preferences are reached through a static call and outlive a case, so they are
        // emptied as well as moved to a new folder.
        engine::Preferences::Shared().DeleteAll();
        OptionLinks::Use({"https://store.example/app", "https://example/credits", "https://example/privacy",
                          "https://example/terms", "help@example.org"});
        // The opener captures this fixture, so TearDown has to remove it before the fixture goes
        // away. Returning true reports the address as opened.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetUrlOpener({});
        engine::Application::SetDebugBuild(DEBUG_BUILD);
        OptionLinks::Use({});
    }
    void Load() {
        driver.GetEngine().Scenes().Register("Lobby", [this](engine::Scene& scene) {
            audio = &scene.CreateObject("AudioManager").AddComponent<AudioManager>();
            engine::GameObject& ui = scene.CreateObject("LobbyUI");
            // The cast is not checked at run time: it holds only while the template puts an
            // OptionWindow on the object it returns.
            window = static_cast<OptionWindow*>(&OptionsTemplates::BuildOptionsWindow(ui));
        });
        driver.GetEngine().Scenes().LoadSceneAsync("Lobby");
        // The scene's builder sets audio and window, so neither may be used before these frames
        // have run. A second Load in the same case points them at the new objects.
        driver.RunFrames(2);
    }
    // Invokes the click event directly, without testing whether the button is visible or can be
    // hit. A failed assertion leaves only this method, and the calling case goes on.
    void Press(const std::string& name) {
        engine::GameObject* object = window->Owner().FindDescendant(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->onClick.Invoke();
        driver.RunFrames(1);
    }
    // The result is not checked for null, so this is only for names that the window is known to
    // have.
    engine::GameObject& Named(const std::string& name) { return *window->Owner().FindDescendant(name); }

    // Read before the first case changes the flag, so TearDown can put back the value the build
    // started with.
    static inline const bool DEBUG_BUILD = engine::Application::IsDebugBuild();
    testsupport::TempFolder dir;
    engine::TestDriver driver;
    AudioManager* audio = nullptr;
    OptionWindow* window = nullptr;
    std::vector<std::string> opened;
};

TEST_F(Options, OpeningWithMusicOffTurnsItsSwitchOffOnceAndSwitchesApplyAtOnce) {
    // Written before Load, so the window meets the stored "off" when it is first opened.
    AudioSwitches(engine::Preferences::Shared()).SetMusicEnabling(false);
    Load();
    int offs = 0;
    // Subscribed before the first Open, because that is when the switch goes from the layout's
    // "on" to the stored "off".
    window->_musicTogle->offEvent.Subscribe([&offs] { ++offs; });
    window->Open();
    driver.RunFrames(2);
    EXPECT_FALSE(window->_musicTogle->Active());
    EXPECT_TRUE(window->_soundTogle->Active());
    window->Close();
    window->Open();
    driver.RunFrames(2);
    EXPECT_EQ(offs, 1) << "the layout's on turns off once; opening again changes nothing";

    // A press flips the current state: music goes from off to on and sound from on to off. Both
    // are read back from the audio manager while the window is still open.
    Press("ToggleMusic");
    EXPECT_TRUE(audio->IsMusicEnable());
    Press("ToggleSound");
    EXPECT_FALSE(audio->IsSoundEnable());
    EXPECT_FALSE(window->_soundTogle->Active());
}

TEST_F(Options, LinksOpenTheSettingsAddressesAndTheSupportMail) {
    Load();
    window->Open();
    driver.RunFrames(1);
    for (const char* name : {"RateUs", "Credits", "PrivacyPolicy", "TermsOfUse", "Help"}) Press(name);
    EXPECT_EQ(
        opened,
        (std::vector<std::string>{"https://store.example/app", "https://example/credits", "https://example/privacy",
                                  "https://example/terms", "mailto:help@example.org?subject=feedback&body="}));
}

TEST_F(Options, TheServerSwitcherButtonShowsOnlyInDevelopmentBuilds) {
    for (const bool debug : {false, true}) {
        // Set before Load, so the window is both built and opened under the flag being tested.
        engine::Application::SetDebugBuild(debug);
        Load();
        window->Open();
        driver.RunFrames(1);
        EXPECT_EQ(Named("OpenServerSwitcher").ActiveInHierarchy(), debug) << debug;
        window->Close();
    }
}

TEST_F(Options, EveryPressOfTheServerSwitcherButtonOpensTheOneSwitcher) {
    engine::Application::SetDebugBuild(true);
    Load();
    window->Open();
    driver.RunFrames(1);
    for (int press = 0; press < 3; ++press) {
        Press("OpenServerSwitcher");
        ViewServerSwither* switcher = driver.GetEngine().Scenes().FindObjectOfType<ViewServerSwither>();
        ASSERT_NE(switcher, nullptr);
        EXPECT_TRUE(switcher->Owner().ActiveInHierarchy());
        switcher->Close();
        driver.RunFrames(1);
    }
    // The switcher is a sibling of the window. Closed ones are counted too, so a press that made a
    // new one would raise the number above 1 even though it is hidden.
    const engine::GameObject& parent = *window->Owner().Parent();
    int switchers = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        switchers += parent.Child(i).GetComponent<ViewServerSwither>() ? 1 : 0;
    EXPECT_EQ(switchers, 1);
}

TEST_F(Options, RatingStoresTheChoiceOpensTheStoreAndRunsTheCloseActionOnce) {
    Load();
    window->Open();
    driver.RunFrames(1);
    Press("ShowRateUs");
    driver.RunFrames(1);
    EXPECT_TRUE(Named("RateUsPanel").ActiveInHierarchy());
    int closes = 0;
    // The button has already opened the popup. Show is called again to give it a close action that
    // can be counted.
    Named("RateUsPanel").GetComponent<RateUsPopup>()->Show([&closes] { ++closes; });
    Press("RateNow");
    EXPECT_EQ(engine::Preferences::Shared().GetInt(RateUsPopup::RATED_KEY), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    EXPECT_FALSE(Named("RateUsPanel").ActiveInHierarchy());
    EXPECT_EQ(closes, 1);
}

}  // namespace
