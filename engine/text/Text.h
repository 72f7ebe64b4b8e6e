#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Sprite;

// A text drawn in the owner's rect in its colour: aligned, wrapped at the
// rect's width, optionally outlined and shadowed. The pixels are made only
// when what they show changes (text, style, colour, width, fitted size);
// fading through the colour's alpha does not make them again.
class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string value, int fontSize = 40) : text(std::move(value)) { style.fontSize = fontSize; }

    std::string text;
    TextStyle style;
    // Shrinks the font (down to minFontSize) until the text fits the rect.
    bool bestFit = false;
    int minFontSize = 12;

    // The block's size at the current style and rect width.
    Vec2 PreferredSize() const;
    // The block's size as drawn: at the fitted font size when it best-fits.
    Vec2 LaidOutSize() const;
    // The lines it is drawn in.
    int LineCount() const;
    // How many times this text was set into pixels.
    std::uint64_t RasterisationCount() const { return _rasterisations; }

    void Draw(Renderer& renderer) override;

private:
    struct Key {
        std::string text;
        TextStyle style;
        Color rgb;
        float width = 0;
        bool operator==(const Key&) const = default;
    };

    Key CurrentKey() const;
    TextStyle LaidOutStyle(const Key& key) const;
    int FittedSize(const Key& key) const;
    void Refresh();

    Key _key;
    bool _hasKey = false;
    std::shared_ptr<Sprite> _sprite;
    std::uint64_t _rasterisations = 0;
};

}  // namespace engine
