/*
 * Loads a folder of model files into ready machines and looks them up by type. Load reads and
 * checks the files one after another, then builds the machines in parallel, each from its own
 * model. Create picks the machine class by the model's type. Machines are kept in file-name order,
 * and a single bad file or failed build ends the whole load with an exception, so no partly filled
 * catalog is returned.
 */
#include "server/math/MachineCatalog.h"

#include "server/math/africa/AfricaMachine.h"
#include "server/math/carnival/CarnivalMachine.h"
#include "server/math/heavenhell/HeavenHellMachine.h"
#include "server/math/sisters/SistersMachine.h"
#include "server/math/vikings/VikingsMachine.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

namespace slotserver::math {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ModelError(path.filename().string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LowerCase(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

MachineCatalog MachineCatalog::Load(const std::filesystem::path& modelsFolder) {
    std::error_code error;
    // With the error code a missing folder gives false instead of a filesystem exception, so it
    // too ends as a ModelError.
    if (!std::filesystem::is_directory(modelsFolder, error)) {
        throw ModelError(modelsFolder.string() + ": not a folder of machine models");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(modelsFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting fixes which error is reported first and the order of
    // the machines.
    std::sort(files.begin(), files.end());
    std::set<std::string> types;
    std::vector<MachineModel> models;
    for (const auto& path : files) {
        const std::string fileName = path.filename().string();
        MachineModel model = MachineModel::Parse(ReadFile(path), fileName);
        // A file Africa.json of type AFRICA is refused, as africa.json is expected.
        if (LowerCase(model.type) + ".json" != fileName) {
            throw ModelError(fileName + ": type: " + model.type + " does not match the file name");
        }
        if (!types.insert(model.type).second) {
            throw ModelError(fileName + ": type: a second model of " + model.type);
        }
        models.push_back(std::move(model));
    }
    // A machine's reel tables take tens of milliseconds to make: the machines
    // are built side by side, and the first failure in file order is the one
    // reported.
    std::vector<std::future<std::unique_ptr<Machine>>> built;
    for (MachineModel& model : models) {
        // Each task moves from its own element of `models`, which must not grow from here on. As
        // `built` is declared later, its futures are destroyed first and wait for their tasks
        // before the models go.
        built.push_back(std::async(std::launch::async, [&model] { return Create(std::move(model)); }));
    }
    MachineCatalog catalog;
    std::exception_ptr failure;
    for (auto& machine : built) {
        try {
            catalog._machines.push_back(machine.get());
        } catch (...) {
            // Later failures are dropped, but the loop still waits for each build.
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return catalog;
}

std::unique_ptr<Machine> MachineCatalog::Create(MachineModel model) {
    if (model.type == "AFRICA") {
        return std::make_unique<AfricaMachine>(std::move(model));
    }
    if (model.type == "CARNIVAL") {
        return std::make_unique<CarnivalMachine>(std::move(model));
    }
    if (model.type == "HEAVENHELL") {
        return std::make_unique<HeavenHellMachine>(std::move(model));
    }
    if (model.type == "VIKINGS") {
        return std::make_unique<VikingsMachine>(std::move(model));
    }
    if (model.type == "SISTERS") {
        return std::make_unique<SistersMachine>(std::move(model));
    }
    throw ModelError(model.fileName + ": type: no rules for a machine of kind " + model.type);
}

// The match is exact, capitals included; the catalog keeps ownership of the machine returned.
const Machine* MachineCatalog::Find(std::string_view type) const {
    for (const auto& machine : _machines) {
        if (machine->Model().type == type) {
            return machine.get();
        }
    }
    return nullptr;
}

std::vector<std::string> MachineCatalog::Types() const {
    std::vector<std::string> types;
    for (const auto& machine : _machines) {
        types.push_back(machine->Model().type);
    }
    return types;
}

}  // namespace slotserver::math
