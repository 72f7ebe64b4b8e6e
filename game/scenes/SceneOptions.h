#pragma once

#include <filesystem>
#include <string>

// What the scene builders need to know of the run.
struct SceneOptions {
    std::filesystem::path assetsDir;  // holds lang/ with the language documents
    std::string languageId = "en";  // the settings' languageId
};
