#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/Language.h"

// Texts by key in the language the build uses. Language documents are XML:
//
//   <Language ID="0" LANG="English" CODE="en">
//     <Text key="POPUP_TEMP_UNAVAILABLE">...</Text>
//   </Language>
//
// each child of the root, whatever its name, being one entry. The documents
// are read when the manager is created; one that is missing or damaged is
// logged and left out, so the others still serve. The build's language
// setting names a language by its ID, its CODE or its LANG name.
class LocalizationManager : public engine::Component {
public:
    static constexpr std::string_view UNDEFINED = "Undefined";
    // Where the shipped language documents live, under the assets folder.
    static constexpr std::string_view LANGUAGE_FOLDER = "lang";

    LocalizationManager() = default;
    LocalizationManager(int languageId, std::vector<std::filesystem::path> files)
        : currentLanguageID(languageId), languageFiles(std::move(files)) {}
    // The language named by the setting `languageId` once the documents are read.
    LocalizationManager(std::string languageId, std::vector<std::filesystem::path> files)
        : languageFiles(std::move(files)), _languageSetting(std::move(languageId)) {}

    // The manager; set when it is created.
    static inline engine::Ref<LocalizationManager> instance;

    int currentLanguageID = 0;
    std::vector<std::filesystem::path> languageFiles;
    std::vector<Language> languages;

    // The first entry for `key` in a language with the current id, else "Undefined".
    std::string GetText(std::string_view key) const;

    // The manager's text, or "Undefined" (logged) when there is no manager.
    static std::string Text(std::string_view key);

    // The .xml documents of a folder, by file name.
    static std::vector<std::filesystem::path> DocumentsIn(const std::filesystem::path& folder);

    // The language a document describes; none, with the reason, when it cannot be read.
    static std::optional<Language> ReadLanguage(const std::filesystem::path& file, std::string* error);

    // The id of the language a setting names: an integer id as it stands,
    // else the language whose code or name it matches, ignoring case.
    static std::optional<int> FindLanguage(const std::vector<Language>& languages, std::string_view languageId);

protected:
    void Awake() override;

private:
    void LoadDocuments();
    void ChooseLanguage();

    std::string _languageSetting;
};
