/*
 * Turns the text of a model file into a MachineModel, refusing values outside the limits that
 * fixed-size tables such as the line evaluator's rely on. Parse drives it: a ModelReader wraps the
 * JSON root and the file name, and the Read functions fetch members through it, so a refused
 * member is named by file and JSON path. Rows are read before lines, pays and strips, which are
 * measured against them, and bets are checked once the lines are known. The first problem found
 * ends the parse with a ModelError.
 */
#include "server/math/MachineModel.h"

#include "server/math/ModelError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace slotserver::math {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 4> MODES{MODE_STANDARD, MODE_FREESPINS, MODE_RESPINS, MODE_BONUS};

// Reads one model file, naming the file and the JSON path of whatever is wrong.
class ModelReader {
public:
    // Both are kept by reference, so the JSON root and the file name must outlive the reader.
    ModelReader(const json& root, const std::string& fileName) : _root(root), _fileName(fileName) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ModelError(_fileName + ": " + field + ": " + problem);
    }

    // An absent optional member comes back as a shared JSON null, so callers treat a member left
    // out and one written as null alike. A required member written as null passes here and is left
    // to the caller's own checks.
    const json& Member(const std::string& name, bool required) const {
        static const json absent;
        const auto found = _root.find(name);
        if (found == _root.end()) {
            if (required) {
                Fail(name, "missing");
            }
            return absent;
        }
        return *found;
    }

    int Int(const json& value, const std::string& field, int min, int max) const {
        // 5.0 is refused too, since a JSON number with a decimal point is held as floating point.
        if (!value.is_number_integer()) {
            Fail(field, "not a whole number");
        }
        // Read as 64 bits so that 5000000000 is reported as out of range rather than first cut
        // down to an int.
        const auto number = value.get<int64_t>();
        if (number < min || number > max) {
            Fail(field, std::to_string(number) + " outside " + std::to_string(min) + ".." + std::to_string(max));
        }
        return static_cast<int>(number);
    }

    std::vector<int> IntList(const json& value, const std::string& field, int min, int max, bool allowEmpty) const {
        if (!value.is_array()) {
            Fail(field, "not a list");
        }
        if (value.empty() && !allowEmpty) {
            Fail(field, "empty");
        }
        std::vector<int> numbers;
        numbers.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            numbers.push_back(Int(value[i], field + "[" + std::to_string(i) + "]", min, max));
        }
        return numbers;
    }

    std::string Text(const std::string& name, bool required) const {
        const json& value = Member(name, required);
        // Null gives an empty text; for the required type, Parse then refuses the empty text.
        if (value.is_null()) {
            return {};
        }
        if (!value.is_string()) {
            Fail(name, "not a text");
        }
        return value.get<std::string>();
    }

private:
    const json& _root;
    const std::string& _fileName;
};

std::vector<std::vector<int>> ReadLines(const ModelReader& reader, const std::vector<int>& rows) {
    const json& value = reader.Member("lines", true);
    if (!value.is_array() || value.empty() || value.size() > MAX_LINES) {
        reader.Fail("lines", "not a list of 1 to " + std::to_string(MAX_LINES) + " lines");
    }
    std::vector<std::vector<int>> lines;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string field = "lines[" + std::to_string(i) + "]";
        // This bounds the row by the tallest reel allowed; the loop below compares it with the
        // actual reel, where 3 rows take 0 to 2.
        auto line = reader.IntList(value[i], field, 0, MAX_ROWS - 1, false);
        if (line.size() != rows.size()) {
            reader.Fail(field,
                        "has " + std::to_string(line.size()) + " rows for " + std::to_string(rows.size()) + " reels");
        }
        for (size_t reel = 0; reel < line.size(); ++reel) {
            if (line[reel] >= rows[reel]) {
                reader.Fail(field + "[" + std::to_string(reel) + "]",
                            "row " + std::to_string(line[reel]) + " beyond the reel's rows");
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::map<int, std::vector<int>> ReadPays(const ModelReader& reader, int reelCount) {
    const json& value = reader.Member("pays", true);
    if (!value.is_object()) {
        reader.Fail("pays", "not a map");
    }
    std::map<int, std::vector<int>> pays;
    for (const auto& [key, row] : value.items()) {
        const std::string field = "pays." + key;
        int icon = 0;
        // stoi stops at the first character that does not belong to the number: "12a" gives 12
        // with 2 of 3 characters used. It throws when there is no number or one too large for an
        // int. Both cases end as 0, which is refused below because icon numbers start at 1.
        try {
            size_t used = 0;
            icon = std::stoi(key, &used);
            if (used != key.size()) {
                icon = 0;
            }
        } catch (const std::exception&) {
            icon = 0;
        }
        if (icon < 1 || icon > MAX_ICON_ID) {
            reader.Fail(field, "not an icon number");
        }
        auto coefficients = reader.IntList(row, field, 0, 1000000, false);
        // The free-spin and bonus icons' rows hold what the machine pays by them
        // (free spins, wheel sectors, bonus rows); a line icon's row, a run per reel.
        const bool anywhereIcon = icon == SCATTER_ICON || icon == BONUS_ICON;
        if (anywhereIcon && coefficients.size() > MAX_ANYWHERE_PAYS) {
            reader.Fail(field, "longer than " + std::to_string(MAX_ANYWHERE_PAYS) + " entries");
        }
        // A run cannot be longer than the reels; a shorter row is allowed and leaves the longer
        // runs unpaid.
        if (!anywhereIcon && static_cast<int>(coefficients.size()) > reelCount) {
            reader.Fail(field, "longer than the number of reels");
        }
        pays[icon] = std::move(coefficients);
    }
    return pays;
}

std::map<std::string, ReelStrips> ReadReels(const ModelReader& reader, const std::vector<int>& rows) {
    const json& value = reader.Member("reels", true);
    if (!value.is_object()) {
        reader.Fail("reels", "not a map of modes");
    }
    std::map<std::string, ReelStrips> reels;
    for (const auto& [mode, strips] : value.items()) {
        const std::string field = "reels." + mode;
        if (std::find(MODES.begin(), MODES.end(), mode) == MODES.end()) {
            reader.Fail(field, "not a mode");
        }
        // Bonus strips are not tied to the reels: their number is free and the minimum length
        // below does not apply, though each still needs at least one stop.
        const bool anyCount = mode == MODE_BONUS;
        if (!strips.is_array() || strips.empty() || (!anyCount && strips.size() != rows.size())) {
            reader.Fail(field, "needs one strip for each of the " + std::to_string(rows.size()) + " reels");
        }
        ReelStrips modeStrips;
        for (size_t reel = 0; reel < strips.size(); ++reel) {
            const std::string stripField = field + "[" + std::to_string(reel) + "]";
            if (strips[reel].is_array() && strips[reel].empty()) {
                reader.Fail(stripField, "empty strip");
            }
            auto strip = reader.IntList(strips[reel], stripField, 1, MAX_ICON_ID, false);
            if (strip.size() > MAX_STRIP_LENGTH) {
                reader.Fail(stripField, "longer than " + std::to_string(MAX_STRIP_LENGTH) + " stops");
            }
            // A shorter strip could not fill the reel's rows with distinct stops.
            if (!anyCount && static_cast<int>(strip.size()) < rows[reel]) {
                reader.Fail(stripField, "shorter than the reel's " + std::to_string(rows[reel]) + " rows");
            }
            modeStrips.push_back(std::move(strip));
        }
        reels[mode] = std::move(modeStrips);
    }
    // Strips falls back on this mode, so a model must have it.
    if (!reels.contains(std::string(MODE_STANDARD))) {
        reader.Fail("reels.STANDARD", "missing");
    }
    return reels;
}

// Line pays are in units of the bet per line, so a bet must split evenly: with 20 lines a bet of
// 100 is 5 a line, while 50 leaves 10 over and is refused. ReadLines has already refused an empty
// list, so the divisor is at least 1.
void CheckBets(const ModelReader& reader, const std::vector<int>& bets, size_t lineCount) {
    for (size_t i = 0; i < bets.size(); ++i) {
        if (bets[i] % static_cast<int>(lineCount) != 0) {
            reader.Fail("bets[" + std::to_string(i) + "]",
                        std::to_string(bets[i]) + " is not a multiple of the " + std::to_string(lineCount) + " lines");
        }
    }
}

}  // namespace

// A mode without strips of its own gets the standard ones, which at() finds in a parsed model
// because ReadReels requires them. The reference points into the model's map, so it must not be
// kept beyond the model.
const ReelStrips& MachineModel::Strips(std::string_view mode) const {
    const auto found = reels.find(std::string(mode));
    return found != reels.end() ? found->second : reels.at(std::string(MODE_STANDARD));
}

MachineModel MachineModel::Parse(const std::string& text, const std::string& fileName) {
    // With exceptions switched off, malformed text gives a discarded value, which gets the same
    // message as a root that is not an object.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw ModelError(fileName + ": not a JSON object");
    }
    const ModelReader reader(root, fileName);
    MachineModel model;
    model.fileName = fileName;
    model.type = reader.Text("type", true);
    if (model.type.empty()) {
        reader.Fail("type", "empty");
    }
    const json& version = reader.Member("version", false);
    model.version = version.is_null() ? 1 : reader.Int(version, "version", 0, 1000000);
    const json& rtp = reader.Member("declaredRtp", false);
    if (!rtp.is_null()) {
        // Both bounds are excluded: 95.5 passes, 0 and 100 do not.
        if (!rtp.is_number() || rtp.get<double>() <= 0 || rtp.get<double>() >= 100) {
            reader.Fail("declaredRtp", "not a percentage between 0 and 100");
        }
        model.declaredRtp = rtp.get<double>();
    }
    model.side = reader.Text("side", false);
    model.description = reader.Text("description", false);
    model.rows = reader.IntList(reader.Member("rows", true), "rows", 1, MAX_ROWS, false);
    if (model.ReelCount() > MAX_REELS) {
        reader.Fail("rows", "more than " + std::to_string(MAX_REELS) + " reels");
    }
    model.bets = reader.IntList(reader.Member("bets", true), "bets", 1, 100000000, false);
    model.lines = ReadLines(reader, model.rows);
    CheckBets(reader, model.bets, model.lines.size());
    model.pays = ReadPays(reader, model.ReelCount());
    model.reels = ReadReels(reader, model.rows);
    const json& field = reader.Member("field", false);
    if (!field.is_null()) {
        model.field = reader.IntList(field, "field", 0, 1000, true);
    }
    const json& bonusLines = reader.Member("bonusLineNumbers", false);
    if (!bonusLines.is_null()) {
        model.bonusLineNumbers = reader.IntList(bonusLines, "bonusLineNumbers", 0, 1000, true);
    }
    const json& features = reader.Member("features", false);
    if (!features.is_null()) {
        if (!features.is_object()) {
            reader.Fail("features", "not an object");
        }
        // Only the outer shape is checked here; the content is kept as JSON text, so errors inside
        // it do not show up in this parse.
        model.featuresJson = features.dump();
    }
    return model;
}

}  // namespace slotserver::math
