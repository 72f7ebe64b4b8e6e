#pragma once

#include <filesystem>

// The pictures the local gallery offers when the settings name no folder of
// their own: portraits of the machines' characters and symbols, drawn by the
// game and written once into a folder of the data folder.
class SamplePictures {
public:
    static constexpr const char* FOLDER = "gallery";
    static constexpr int SIDE = 512;

    // The sample folder of the data folder, filled when it holds no picture
    // yet; a failure to write is logged and leaves what could be written.
    static std::filesystem::path EnsureInDataFolder();
    static void WriteInto(const std::filesystem::path& folder);
};
