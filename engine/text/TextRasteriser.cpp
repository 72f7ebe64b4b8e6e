/*
 * Turns a string and a style into an ARGB surface, or into the size or line count it would have.
 * BreakLines splits the text, LayOut measures the lines and adds room for outline and shadow, and
 * Rasterise stamps each line's shadow, outline and fill, in that order, through BlendOver. Measure
 * and LineCount use the same LayOut, so their answers agree with what is drawn. Without a font, or
 * with empty text, the results are zero or null.
 */
#include "engine/text/TextRasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// `lines` and `widths` run in parallel. `widths` holds the bare text, while `width` and `height`
// include the outline on both sides and the shadow room once.
struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineHeight = 0;
    int pad = 0;  // outline on each side
    int shadowX = 0, shadowY = 0;  // extra room for the shadow
    int width = 0, height = 0;
};

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

bool HasShadow(const TextStyle& style) { return style.shadowColor.a > 0; }

Layout LayOut(TTF_Font* font, std::string_view text, const TextStyle& style, float wrapWidth) {
    Layout layout;
    layout.pad = std::max(0, style.outlineWidth);
    // The outline takes its room from the wrap width: 200 with an outline of 3 leaves 194 for
    // text. BreakLines reads 0 as no wrapping.
    const float usable = wrapWidth > 0 && style.wrap ? wrapWidth - 2.0f * static_cast<float>(layout.pad) : 0;
    layout.lines = TextRasteriser::BreakLines(font, text, usable);
    layout.lineHeight = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing));
    int widest = 0;
    for (const auto& line : layout.lines) {
        layout.widths.push_back(TextWidth(font, line));
        widest = std::max(widest, layout.widths.back());
    }
    if (HasShadow(style)) {
        // Rounded up, while Rasterise rounds the offset to the nearest pixel, so the room is never
        // less than the shift: -2.2 reserves 3 and moves 2.
        layout.shadowX = static_cast<int>(std::ceil(std::abs(style.shadowOffset.x)));
        layout.shadowY = static_cast<int>(std::ceil(std::abs(style.shadowOffset.y)));
    }
    const int lines = static_cast<int>(layout.lines.size());
    layout.width = widest + 2 * layout.pad + layout.shadowX;
    // The last line counts with the full font height, not the line step: 3 lines with step 20,
    // font height 24, pad 2 and shadow 3 give 40 + 24 + 4 + 3 = 71.
    layout.height = std::max(0, lines - 1) * layout.lineHeight + TTF_FontHeight(font) + 2 * layout.pad + layout.shadowY;
    return layout;
}

// Opaque on purpose: StampLine passes the colour's alpha to BlendOver as opacity, and it must not
// count twice.
SDL_Color ToSdl(Color color) { return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), 255}; }

void StampLine(SDL_Surface* block, TTF_Font* font, const std::string& line, Color color, int x, int y) {
    if (line.empty() || color.a <= 0) return;
    const SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(color)));
    if (!glyphs) return;
    TextRasteriser::BlendOver(block, glyphs.get(), x, y, color.a);
}

}  // namespace

namespace {

// `word` cut between characters into pieces each as wide as fits `wrapWidth`
// (at least one character each), for a word wider than the line.
std::vector<std::string> SplitWord(TTF_Font* font, const std::string& word, float wrapWidth) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t at = 0; at < word.size();) {
        // A UTF-8 character is its first byte plus the following bytes of the form 10xxxxxx, so
        // one of two bytes, such as C3 A9, is never cut apart.
        std::size_t next = at + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
        const std::string character = word.substr(at, next - at);
        if (!piece.empty() && static_cast<float>(TextWidth(font, piece + character)) > wrapWidth) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
        piece += character;
        at = next;
    }
    // The last piece is pushed unconditionally, so the result is never empty; BreakLines relies on
    // that for back() and end() - 1.
    pieces.push_back(std::move(piece));
    return pieces;
}

}  // namespace

std::vector<std::string> TextRasteriser::BreakLines(TTF_Font* font, std::string_view text, float wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // `<=` lets a final newline open one more, empty line: "a\n" gives "a" and "". Empty text
    // gives one empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0 || !font) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t wordStart = 0;
            // Two spaces in a row yield an empty word, which adds its space only to a line already
            // begun: "a  b" keeps both spaces, "  a" becomes "a".
            while (wordStart <= paragraph.size()) {
                const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
                const std::string word(paragraph.substr(wordStart, wordEnd - wordStart));
                wordStart = wordEnd + 1;
                if (static_cast<float>(TextWidth(font, word)) > wrapWidth) {
                    std::vector<std::string> pieces = SplitWord(font, word, wrapWidth);
                    // A word too wide for any line starts on a new one. Its last piece stays open
                    // as the current line, so the next word can still join it.
                    if (!line.empty()) lines.push_back(line);
                    lines.insert(lines.end(), pieces.begin(), pieces.end() - 1);
                    line = pieces.back();
                    continue;
                }
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && static_cast<float>(TextWidth(font, candidate)) > wrapWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

Vec2 TextRasteriser::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    TTF_Font* font = FontLibrary::Get(style.face, style.fontSize);
    if (!font || text.empty()) return {};
    const Layout layout = LayOut(font, text, style, wrapWidth);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

int TextRasteriser::LineCount(std::string_view text, const TextStyle& style, float wrapWidth) {
    TTF_Font* font = FontLibrary::Get(style.face, style.fontSize);
    if (!font || text.empty()) return 0;
    return static_cast<int>(LayOut(font, text, style, wrapWidth).lines.size());
}

SurfaceHandle TextRasteriser::Rasterise(std::string_view text, const TextStyle& style, Color fill, float wrapWidth) {
    TTF_Font* font = FontLibrary::Get(style.face, style.fontSize);
    if (!font || text.empty()) return nullptr;
    TTF_Font* outline =
        style.outlineWidth > 0 ? FontLibrary::Get(style.face, style.fontSize, style.outlineWidth) : nullptr;
    const Layout layout = LayOut(font, text, style, wrapWidth);
    // A text with no width, such as a lone newline without outline or shadow, still gets a surface
    // one pixel wide.
    SurfaceHandle block(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, layout.width), std::max(1, layout.height), 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, 0);
    // This is the widest line's width, the span lines are aligned in: with 100, a line of 60 moves
    // by 20 when centred and by 40 when right-aligned.
    const int textWidth = layout.width - 2 * layout.pad - layout.shadowX;
    // A shadow to the left needs its room on the left: with an offset of -4 the text starts at 4
    // and the shadow at 0. The same holds upwards for y.
    const int originX = style.shadowOffset.x < 0 && HasShadow(style) ? layout.shadowX : 0;
    const int originY = style.shadowOffset.y < 0 && HasShadow(style) ? layout.shadowY : 0;
    const int shadowDx = static_cast<int>(std::lround(style.shadowOffset.x));
    const int shadowDy = static_cast<int>(std::lround(style.shadowOffset.y));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        int x = originX;
        if (style.horizontal == HorizontalAlign::Center) x += (textWidth - layout.widths[i]) / 2;
        if (style.horizontal == HorizontalAlign::Right) x += textWidth - layout.widths[i];
        const int y = originY + static_cast<int>(i) * layout.lineHeight;
        const std::string& line = layout.lines[i];
        if (HasShadow(style)) {
            TTF_Font* shadowFont = outline ? outline : font;
            // Glyphs from the outlined font already include the outline's margin on each side;
            // plain ones must be moved in by `pad` to line up with them.
            const int inset = outline ? 0 : layout.pad;
            StampLine(block.get(), shadowFont, line, style.shadowColor, x + inset + shadowDx, y + inset + shadowDy);
        }
        if (outline) StampLine(block.get(), outline, line, style.outlineColor, x, y);
        // The fill's alpha is left out so that the pixels do not depend on it, as Text needs to
        // fade without making them again.
        StampLine(block.get(), font, line, fill.WithAlpha(1), x + layout.pad, y + layout.pad);
    }
    return block;
}

// Source-over blending with colours not premultiplied by alpha, clipped to `dst`. `dst` must be
// ARGB8888, since its pixels are read as such unchecked; only `src` is converted.
void TextRasteriser::BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, float opacity) {
    SurfaceHandle converted;
    const SDL_Surface* argb = src;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
        argb = converted.get();
    }
    if (!argb) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + argb->w), y1 = std::min(dst->h, y + argb->h);
    for (int py = y0; py < y1; ++py) {
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + py * dst->pitch);
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                  (py - y) * argb->pitch);
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t s = from[px - x];
            const float sa = static_cast<float>(s >> 24) / 255.0f * opacity;
            // Skipping here also keeps outA above zero for the division below.
            if (sa <= 0) continue;
            const std::uint32_t d = to[px];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            const float outA = sa + da * (1 - sa);
            const auto channel = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF), dc = static_cast<float>((d >> shift) & 0xFF);
                // Dividing by outA takes the alpha weighting out again, so over a transparent
                // pixel the source colour stays unchanged. Half-opaque white over opaque black
                // gives 127.5, rounded to 128.
                return static_cast<std::uint32_t>((sc * sa + dc * da * (1 - sa)) / outA + 0.5f) << shift;
            };
            to[px] = (static_cast<std::uint32_t>(outA * 255.0f + 0.5f) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace engine
