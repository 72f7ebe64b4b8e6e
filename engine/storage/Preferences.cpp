/*
 * Keeps typed values in a map that is loaded from JSON on construction and written back by Save.
 * Setters and deletes mark _changed only when they alter the map, and that flag decides whether
 * Save touches the disk. One shared instance sits in SharedSlot, tied to the data folder's current
 * path.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrivateFile.h"

namespace engine {

namespace {

constexpr const char* SHARED_FILE_NAME = "preferences.json";

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Preferences::Load() {
    std::error_code code;
    // A missing file is the normal first start: the map stays empty and nothing is logged.
    if (!std::filesystem::exists(_file, code)) return;
    std::string error;
    const std::optional<std::string> text = PrivateFile::Read(_file, &error);
    if (!text) {
        Log::Error("preferences not read, starting empty: " + error);
        return;
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the check below catches both cases.
    const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Error("preferences file " + _file.string() + " is damaged, starting empty");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // The bounds keep the int conversion from cutting off digits: 3000000000 is above
        // 2147483647 and falls through to the warning.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            _values.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            _values.emplace(key, value.get<float>());
        } else if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else {
            // The entry stays in the file until the next Save that writes, which stores only what
            // the map holds.
            Log::Warning("preference \"" + key + "\" has an unknown kind of value and is dropped");
        }
    }
}

// Null means either no such key or a value of another type; nothing is converted, so GetFloat on a
// stored int gives the default.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::Put(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // The variants compare type first, then value: replacing int 1 with float 1.0 counts as a
    // change, storing int 1 again does not.
    if (found != _values.end() && found->second == value) return;
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _changed = true;
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _changed = true;
    }
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _changed = true;
}

bool Preferences::Save() {
    if (!_changed) return true;
    // Starts as an object, so an empty map is written as {}. A default json value would be written
    // as null, which Load rejects as damaged.
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& entry : _values) {
        const std::string& key = entry.first;
        std::visit([&stored, &key](const auto& held) { stored[key] = held; }, entry.second);
    }
    std::string error;
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default
    // handler would throw.
    if (!AtomicFile::Write(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), &error)) {
        Log::Error("preferences not saved: " + error);
        // _changed stays set, so a later Save tries again.
        return false;
    }
    _changed = false;
    return true;
}

std::unique_ptr<Preferences>& Preferences::SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

void Preferences::SaveShared() {
    // Looks at the slot directly, because Shared() would load the file.
    if (const std::unique_ptr<Preferences>& shared = SharedSlot(); shared && shared->HasUnsavedChanges())
        shared->Save();
}

void Preferences::DiscardShared() { SharedSlot().reset(); }

Preferences& Preferences::Shared() {
    std::unique_ptr<Preferences>& shared = SharedSlot();
    const std::filesystem::path file = DataFolder::File(SHARED_FILE_NAME);
    // The path is compared on every call, so a reference from an earlier Shared() dangles once the
    // folder has changed and this runs again.
    if (!shared || shared->File() != file) {
        // The old object remembers its own path, so this writes to the previous folder.
        if (shared) shared->Save();
        shared = std::make_unique<Preferences>(file);
    }
    return *shared;
}

}  // namespace engine
