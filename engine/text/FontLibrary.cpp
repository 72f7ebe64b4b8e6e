/*
 * Finds the font files on disk and keeps the opened fonts in one process-wide cache. Get starts
 * SDL_ttf when first needed, looks in the cache and otherwise calls Open, which asks FindFont for
 * the path. The cache owns the fonts it hands out, so pointers from Get are dead after Shutdown.
 */
#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/log/Log.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

namespace {

const char* FileOf(FontFace face) {
    switch (face) {
        case FontFace::Sans:
            return "DejaVuSans.ttf";
        case FontFace::SansBold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::CondensedBold:
            return "DejaVuSansCondensed-Bold.ttf";
        case FontFace::Serif:
            return "DejaVuSerif.ttf";
        case FontFace::SerifBold:
            return "DejaVuSerif-Bold.ttf";
    }
    // Each named face returns above; this serves a value cast from outside the enum.
    return "DejaVuSans.ttf";
}

std::optional<std::filesystem::path>& ChosenFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::vector<std::filesystem::path> SearchFolders() {
    if (ChosenFolder()) return {*ChosenFolder()};
    std::vector<std::filesystem::path> folders;
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/dejavu");
    folders.emplace_back("/usr/local/share/fonts/dejavu");
    return folders;
}

std::optional<std::filesystem::path> FindFont(FontFace face) {
    // With an error code, a folder that is missing or cannot be read counts as not found instead
    // of throwing.
    std::error_code error;
    for (const auto& folder : SearchFolders()) {
        const auto path = folder / FileOf(face);
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

// Close leaves the state as newly made, so it can run twice: from Shutdown and again from the
// destructor at exit.
struct State {
    bool started = false;
    std::map<std::tuple<FontFace, int, int>, FontHandle> open;
    std::map<FontFace, bool> reportedMissing;

    ~State() { Close(); }
    void Close() {
        open.clear();  // before the font engine stops
        reportedMissing.clear();
        if (started) TTF_Quit();
        started = false;
    }
};

State& Fonts() {
    static State state;
    return state;
}

bool Start(State& state) {
    if (state.started) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }
    state.started = true;
    return true;
}

FontHandle Open(State& state, FontFace face, int pixelSize, int outline) {
    const auto path = FindFont(face);
    if (!path) {
        // Open runs once per size and outline, but the missing file is reported once per face:
        // Sans asked for at 16 and then at 40 logs one line.
        if (!state.reportedMissing[face]) {
            std::string folders;
            for (const auto& folder : SearchFolders()) folders += " " + folder.string();
            Log::Error(std::string("Fonts: ") + FileOf(face) + " not found in" + folders +
                       " (install the fonts-dejavu-core package or choose another font folder)");
            state.reportedMissing[face] = true;
        }
        return nullptr;
    }
    FontHandle font(TTF_OpenFont(path->c_str(), pixelSize));
    if (!font) {
        Log::Error("Fonts: cannot open " + path->string() + ": " + TTF_GetError());
        return nullptr;
    }
    // The outline belongs to the font object, which is why it is part of the cache key: the plain
    // and outlined fonts of one text are separate handles.
    TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

}  // namespace

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, int outline) {
    State& state = Fonts();
    if (pixelSize <= 0 || !Start(state)) return nullptr;
    const auto key = std::make_tuple(face, pixelSize, outline);
    auto found = state.open.find(key);
    if (found != state.open.end()) return found->second.get();
    // A null result is stored too, so asking again with the same key neither searches the disk nor
    // logs again.
    return (state.open[key] = Open(state, face, pixelSize, outline)).get();
}

bool FontLibrary::Available() { return FindFont(FontFace::Sans).has_value(); }

bool FontLibrary::Draws(FontFace face, char32_t c) {
    // Which glyphs a face has does not depend on the size, so one fixed size does and adds at most
    // one cache entry per face.
    constexpr int PROBE_SIZE = 16;
    TTF_Font* font = Get(face, PROBE_SIZE);
    return !font || TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

// Cached fonts and cached failures stay as they are: the new folder counts for keys not asked for
// yet, and for the rest after Shutdown.
void FontLibrary::SetSearchFolder(std::optional<std::filesystem::path> folder) { ChosenFolder() = std::move(folder); }

void FontLibrary::Shutdown() { Fonts().Close(); }

}  // namespace engine
