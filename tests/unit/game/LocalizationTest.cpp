/*
 * Checks how language documents are read, how a language is chosen and how texts reach labels. The
 * tests write small XML files into a temporary folder and create a manager over them in the active
 * scene, then ask it for texts directly or let a label fetch its own when the next frame starts
 * it. Problems are judged by the captured log as well as by the returned text, since a bad
 * document or setting is meant to be logged and survived. The last test reads the documents
 * shipped with the source tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestDriver.h"
#include "game/foundation/LocalizationManager.h"
#include "game/foundation/LocalizationUIText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Holds GREETING twice, the second time under another element name. Both are read as entries, and
// lookup returns the first.
const char* const ENGLISH = R"(<?xml version="1.0"?>
<Language ID="0" LANG="English">
  <Text key="POPUP_TEMP_UNAVAILABLE">Try again later</Text>
  <Text key="GREETING">Hello</Text>
  <Entry key="GREETING">Shadowed</Entry>
</Language>)";

// Has spaces around its id, which must still read as 2, and a CODE attribute, which the English
// document lacks.
const char* const GERMAN =
    R"(<Language ID=" 2 " LANG="Deutsch" CODE="de"><Text key="GREETING">Hallo</Text></Language>)";

// The manager is created the way a scene creates it: its object comes to
// life with the language id and documents already set.
class Localization : public ::testing::Test {
protected:
    std::filesystem::path Document(const std::string& name, const std::string& text) {
        testsupport::WriteAll(folder / name, text);
        return folder / name;
    }
    // The language id may be an int or a string; the string form is the language setting, which
    // can also be a code or a name.
    template <typename LanguageId>
    LocalizationManager& Create(LanguageId languageId, std::vector<std::filesystem::path> files) {
        engine::Scene& scene = driver.GetEngine().Scenes().ActiveScene();
        return scene.CreateObject("Localization").AddComponent<LocalizationManager>(languageId, std::move(files));
    }
    // The text is written through a reference, so the caller's string must stay alive while frames
    // run. Key and target are set after the component is added but before the next frame starts
    // it, which is when it reads them.
    LocalizationUIText& Label(const std::string& key, std::string& shown) {
        auto& label =
            driver.GetEngine().Scenes().ActiveScene().CreateObject("Label").AddComponent<LocalizationUIText>();
        label.key = key;
        label.target = [&shown](const std::string& text) { shown = text; };
        return label;
    }

    engine::TestDriver driver;
    testsupport::TempFolder folder;
};

TEST_F(Localization, LooksUpTheFirstEntryOfTheKeyInTheChosenLanguage) {
    const auto english = Document("en.xml", ENGLISH);
    const auto german = Document("de.xml", GERMAN);
    struct Case {
        int languageId;
        const char* key;
        const char* text;
    };
    // Nothing falls back to another language: a key missing from German is Undefined although
    // English has it, and so is any key under the unloaded id 7. Keys are case-sensitive.
    for (const Case& c :
         {Case{0, "GREETING", "Hello"}, Case{2, "GREETING", "Hallo"},
          Case{0, "POPUP_TEMP_UNAVAILABLE", "Try again later"}, Case{2, "POPUP_TEMP_UNAVAILABLE", "Undefined"},
          Case{0, "greeting", "Undefined"}, Case{0, "MISSING", "Undefined"}, Case{7, "GREETING", "Undefined"}}) {
        // Managers from earlier rounds stay in the scene, so the lookup goes through the returned
        // reference and not through the shared instance.
        const LocalizationManager& manager = Create(c.languageId, {english, german});
        EXPECT_EQ(manager.GetText(c.key), c.text) << c.languageId << " " << c.key;
    }
}

TEST_F(Localization, TheLanguageSettingNamesALanguageByIdCodeOrName) {
    const auto english = Document("en.xml", ENGLISH);
    const auto german = Document("de.xml", GERMAN);
    struct Case {
        const char* setting;
        const char* greeting;
        std::size_t warnings;
    };
    // Codes and names match in any letter case. An unknown word such as fr falls back to English
    // with one warning, but a number such as 9 is kept as an id even if no document has it: one
    // warning, and every text is Undefined.
    for (const Case& c : {Case{"0", "Hello", 0}, Case{"2", "Hallo", 0}, Case{"de", "Hallo", 0}, Case{"DE", "Hallo", 0},
                          Case{"deutsch", "Hallo", 0}, Case{"english", "Hello", 0}, Case{"fr", "Hello", 1},
                          Case{"9", "Undefined", 1}}) {
        // Made anew in each round so that only that round's warnings are counted.
        testsupport::LogCapture log;
        const LocalizationManager& manager = Create(std::string(c.setting), {english, german});
        EXPECT_EQ(manager.GetText("GREETING"), c.greeting) << c.setting;
        EXPECT_EQ(log.messages.size(), c.warnings) << c.setting;
    }
}

TEST_F(Localization, ReadsTheLanguageNameIdAndEntriesInDocumentOrder) {
    const LocalizationManager& manager = Create(0, {Document("en.xml", ENGLISH)});
    ASSERT_EQ(manager.languages.size(), 1u);
    const Language& english = manager.languages.front();
    EXPECT_EQ(english.languageString, "English");
    EXPECT_EQ(english.languageID, 0);
    ASSERT_EQ(english.textKeyValueList.size(), 3u);
    // The repeated key is kept in the list; it is the lookup that stops at the first match.
    EXPECT_EQ(english.textKeyValueList[2].value, "Shadowed");
    // Creating the manager also makes it the shared instance.
    EXPECT_EQ(LocalizationManager::instance.Get(), &manager);
}

TEST_F(Localization, ADamagedOrMissingDocumentIsLoggedAndTheOthersStillServe) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: the file does not exist
        const char* logged;
    };
    for (const Case& c :
         {Case{"broken.xml", "<Language ID=\"1\"><Text key=\"A\">", "broken.xml"}, Case{"empty.xml", "", "empty.xml"},
          Case{"other.xml", "<Texts ID=\"1\"/>", "not <Language>"},
          Case{"badid.xml", "<Language ID=\"one\" LANG=\"X\"/>", "is not an integer"},
          Case{"noid.xml", "<Language LANG=\"X\"/>", "is not an integer"}, Case{"gone.xml", nullptr, "gone.xml"}}) {
        // For the case without text nothing is written, so the path points to a missing file.
        const auto bad = c.text ? Document(c.name, c.text) : folder / c.name;
        testsupport::LogCapture log;
        // The bad document comes first, so English loads only if reading goes on after the
        // failure.
        const LocalizationManager& manager = Create(0, {bad, Document("en.xml", ENGLISH)});
        EXPECT_EQ(manager.GetText("GREETING"), "Hello") << c.name;
        // Must stop here if the count is wrong, as the next check indexes the first message.
        ASSERT_EQ(log.messages.size(), 1u) << c.name;
        // The message has to name the file or the reason, whichever the case lists.
        EXPECT_NE(log.messages[0].find(c.logged), std::string::npos) << log.messages[0];
    }
}

TEST_F(Localization, ALabelTakesItsTextWhenItStartsOnlyIfALanguageIsLoaded) {
    std::string withLanguage = "placeholder";
    std::string withoutLanguage = "placeholder";
    Create(0, {Document("en.xml", ENGLISH)});
    Label("GREETING", withLanguage);
    // A key the loaded language lacks still replaces the placeholder, with Undefined.
    Label("MISSING", withoutLanguage);
    driver.RunFrames(1);
    EXPECT_EQ(withLanguage, "Hello");
    EXPECT_EQ(withoutLanguage, "Undefined");

    std::string unchanged = "placeholder";
    // The new manager has no documents. The label keeps its placeholder although the first manager
    // still has English loaded, so labels follow the newest manager.
    Create(0, {});
    Label("GREETING", unchanged);
    driver.RunFrames(1);
    EXPECT_EQ(unchanged, "placeholder");
}

TEST(LocalizationWithoutManager, AnswersUndefined) {
    engine::TestDriver driver;
    testsupport::LogCapture log;
    // The static lookup must work with no manager at all: it answers Undefined and logs one
    // message, which a caller can rely on before a scene has set one up.
    EXPECT_EQ(LocalizationManager::Text("POPUP_TEMP_UNAVAILABLE"), "Undefined");
    EXPECT_EQ(log.messages.size(), 1u);
}

// Needs SLOTS_SOURCE_DIR to point at the source tree and fails without it, because building a path
// from a null pointer is undefined.
TEST(ShippedLanguages, EnglishLoadsWithEveryKeyOnceAndTheKeyTheServerPipelineAsksFor) {
    const char* source = std::getenv("SLOTS_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const auto documents = LocalizationManager::DocumentsIn(std::filesystem::path(source) / "assets" /
                                                            LocalizationManager::LANGUAGE_FOLDER);
    std::set<int> ids;
    std::vector<Language> languages;
    bool hasEnglish = false;
    for (const auto& document : documents) {
        std::string error;
        const auto language = LocalizationManager::ReadLanguage(document, &error);
        // Stops at the first unreadable document and prints the reader's error; the lines below
        // dereference the result.
        ASSERT_TRUE(language) << error;
        // Each id must belong to one document only, since a numeric setting picks the language by
        // id.
        EXPECT_TRUE(ids.insert(language->languageID).second) << "two documents share id " << language->languageID;
        std::set<std::string> keys;
        for (const TextKeyValue& entry : language->textKeyValueList) {
            // Stricter than the reader, which accepts repeats: a second entry for a key would
            // never be shown.
            EXPECT_TRUE(keys.insert(entry.key).second) << document << " repeats " << entry.key;
            EXPECT_FALSE(entry.value.empty()) << document << " " << entry.key;
        }
        EXPECT_TRUE(keys.contains("POPUP_TEMP_UNAVAILABLE")) << document;
        hasEnglish = hasEnglish || (language->languageString == "English" && language->languageID == 0);
        languages.push_back(*language);
    }
    // Also catches an empty or wrong folder, where the loop above would check nothing and pass.
    EXPECT_TRUE(hasEnglish);
    EXPECT_EQ(LocalizationManager::FindLanguage(languages, "en"), 0) << "the settings' default language";
}

}  // namespace
