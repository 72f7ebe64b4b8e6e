#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's stored choices: named ints, floats and texts kept as one JSON
// object in a file. Set and Delete change memory only; Save writes the file
// atomically when something changed. A damaged file is logged and read as
// empty. A Get of a key that holds another type gives the default.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True when the file holds what memory holds (nothing to write counts).
    bool Save();
    bool HasUnsavedChanges() const { return _changed; }
    const std::filesystem::path& File() const { return _file; }

    // The preferences file of the data folder in use, loaded on first use and
    // again when the data folder changes (unsaved changes are saved first).
    // The engine saves it at the end of every frame that changed it.
    static Preferences& Shared();
    // Saves the shared preferences when they were loaded and changed; loads nothing.
    static void SaveShared();
    // Forgets the shared preferences, unsaved changes too: for a data folder
    // that is gone (a test's). The next Shared() loads them again.
    static void DiscardShared();

private:
    using Value = std::variant<int, float, std::string>;

    static std::unique_ptr<Preferences>& SharedSlot();
    void Load();
    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace engine
