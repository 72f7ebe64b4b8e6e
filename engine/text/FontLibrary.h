#pragma once

#include <filesystem>
#include <optional>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Sans, SansBold, CondensedBold, Serif, SerifBold };

// The DejaVu fonts, found at run time and opened once per face, size and
// outline. The folder is the one the application chose (and then only that
// one), otherwise the usual system folders; a missing font is one clear error
// line, and text that needs it is not drawn.
class FontLibrary {
public:
    // nullptr when the font cannot be opened (already logged).
    static TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);
    static bool Available();
    // Whether `face` has a glyph for `c`; true when the font cannot be opened,
    // since nothing is drawn then anyway.
    static bool Draws(FontFace face, char32_t c);
    // Looks only in `folder` from now on; nullopt goes back to the system folders.
    static void SetSearchFolder(std::optional<std::filesystem::path> folder);
    // Closes every font and stops the font engine; the next Get starts it again.
    static void Shutdown();
};

}  // namespace engine
