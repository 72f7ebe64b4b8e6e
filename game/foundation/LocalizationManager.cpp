/*
 * Reads language documents into memory and answers text lookups by key in the current language.
 * Awake publishes the manager, loads the files and only then picks a language, because a code or
 * name can be matched only against loaded documents. Text is the static way in and passes the key
 * to GetText on the published manager. A lookup that finds nothing returns UNDEFINED.
 */
#include "game/foundation/LocalizationManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/AsciiCase.h"
#include "engine/xml/XmlDocument.h"

namespace {

constexpr std::string_view ROOT = "Language";
constexpr std::string_view WHITESPACE = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITESPACE);
    // Text of whitespace alone ends here, since substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1);
}

std::optional<int> ParseId(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is taken off first: " +7 " gives 7.
    if (text.starts_with('+')) text.remove_prefix(1);
    int id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must use up the whole text: 12 parses, while 12a, empty text and values beyond
    // int give nothing.
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return id;
}

}  // namespace

std::string LocalizationManager::GetText(std::string_view key) const {
    for (const Language& language : languages) {
        // The search goes on past a matching language that lacks the key, so two documents with
        // one ID add to each other and the earlier one wins on shared keys.
        if (language.languageID != currentLanguageID) continue;
        for (const TextKeyValue& entry : language.textKeyValueList) {
            if (entry.key == key) return entry.value;
        }
    }
    return std::string(UNDEFINED);
}

std::string LocalizationManager::Text(std::string_view key) {
    if (const LocalizationManager* manager = instance.Get()) return manager->GetText(key);
    engine::Log::Warning("LocalizationManager: no manager for the text " + std::string(key));
    return std::string(UNDEFINED);
}

std::vector<std::filesystem::path> LocalizationManager::DocumentsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> documents;
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty range instead of an
    // exception, and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml") documents.push_back(entry.path());
    }
    if (error) engine::Log::Error("LocalizationManager: cannot list " + folder.string() + ": " + error.message());
    // Directory order is unspecified; sorting makes the order repeatable.
    std::sort(documents.begin(), documents.end());
    return documents;
}

// error must not be null, because the failures below write through it.
std::optional<Language> LocalizationManager::ReadLanguage(const std::filesystem::path& file, std::string* error) {
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::FromFile(file, error);
    if (!document) return std::nullopt;
    const engine::XmlElement root = document->Root();
    if (root.Name() != ROOT) {
        *error = file.string() + ": the root element is <" + std::string(root.Name()) + ">, not <Language>";
        return std::nullopt;
    }
    // A missing ID reads as empty text, which ParseId rejects, so ID is required while LANG and
    // CODE may be absent.
    const std::optional<int> id = ParseId(root.Attribute("ID").value_or(""));
    if (!id) {
        *error = file.string() + ": the language ID \"" + root.Attribute("ID").value_or("") + "\" is not an integer";
        return std::nullopt;
    }
    Language language;
    language.languageID = *id;
    language.languageString = root.Attribute("LANG").value_or("");
    language.languageCode = root.Attribute("CODE").value_or("");
    for (const engine::XmlElement& entry : root.Children()) {
        language.textKeyValueList.push_back({entry.Attribute("key").value_or(""), entry.Text()});
    }
    return language;
}

std::optional<int> LocalizationManager::FindLanguage(const std::vector<Language>& languages,
                                                     std::string_view languageId) {
    // A number is taken as the ID without a look at the loaded languages, so "3" returns 3 even if
    // no such language exists; ChooseLanguage checks that afterwards.
    if (const std::optional<int> id = ParseId(languageId)) return id;
    for (const Language& language : languages) {
        if (engine::EqualsIgnoringCase(language.languageCode, languageId) ||
            engine::EqualsIgnoringCase(language.languageString, languageId)) {
            return language.languageID;
        }
    }
    return std::nullopt;
}

void LocalizationManager::Awake() {
    instance = this;
    engine::GameObject::DontDestroyOnLoad(Owner());
    LoadDocuments();
    ChooseLanguage();
}

void LocalizationManager::LoadDocuments() {
    for (const std::filesystem::path& file : languageFiles) {
        std::string error;
        if (std::optional<Language> language = ReadLanguage(file, &error)) {
            languages.push_back(std::move(*language));
        } else {
            engine::Log::Error("LocalizationManager: language document left out: " + error);
        }
    }
}

void LocalizationManager::ChooseLanguage() {
    if (languages.empty()) {
        engine::Log::Warning("LocalizationManager: no language is loaded; texts read \"Undefined\"");
        return;
    }
    if (!_languageSetting.empty()) {
        if (const std::optional<int> id = FindLanguage(languages, _languageSetting)) {
            currentLanguageID = *id;
        } else {
            engine::Log::Warning("LocalizationManager: no language is called \"" + _languageSetting +
                                 "\"; using language " + std::to_string(currentLanguageID));
        }
    }
    // This check covers a numeric setting as well as the default. The ID is kept even when it
    // fails, so GetText then matches no language.
    const bool loaded = std::any_of(languages.begin(), languages.end(), [this](const Language& language) {
        return language.languageID == currentLanguageID;
    });
    if (!loaded) {
        engine::Log::Warning("LocalizationManager: language " + std::to_string(currentLanguageID) +
                             " is not loaded; texts read \"Undefined\"");
    }
}
