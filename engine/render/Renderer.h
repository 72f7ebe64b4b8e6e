#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/sdl/SdlHandles.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class GameObject;
class Graphic;
class Scene;
class SceneManager;
class Sprite;

struct WindowOptions {
    std::string title;
    int width = 540;  // the window's size in screen pixels; the canvas is scaled and letter-boxed into it
    int height = 960;
    // SDL's software renderer instead of the accelerated one; also chosen when
    // the accelerated one is an OpenGL that draws on the processor.
    bool software = false;
    bool vsync = true;
    // The smallest the player may make it: below a quarter of the canvas the texts are unreadable.
    int minWidth = 270;
    int minHeight = 480;
};

// A corner of a textured triangle: a point in local space and where it falls
// on the sprite, 0..1 across and down.
struct TexturedVertex {
    Vec2 local;
    Vec2 uv;
};

// Draws the loaded scenes on SDL's renderer, onto a window or, headless, onto
// an off-screen surface through SDL's software renderer (no display needed).
// Both keep the logical canvas (1080 x 1920 by default) and scale it to the
// target; graphics draw in canvas units and never see the difference.
class Renderer {
public:
    // Portrait; root objects are laid out on it (Engine::CanvasSize).
    static constexpr Vec2 DEFAULT_CANVAS{1080, 1920};

    // Off-screen; the target defaults to the canvas size. nullptr (logged) on failure.
    static std::unique_ptr<Renderer> CreateHeadless(Vec2 canvas = DEFAULT_CANVAS, Vec2 target = {});
    // A window on the current display; nullptr (logged) when no window can be opened.
    static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options, Vec2 canvas = DEFAULT_CANVAS);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return _window == nullptr; }
    Vec2 CanvasSize() const { return _canvas; }
    // Target pixels a canvas unit spans (the letter-box scale).
    float PixelsPerCanvasUnit() const;
    // The canvas background; clear (alpha 0) skips filling it, for scenes
    // whose own opaque background covers the canvas.
    Color clearColor = Color::Black();

    // Off, Render draws nothing: for a headless run on the virtual clock,
    // whose screenshots draw for themselves, so that game logic and not
    // drawing bounds how fast it plays.
    bool drawsEveryFrame = true;
    // On, Render first takes the frame's fingerprint (each draw it would make,
    // hashed with its clip, and its bounds on the canvas, without drawing) and
    // draws only what differs from the frame on screen: nothing for an
    // unchanged frame, and, on a software renderer (whose screen keeps its
    // pixels between frames), only the part of the canvas the changed draws
    // cover, old and new. The whole frame is drawn again after REDRAW_FRAMES
    // frames without one, so a window the system uncovered gets its pixels
    // back. A still screen costs almost nothing, a small animation little.
    // Windows start with it on.
    bool drawsOnlyChanges = false;
    static constexpr int REDRAW_FRAMES = 120;

    // One frame: clears, draws every loaded scene in draw order, shows it.
    void Render(SceneManager& scenes);
    // Draws the scenes into the back buffer without showing them.
    void Draw(SceneManager& scenes);
    // Draws the engine's scenes and reads the result back (at target resolution).
    PixelBuffer Capture();
    PixelBuffer Capture(SceneManager& scenes);
    // What the target holds now, read back without drawing.
    PixelBuffer Shown();
    // Captures the engine's scenes into a PNG file; false (logged) on failure.
    bool Screenshot(const std::string& path);
    bool Screenshot(SceneManager& scenes, const std::string& path);
    static bool SavePng(const PixelBuffer& pixels, const std::string& path);

    // Drawing primitives for graphics. `source` is in sprite pixels, `dest` in
    // the local space that `world` places on the canvas.
    void DrawSprite(const Sprite& sprite, const Rect& source, const Rect& dest, const Affine& world, Color tint);
    void DrawTriangles(const Sprite& sprite, std::span<const TexturedVertex> vertices, const Affine& world, Color tint);
    // The sprite over `dest`, sampled once per canvas pixel (the nearest
    // texel) into a texture of its own and copied: for a large turned
    // picture several times cheaper than the textured mesh SDL's software
    // renderer would fill, at the price of unsmoothed edges.
    void DrawResampled(const Sprite& sprite, const Rect& dest, const Affine& world, Color tint);
    void FillRect(const Rect& dest, const Affine& world, Color color);
    // A one-pixel white sprite, for flat colour.
    const Sprite& WhiteSprite() const { return *_white; }

    // Frames Render drew and showed since the renderer was made.
    std::uint64_t ShownFrameCount() const { return _shownFrames; }
    // Sprite draws issued since the renderer was made (for tests and benches).
    std::uint64_t DrawCallCount() const { return _drawCalls; }
    std::size_t TextureCount() const { return _textures.size(); }
    // A texture not drawn in this many drawn frames goes, though its sprite
    // lives on (art is cached for the run): the screens left keep none, and
    // one drawn again is uploaded again.
    static constexpr std::uint64_t UNUSED_TEXTURE_FRAMES = 300;

private:
    struct CachedTexture {
        std::weak_ptr<const void> lifetime;
        TextureHandle texture;
        std::uint64_t drawnFrame = 0;  // the last drawn frame that used it
    };
    struct ResampledTexture {
        std::weak_ptr<const void> lifetime;
        TextureHandle texture;
        int width = 0;
        int height = 0;
        std::uint64_t drawnFrame = 0;  // the last drawn frame that used it
    };

    Renderer(WindowHandle window, SurfaceHandle target, RendererHandle renderer, Vec2 canvas);
    // Marks, by draw-order index, the graphics that cannot show: those whose
    // bounds lie inside the opaque rect of a later graphic outside any mask,
    // and everything before an opaque cover of the whole canvas.
    void FindHiddenGraphics(SceneManager& scenes);
    // Every running graphic in draw order, told whether a mask clips it; with
    // `clip` the masks' clip rects are applied around their descendants.
    void WalkGraphics(SceneManager& scenes, const std::function<void(Graphic&, bool masked)>& visit, bool clip);
    void DrawScene(SceneManager& scenes);
    // One draw of a frame's fingerprint: what it draws, and where.
    struct DrawnPart {
        std::uint64_t hash;
        Rect bounds;
        bool operator==(const DrawnPart& other) const { return hash == other.hash; }
    };
    // The canvas area to draw again, or nothing when the frame is unchanged;
    // the whole canvas when the frame cannot be drawn in part.
    std::optional<Rect> ChangedArea(SceneManager& scenes);
    void TakeFingerprint(SceneManager& scenes);
    void Hash(const void* bytes, std::size_t size);
    template <typename T>
    void Hash(const T& value) {
        Hash(&value, sizeof value);
    }
    void Fingerprint(const Sprite& sprite, const Affine& world, Color tint, Rect localBounds);
    void Fingerprint(const Sprite& sprite, const Affine& world, Color tint, std::span<const TexturedVertex> vertices);
    void HashDraw(const Sprite& sprite, const Affine& world, Color tint);
    void AddDrawnPart(Rect screenBounds);
    bool KeepsPixelsBetweenFrames() const;
    bool HasBars() const;
    void DrawQuad(const Sprite& sprite, const SDL_Rect& from, const Rect& dest, const Affine& world, Color tint);
    using TextureCache = std::unordered_map<const Sprite*, CachedTexture>;
    SDL_Texture* Cached(TextureCache& cache, const Sprite& sprite, TextureHandle (Renderer::*upload)(const Sprite&));
    static void Modulate(SDL_Texture* texture, Color tint, bool opaque);
    SDL_Texture* TextureOf(const Sprite& sprite, Color tint);
    // The sprite's shape in white, tinted: what a graphic's flash lays over it.
    SDL_Texture* SilhouetteOf(const Sprite& sprite, Color tint);
    TextureHandle Upload(const Sprite& sprite);
    TextureHandle UploadSilhouette(const Sprite& sprite);
    void FillScreenRect(const SDL_FRect& rect, Color color);
    // Whether any of the canvas area falls inside what is being drawn (the
    // canvas, the masks' clip, the changed part): draws entirely outside are
    // skipped, since SDL's software renderer scales a sprite placed off its
    // target whole before it clips it.
    bool Shows(const Rect& canvasArea) const;
    void PushClip(const Rect& screen);
    void PopClip();
    void ApplyClip();
    void DropExpiredTextures();
    // The frame after a load is asked for, and a new scene's first, start
    // with no textures: the old scene's go before the new one is built and
    // its textures uploaded, and what still shows (the loading screen)
    // uploads again, which is cheap beside two scenes' textures held at once.
    void DropTexturesOnSceneChange(SceneManager& scenes);
    // A streaming texture at least `width` x `height` for the resampled draws of `sprite`.
    SDL_Texture* ResampleTarget(const Sprite& sprite, int width, int height);

    WindowHandle _window;
    SurfaceHandle _target;  // headless only
    RendererHandle _renderer;
    Vec2 _canvas;
    std::unique_ptr<Sprite> _white;
    TextureCache _textures;
    TextureCache _silhouettes;
    // The active scene and the loads asked for, at the last frame.
    struct SceneMoment {
        const Scene* active = nullptr;
        std::uint64_t loadsAsked = 0;
        bool operator==(const SceneMoment&) const = default;
    };
    SceneMoment _drawnMoment;
    std::unordered_map<const Sprite*, ResampledTexture> _resampled;
    Color _flash = Color::Clear();  // of the graphic being drawn
    std::vector<Rect> _clips;
    // Kept between frames so that drawing allocates nothing.
    std::vector<const GameObject*> _maskOwners;
    struct Seen {
        std::optional<Rect> opaque;
        std::optional<Rect> bounds;
    };
    // The frame's graphics as the hidden-graphics pass saw them, and its result.
    std::vector<Seen> _seen;
    std::vector<Rect> _covers;
    std::vector<bool> _hidden;
    bool _canvasCovered = false;
    std::vector<SDL_Vertex> _screenVertices;
    std::uint64_t _drawCalls = 0;
    std::uint64_t _shownFrames = 0;
    // While taking a fingerprint, draws are noted instead of made.
    bool _fingerprinting = false;
    std::uint64_t _hash = 0;
    std::vector<DrawnPart> _parts;  // of the fingerprint being taken
    std::vector<DrawnPart> _shownParts;  // of the frame on screen
    Vec2 _shownOutput;
    int _framesSinceWhole = 0;
    std::optional<Rect> _drawnArea;  // the part being drawn, when not the whole canvas
};

}  // namespace engine
