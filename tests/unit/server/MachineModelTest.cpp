/*
 * Loads the shipped Africa model, damages one field at a time and checks that the load error
 * starts with the file name and the path of that field. The edited JSON is turned back into text,
 * so it passes through the same parsing, catalog building and forced-stop search as a model read
 * from disk. The folder tests instead write model files into a temporary directory and load the
 * directory as a whole. The last test compares two separately loaded catalogs to show that
 * building the forced tables late changes no outcome.
 */
#include "server/math/MachineModel.h"
#include "server/math/MachineCatalog.h"
#include "server/math/ModelError.h"
#include "server/math/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace slotserver::math;
using nlohmann::json;

namespace {

// Without the variable the path is relative to the working directory, so the tests must then be
// started where assets/models can be found.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("SLOTS_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

// Reads the file again on each call, so a test can edit its copy without affecting another. If the
// file cannot be opened, the parser sees empty input and throws, which fails the calling test.
json AfricaModel() {
    std::ifstream in(SourceDir() / "assets/models/africa.json");
    return json::parse(in);
}

// Returns the text of the first ModelError from any of the three stages, or an empty string when
// the model passes them all. Other exception types are not caught and fail the test by themselves.
std::string LoadError(const json& model) {
    try {
        MachineCatalog::Create(MachineModel::Parse(model.dump(), "africa.json"))->BuildForcedStops();
    } catch (const ModelError& error) {
        return error.what();
    }
    return "";
}

// The callback edits the parsed model in place. The message is the beginning of the expected
// error, so it may stop before wording that the test leaves open.
struct BrokenModel {
    std::string name;
    std::function<void(json&)> breakIt;
    std::string message;
};

class ModelValidation : public testing::TestWithParam<BrokenModel> {};

TEST_P(ModelValidation, RefusesTheModelNamingFileAndField) {
    json model = AfricaModel();
    GetParam().breakIt(model);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check. An accepted model gives an empty string, for which rfind returns npos,
    // and the case fails.
    EXPECT_EQ(LoadError(model).rfind(GetParam().message, 0), 0u) << LoadError(model);
}

// Indexes in the messages count from zero and mirror the edit: setting reels.FREESPINS[1][4] to
// 100 must be reported at exactly that path. Each case makes a single change, so that no other
// fault can be reported first. For example, a bet of 150 over 20 lines leaves a remainder of 10,
// and erasing one entry of a five-row line leaves the 4 rows named in the message. The lambda at
// the end turns the case names into test names, so they must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, ModelValidation,
    testing::Values(
        BrokenModel{"EmptyStrip", [](json& m) { m["reels"]["STANDARD"][2] = json::array(); },
                    "africa.json: reels.STANDARD[2]: empty strip"},
        BrokenModel{"MissingType", [](json& m) { m.erase("type"); }, "africa.json: type: missing"},
        BrokenModel{"IconOutOfRange", [](json& m) { m["reels"]["FREESPINS"][1][4] = 100; },
                    "africa.json: reels.FREESPINS[1][4]: 100 outside 1..99"},
        BrokenModel{"StripMissingForAReel", [](json& m) { m["reels"]["RESPINS"].erase(4); },
                    "africa.json: reels.RESPINS: needs one strip"},
        BrokenModel{"UnknownMode", [](json& m) { m["reels"]["TURBO"] = m["reels"]["STANDARD"]; },
                    "africa.json: reels.TURBO: not a mode"},
        BrokenModel{"LineBeyondRows", [](json& m) { m["lines"][3][2] = 3; }, "africa.json: lines[3][2]: row 3 beyond"},
        BrokenModel{"LineTooShort", [](json& m) { m["lines"][0].erase(0); }, "africa.json: lines[0]: has 4 rows"},
        BrokenModel{"BetNotAMultipleOfTheLines", [](json& m) { m["bets"][1] = 150; },
                    "africa.json: bets[1]: 150 is not a multiple of the 20 lines"},
        BrokenModel{"PayKeyNotAnIcon",
                    [](json& m) {
                        // A braced list of two numbers becomes a JSON array, so the row itself is
                        // well formed and only its key is wrong.
                        m["pays"]["lion"] = {1, 2};
                    },
                    "africa.json: pays.lion: not an icon number"},
        BrokenModel{"PayRowTooLong", [](json& m) { m["pays"]["3"] = {0, 0, 1, 2, 3, 4}; },
                    "africa.json: pays.3: longer than"},
        BrokenModel{"FreeSpinStripsMissing", [](json& m) { m["reels"].erase("FREESPINS"); },
                    "africa.json: reels.FREESPINS: missing"},
        BrokenModel{"FourRows",
                    [](json& m) {
                        m["rows"] = {3, 3, 4, 3, 3};
                    },
                    "africa.json: rows:"},
        BrokenModel{"LionParameterMissing", [](json& m) { m["features"].erase("lion"); },
                    "africa.json: features.lion: missing"},
        BrokenModel{"NotACardValue", [](json& m) { m["reels"]["BONUS"][0][5] = 20; },
                    "africa.json: reels.BONUS[0][5]: 20 is not a card value"},
        BrokenModel{"TooManyTapsInTwelveCards",
                    [](json& m) { m["reels"]["BONUS"][0] = {35, 35, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; },
                    "africa.json: reels.BONUS[0]["},
        BrokenModel{"NoScatterPayRow", [](json& m) { m["pays"].erase("55"); }, "africa.json: pays.55: missing"},
        BrokenModel{"NoBonusIconOnTheStrips",
                    [](json& m) {
                        // Replaces each 77 on the standard strips with 9 and keeps the strip
                        // lengths. The expected error is therefore about a bonus that no stops can
                        // give, not about a malformed strip.
                        for (auto& strip : m["reels"]["STANDARD"]) {
                            for (auto& icon : strip) {
                                icon = icon == 77 ? 9 : icon.get<int>();
                            }
                        }
                    },
                    "africa.json: reels.STANDARD: no stops found that give bonus"}),
    [](const testing::TestParamInfo<BrokenModel>& info) { return info.param.name; });

// The first text is valid JSON of the wrong kind, the second is cut off in the middle. Both must
// surface as ModelError; an exception of the JSON library passing through would fail the test.
TEST(MachineModel, RefusesTextThatIsNotAJsonObject) {
    EXPECT_THROW(MachineModel::Parse("[1, 2]", "africa.json"), ModelError);
    EXPECT_THROW(MachineModel::Parse("{\"type\": ", "africa.json"), ModelError);
}

class CatalogFolder : public testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path, so tests of this fixture running side by side do not
        // write into each other's folder.
        _folder = std::filesystem::temp_directory_path() /
            ("math_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left behind if it ended before TearDown; a stale
        // model file would otherwise be loaded too.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads the folder.
    void Write(const std::string& name, const json& model) const { std::ofstream(_folder / name) << model.dump(); }

    std::filesystem::path _folder;
};

TEST_F(CatalogFolder, LoadsEveryShippedModel) {
    const MachineCatalog catalog = MachineCatalog::Load(SourceDir() / "assets/models");
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "assets/models")) {
        // The expected type is the file name without extension in capitals, so africa.json stands
        // for AFRICA. Taking unsigned char matters because toupper is undefined for negative
        // values.
        std::string type = entry.path().stem().string();
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        shipped.push_back(type);
    }
    // Directory iteration has no defined order, so the names are sorted; the comparison below thus
    // also requires Types() to be in ascending order.
    std::sort(shipped.begin(), shipped.end());
    ASSERT_NE(catalog.Find("AFRICA"), nullptr);
    EXPECT_EQ(catalog.Types(), shipped);
}

TEST_F(CatalogFolder, RefusesAFileNamedAfterAnotherKind) {
    // The content still says AFRICA, so the only disagreement is between the type field and the
    // name of the file.
    Write("vikings.json", AfricaModel());
    try {
        MachineCatalog::Load(_folder);
        FAIL() << "loaded";
    } catch (const ModelError& error) {
        EXPECT_EQ(std::string(error.what()), "vikings.json: type: AFRICA does not match the file name");
    }
}

TEST_F(CatalogFolder, RefusesAKindWithoutRules) {
    json model = AfricaModel();
    // The type is changed along with the file name, so the mismatch check of the previous test
    // cannot be what refuses this model. The assertion accepts any ModelError, whatever its text.
    model["type"] = "CARNIVAL";
    Write("carnival.json", model);
    EXPECT_THROW(MachineCatalog::Load(_folder), ModelError);
}

// SetUp creates the parent folder but not this child. A filesystem exception in place of
// ModelError would fail the test.
TEST_F(CatalogFolder, RefusesAMissingFolder) { EXPECT_THROW(MachineCatalog::Load(_folder / "absent"), ModelError); }

// The forced-outcome tables are made at the first forced spin, not at load:
// a fresh catalog answers the never-played record and plain spins without
// them, and every forced spin then plays exactly as on tables made up front.
TEST(MachineCatalog, MakesTheForcedTablesAtTheFirstForcedSpinWithTheSameOutcomes) {
    const std::filesystem::path models = SourceDir() / "assets/models";
    const MachineCatalog lazy = MachineCatalog::Load(models);
    // Two catalogs are needed because building tables on a shared machine would also change what
    // ForcedStopsBuilt reports for the lazy one.
    const MachineCatalog eager = MachineCatalog::Load(models);
    // Starts a new generator from the given seed on every call and always plays from the empty
    // state, so both machines see the same random numbers and a differing result can only come
    // from the machines themselves.
    const auto spin = [](const Machine& machine, std::optional<Feature> forced, uint64_t seed) {
        Random random(seed);
        return machine.Spin(SpinInput{machine.Model().bets.front(), "", forced}, random).resultJson;
    };
    // Without this check an empty catalog would skip the loop and pass.
    ASSERT_FALSE(lazy.Types().empty());
    for (const std::string& type : lazy.Types()) {
        SCOPED_TRACE(type);
        const Machine& machine = *lazy.Find(type);
        const Machine& reference = *eager.Find(type);
        reference.BuildForcedStops();
        EXPECT_FALSE(machine.ForcedStopsBuilt());
        EXPECT_EQ(machine.NeverPlayedLastSpinJson(), reference.NeverPlayedLastSpinJson());
        EXPECT_EQ(spin(machine, std::nullopt, 7), spin(reference, std::nullopt, 7));
        // Must stay ahead of the feature loop, since the first forced spin there builds the
        // tables.
        EXPECT_FALSE(machine.ForcedStopsBuilt());
        for (const Feature feature : FeaturesOf(type)) {
            SCOPED_TRACE(std::string(FeatureName(feature)));
            EXPECT_EQ(spin(machine, feature, 11), spin(reference, feature, 11));
        }
        EXPECT_TRUE(machine.ForcedStopsBuilt());
    }
}

}  // namespace
