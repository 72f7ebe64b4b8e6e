/*
 * Draws the loaded scenes through SDL into a window or an off-screen surface, in canvas
 * coordinates that SDL scales to the output. A frame starts in Render, which can first walk the
 * scenes without drawing, hash what each graphic would draw, and compare those parts with the ones
 * last shown to find the area to redraw. Draw then marks graphics covered by opaque ones, and
 * DrawScene walks the scenes again in the same order, so both walks number the graphics alike. The
 * drawing methods therefore serve two passes, told apart by _fingerprinting. Textures are cached
 * by sprite address, guarded by the sprite's lifetime and aged by frames shown.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// In canvas units after the world scale is applied; DrawSprite skips a sprite thinner than this
// either way.
constexpr float MIN_VISIBLE_SIZE = 0.01f;
// The start value of 64-bit FNV-1a. The hash returns to it after each recorded part, so one
// graphic's hash does not depend on those before it.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;

// A canvas coordinate as a whole pixel. Far-off values (an object tweened
// away, a mask squashed to nothing) are clamped first: converting a float
// beyond int's range is undefined.
int ToPixel(float coordinate) {
    // Up to 2^24 a float holds whole numbers exactly, and the difference of two clamped values
    // still fits an int, as ApplyClip needs for its widths.
    constexpr float LIMIT = 1 << 24;
    // NaN is the one value unequal to itself. The clamp would let it through to the cast, which is
    // undefined for it.
    if (!(coordinate == coordinate)) return 0;
    return static_cast<int>(std::clamp(coordinate, -LIMIT, LIMIT));
}

// SDL keeps just its latest error text, so call this straight after the failing call, before any
// clean-up that calls SDL again.
void LogSdlError(const std::string& what) { Log::Error("Renderer: " + what + ": " + SDL_GetError()); }

// Rects that do not meet give a zero size, never a negative one: spans 0..10 and 20..30 give a
// start of 20 and a width of max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 hi{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

// The smallest rect around both, with any gap between them. A rect of zero size still stretches
// the result to its corner.
Rect Union(const Rect& a, const Rect& b) {
    const Vec2 lo{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
    const Vec2 hi{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
    return {lo, hi - lo};
}

// With b and c near zero there is no turn or skew. Demanding a and d above zero also rules out
// mirroring and a half turn, which a plain rectangle copy would show the wrong way round.
bool IsAxisAligned(const Affine& world) {
    return std::abs(world.b) < 1e-4f && std::abs(world.c) < 1e-4f && world.a > 0 && world.d > 0;
}

// The box on the canvas around the points added, a pixel wider each way for
// the edges that smooth scaling blends.
class CanvasBounds {
public:
    // Keeps a reference, so the transform must outlive this object.
    explicit CanvasBounds(const Affine& world) : _world(world) {}
    void Add(Vec2 local) {
        const Vec2 at = _world.Apply(local);
        _lo = {std::min(_lo.x, at.x), std::min(_lo.y, at.y)};
        _hi = {std::max(_hi.x, at.x), std::max(_hi.y, at.y)};
    }
    Rect Box() const {
        // With no point added the limits are still crossed over, and the box is empty.
        if (_lo.x > _hi.x) return {};
        // Points from 10 to 20 give a box from 9 to 21: the start moves back by 1 and the size
        // grows by 2.
        return {_lo - Vec2{1, 1}, _hi - _lo + Vec2{2, 2}};
    }

private:
    // Start values beyond real coordinates, so that the first point added replaces both limits.
    static constexpr float BIG = 1e30f;
    const Affine& _world;
    Vec2 _lo{BIG, BIG};
    Vec2 _hi{-BIG, -BIG};
};

// Whether the window's X server renders OpenGL on a GPU (it offers DRI3 or
// DRI2); Xvfb offers neither, and its GL is drawn on the processor. True
// where there is no telling (not X11).
bool OffersDirectRendering(SDL_Window* window) {
    // SDL reads the version field to learn which layout the caller was built with, so it must be
    // set before the call.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    // Whether the server knows the extension is the return value; the three codes are required by
    // the call but not used.
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
        XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

// Whether the renderer is OpenGL drawn on the processor (Mesa's llvmpipe,
// softpipe or swrast: under Xvfb, or a machine without a GPU driver).
bool IsProcessorGl(SDL_Renderer* renderer) {
    // The name is compared from its start, so "opengl" and "opengles2" both pass, while other
    // backends return false before any GL function is looked up.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // The function is fetched through SDL at run time, so nothing here links to GL directly.
    // glGetString needs a current context, which the caller has just made by creating the
    // renderer.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string_view::npos || gl.find("softpipe") != std::string_view::npos ||
        gl.find("Software Rasterizer") != std::string_view::npos || gl.find("swrast") != std::string_view::npos;
}

// Shared edges count as inside, so a graphic is covered by an opaque one of exactly the same rect.
bool Inside(const Rect& inner, const Rect& outer) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.Max().x >= inner.Max().x &&
        outer.Max().y >= inner.Max().y;
}

}  // namespace

// A target size that is not positive in either direction falls back to the canvas size. The
// software renderer draws straight into the surface, so the new Renderer takes both and must keep
// the surface for as long as the renderer lives. Null on failure, with the reason logged.
std::unique_ptr<Renderer> Renderer::CreateHeadless(Vec2 canvas, Vec2 target) {
    if (target.x <= 0 || target.y <= 0) target = canvas;
    // No alpha channel: the screen is opaque, and SDL blends onto it on a much faster path.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(target.x), static_cast<int>(target.y), 32,
                                                         SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        LogSdlError("cannot create the off-screen surface");
        return nullptr;
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        LogSdlError("cannot create the software renderer");
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, std::move(surface), std::move(renderer), canvas));
}

// May start over once: when GL would run on the processor, everything is undone and the function
// calls itself with software set. That second call skips both GL checks, so it cannot recurse
// further. SDL counts video starts, so each path that gives up or starts over after a successful
// start also stops video once.
std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options, Vec2 canvas) {
    // A software window shows its pixels through the window system itself,
    // not through a GL texture, so no GL driver is loaded.
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("cannot start video");
        return nullptr;
    }
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!window) {
        LogSdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), options.minWidth, options.minHeight);
    // Asked before a renderer is made, since creating an accelerated one is what loads the driver.
    // IsProcessorGl can only judge afterwards, and catches what this check lets through.
    if (!options.software && !OffersDirectRendering(window.get())) {
        // Its GL would be drawn on the processor as well, after loading a
        // driver of over 60 MB that stays loaded: see IsProcessorGl below.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        WindowOptions software = options;
        software.software = true;
        return CreateWindowed(software, canvas);
    }
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, flags));
    // Second chance when no accelerated renderer can be had: the same window with SDL's software
    // renderer, here without the vsync flag.
    if (!renderer && !options.software) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        LogSdlError("cannot create a renderer for the window");
        window.reset();  // before video stops
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!options.software && IsProcessorGl(renderer.get())) {
        // Such a GL draws no faster than SDL's own software renderer, yet
        // holds its driver (over 60 MB) and a second copy of every texture,
        // which grows with every screen shown: the window is made again in
        // software, and the driver unloaded with the GL window.
        Log::Info("The OpenGL renderer draws on the processor; the window uses the software renderer instead");
        // The renderer goes before its window and the window before video, the same order as in
        // the destructor.
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        WindowOptions software = options;
        software.software = true;
        return CreateWindowed(software, canvas);
    }
    // From here the Renderer owns the window and the video start that goes with it; its destructor
    // stops video.
    std::unique_ptr<Renderer> windowed(new Renderer(std::move(window), nullptr, std::move(renderer), canvas));
    windowed->drawsOnlyChanges = true;
    return windowed;
}

// Setting the logical size lets the rest of the class draw in canvas units, with SDL scaling and
// centring the picture in the output. The white sprite stands for flat colour: FillRect draws it
// tinted, and DrawSprite knows it by its address.
Renderer::Renderer(WindowHandle window, SurfaceHandle target, RendererHandle renderer, Vec2 canvas)
    : _window(std::move(window)),
      _target(std::move(target)),
      _renderer(std::move(renderer)),
      _canvas(canvas),
      _white(std::make_unique<Sprite>(
          SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888)))) {
    // Opaque white, so that multiplying by a tint gives exactly the tint.
    SDL_FillRect(_white->Surface(), nullptr, 0xFFFFFFFF);
    SDL_RenderSetLogicalSize(_renderer.get(), static_cast<int>(canvas.x), static_cast<int>(canvas.y));
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // Textures go before their renderer, the renderer before its window, and
    // video stops after the window has gone.
    _textures.clear();
    _renderer.reset();
    // A window exists only if CreateWindowed started video for it. A headless renderer started
    // none and must not stop it for others.
    if (_window) {
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// A 1920x1080 canvas shown at 960x540 gives 0.5. The smaller axis is taken should the two differ.
float Renderer::PixelsPerCanvasUnit() const {
    float x = 1, y = 1;
    SDL_RenderGetScale(_renderer.get(), &x, &y);
    return std::min(x, y);
}

// Textures of a former scene go first, before anything can draw with them. When only changes are
// drawn and there are none, the frame ends early: nothing is presented and the picture on screen
// stays.
void Renderer::Render(SceneManager& scenes) {
    DropTexturesOnSceneChange(scenes);
    if (drawsEveryFrame && drawsOnlyChanges) {
        _drawnArea = ChangedArea(scenes);
        if (!_drawnArea) return;
        // A change as large as the canvas is treated as no limit at all, so that Draw also clears
        // the bars around the canvas.
        if (_drawnArea->size.x >= _canvas.x && _drawnArea->size.y >= _canvas.y) _drawnArea.reset();
    }
    if (drawsEveryFrame) {
        Draw(scenes);
        SDL_RenderPresent(_renderer.get());
        // The clock of the texture caches: it advances per frame presented, so textures do not age
        // while nothing changes.
        ++_shownFrames;
    }
    // Cleared so that a Capture between frames draws the whole canvas rather than the last changed
    // area.
    _drawnArea.reset();
    DropExpiredTextures();
}

// Compares the parts of this frame with those last shown, index by index, and joins the bounds of
// those that differ. None means nothing needs drawing. A different number of parts or a new output
// size makes pairing by index meaningless, so the whole canvas is redrawn.
std::optional<Rect> Renderer::ChangedArea(SceneManager& scenes) {
    TakeFingerprint(scenes);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    const Vec2 output{static_cast<float>(width), static_cast<float>(height)};
    const Rect whole{{0, 0}, _canvas};
    const bool sameLayout = output == _shownOutput && _parts.size() == _shownParts.size();
    std::optional<Rect> changed = sameLayout ? std::nullopt : std::optional(whole);
    for (std::size_t i = 0; sameLayout && i < _parts.size(); ++i) {
        if (_parts[i] == _shownParts[i]) continue;
        // Both the old and the new place count: a graphic 50 wide that moves from x 100 to 110 has
        // boxes 99..151 and 109..161, so 99..161 is redrawn and no trace is left behind.
        for (const Rect& bounds : {_parts[i].bounds, _shownParts[i].bounds})
            changed = changed ? Union(*changed, bounds) : bounds;
    }
    _shownOutput = output;
    // Swapped rather than copied: this frame's parts become the shown ones, and the old list lends
    // its memory to the next fingerprint.
    std::swap(_parts, _shownParts);
    // Counts unchanged frames too, so a whole redraw comes round even in a still scene.
    const bool due = ++_framesSinceWhole >= REDRAW_FRAMES;
    if (!changed && !due) return std::nullopt;
    // A partial redraw relies on the rest of the last frame still being there; without that, any
    // change means drawing everything.
    if (due || !sameLayout || !KeepsPixelsBetweenFrames()) {
        _framesSinceWhole = 0;
        return whole;
    }
    return changed;
}

// SDL's software renderer draws into a surface that survives presenting. Accelerated backends may
// leave the back buffer undefined afterwards, so they count as not keeping it, as does a failed
// query.
bool Renderer::KeepsPixelsBetweenFrames() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Runs the normal scene walk with _fingerprinting set, which turns the drawing methods into
// recorders. The background is the first part and spans the canvas, so a new clear colour changes
// everything, and the list is never empty.
void Renderer::TakeFingerprint(SceneManager& scenes) {
    _parts.clear();
    _hash = FNV_OFFSET;
    Hash(clearColor);
    AddDrawnPart({{0, 0}, _canvas});
    _fingerprinting = true;
    DrawScene(scenes);
    _fingerprinting = false;
}

// FNV-1a: xor a byte in, then multiply, wrapping at 64 bits. It goes on from the current _hash, so
// several calls add up to one hash in which order matters.
void Renderer::Hash(const void* bytes, std::size_t size) {
    constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ byte[i]) * FNV_PRIME;
}

// Records a rectangular draw instead of drawing it. All four corners are added, since under a turn
// any of them may be the outermost.
void Renderer::Fingerprint(const Sprite& sprite, const Affine& world, Color tint, Rect localBounds) {
    HashDraw(sprite, world, tint);
    Hash(localBounds);
    CanvasBounds bounds(world);
    for (const Vec2 corner : {localBounds.min, Vec2{localBounds.Max().x, localBounds.min.y}, localBounds.Max(),
                              Vec2{localBounds.min.x, localBounds.Max().y}})
        bounds.Add(corner);
    AddDrawnPart(bounds.Box());
}

// The same for triangles. Each vertex is hashed with its texture coordinates, so a change of shape
// shows even when the bounds stay the same.
void Renderer::Fingerprint(const Sprite& sprite, const Affine& world, Color tint,
                           std::span<const TexturedVertex> vertices) {
    HashDraw(sprite, world, tint);
    CanvasBounds bounds(world);
    for (const TexturedVertex& vertex : vertices) {
        Hash(vertex);
        bounds.Add(vertex.local);
    }
    AddDrawnPart(bounds.Box());
}

// The sprite counts by its Id, not by its pixels. _flash is the one DrawScene set for the graphic
// being visited.
void Renderer::HashDraw(const Sprite& sprite, const Affine& world, Color tint) {
    Hash(sprite.Id());
    Hash(world);
    Hash(tint);
    Hash(_flash);
}

// Ends the part being hashed and starts the next. The clip in force is hashed as well, so a moved
// mask changes the parts under it, and the bounds are cut to it: a graphic at 0..100 under a clip
// of 20..60 is stored as 20..60.
void Renderer::AddDrawnPart(Rect screenBounds) {
    if (!_clips.empty()) {
        Hash(_clips.back());
        screenBounds = Intersect(screenBounds, _clips.back());
    }
    _parts.push_back({_hash, screenBounds});
    _hash = FNV_OFFSET;
}

// Also used by Capture, where no drawn area is set and the whole canvas is drawn. Nothing is
// presented here; that is left to Render.
void Renderer::Draw(SceneManager& scenes) {
    // Clearing ignores the viewport: black bars first (when there are any and
    // the whole frame is drawn), then the canvas colour, unless something
    // opaque covers the whole canvas.
    _clips.clear();
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    if (!_drawnArea && HasBars()) {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
    }
    ApplyClip();
    // Must come before the background fill and DrawScene, which both rely on what it finds.
    FindHiddenGraphics(scenes);
    // The alpha of clearColor is only a switch: above zero the background is filled with the
    // colour at full alpha, at zero it is left out.
    if (clearColor.a > 0 && !_canvasCovered) FillRect({{0, 0}, _canvas}, Affine{}, clearColor.WithAlpha(1));
    DrawScene(scenes);
}

// Compares the two shapes by cross-multiplying, without a division. For a 1920x1080 canvas,
// 1280x720 gives 1382400 on both sides and no bars; 1280x800 gives 1382400 against 1536000, so
// there are bars.
bool Renderer::HasBars() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return std::abs(static_cast<float>(width) * _canvas.y - static_cast<float>(height) * _canvas.x) > 0.5f;
}

// Calls visit for each active graphic in draw order and tells it whether a masking ancestor is
// open. With clip set, the masks' clips are pushed and popped along the way. It works in the
// shared _maskOwners list, so a visit must not start another walk.
void Renderer::WalkGraphics(SceneManager& scenes, const std::function<void(Graphic&, bool masked)>& visit, bool clip) {
    std::vector<const GameObject*>& maskOwners = _maskOwners;
    maskOwners.clear();
    const DrawOrderVisitor visitor{[&](GameObject& object) {
                                       for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                                           Component& component = object.ComponentAt(i);
                                           if (!component.IsActiveAndEnabled()) continue;
                                           if (auto* graphic = dynamic_cast<Graphic*>(&component))
                                               visit(*graphic, !maskOwners.empty());
                                       }
                                       // Looked up after the object's own graphics were visited,
                                       // so its mask affects its descendants alone.
                                       const Mask* mask = object.GetComponent<Mask>();
                                       if (mask && mask->IsActiveAndEnabled()) {
                                           if (clip) PushClip(mask->ScreenClipRect());
                                           maskOwners.push_back(&object);
                                       }
                                   },
                                   [&](GameObject& object) {
                                       // Compares with the owner noted on entry instead of asking
                                       // the mask again, so a mask switched off during the walk
                                       // still has its clip popped.
                                       if (!maskOwners.empty() && maskOwners.back() == &object) {
                                           maskOwners.pop_back();
                                           if (clip) PopClip();
                                       }
                                   }};
    scenes.ForEachLoadedScene([&](Scene& scene) { WalkInDrawOrder(scene, visitor); });
}

// Collects the opaque rect and the bounds of each graphic, then goes from the last drawn to the
// first, gathering covers. A graphic is hidden when a single later cover holds its bounds
// entirely; two covers that only do so together do not count. Results are by position in the walk,
// which DrawScene repeats.
void Renderer::FindHiddenGraphics(SceneManager& scenes) {
    std::vector<Seen>& seen = _seen;
    seen.clear();
    WalkGraphics(
        scenes,
        [&](Graphic& graphic, bool masked) {
            // Inside a mask a graphic may be clipped short of its opaque rect.
            seen.push_back({masked ? std::nullopt : graphic.OpaqueRect(), graphic.DrawnBounds()});
        },
        false);
    const Rect canvas{{0, 0}, _canvas};
    _hidden.assign(seen.size(), false);
    _canvasCovered = false;
    std::vector<Rect>& covers = _covers;
    covers.clear();
    for (std::size_t index = seen.size(); index-- > 0;) {
        // Without known bounds a graphic cannot be tested against a cover, and is hidden only by
        // one that fills the canvas.
        if (seen[index].bounds) {
            _hidden[index] = std::any_of(covers.begin(), covers.end(),
                                         [&](const Rect& cover) { return Inside(*seen[index].bounds, cover); });
        }
        // Its own rect joins the covers after its own test, so a graphic does not hide itself.
        if (!seen[index].opaque) continue;
        if (Inside(canvas, *seen[index].opaque)) {
            // Whatever it may be, nothing drawn before a cover of the whole canvas shows.
            std::fill(_hidden.begin(), _hidden.begin() + static_cast<std::ptrdiff_t>(index), true);
            // If the last of three graphics fills the canvas, the first two are hidden, it is
            // still drawn itself, and Draw skips the background.
            _canvasCovered = true;
            break;
        }
        covers.push_back(*seen[index].opaque);
    }
}

// Serves both the fingerprint pass and the real one; what differs is decided by _fingerprinting in
// here and in the drawing methods.
void Renderer::DrawScene(SceneManager& scenes) {
    std::size_t index = 0;
    WalkGraphics(
        scenes,
        [&](Graphic& graphic, bool) {
            // The fingerprint hashes every graphic: which are hidden is found only when a frame is drawn.
            const bool hidden = !_fingerprinting && index < _hidden.size() && _hidden[index];
            // Advanced before a hidden graphic is skipped, so that the count stays in step with
            // the order FindHiddenGraphics used.
            ++index;
            if (hidden) return;
            // Handed to the drawing methods through the field for the length of this one Draw,
            // then cleared so that it does not colour the next graphic.
            _flash = graphic.flash;
            Guarded("Draw", [&] { graphic.Draw(*this); });
            _flash = Color::Clear();
        },
        true);
    _clips.clear();
    ApplyClip();
}

// Each entry is already cut to the one below it, so the top of the stack alone is the clip in
// force. A mask at 50..200 inside one at 0..100 is stored as 50..100.
void Renderer::PushClip(const Rect& screen) {
    _clips.push_back(_clips.empty() ? screen : Intersect(_clips.back(), screen));
    ApplyClip();
}

// Needs a matching PushClip: popping an empty stack is undefined.
void Renderer::PopClip() {
    _clips.pop_back();
    ApplyClip();
}

// Hands SDL the innermost clip cut to the area being redrawn, whichever of the two exist. In a
// fingerprint pass the stack is still kept, but SDL is left alone because nothing is drawn.
void Renderer::ApplyClip() {
    if (_fingerprinting) return;
    if (_clips.empty() && !_drawnArea) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    Rect clip = _clips.empty() ? *_drawnArea : _clips.back();
    if (_drawnArea && !_clips.empty()) clip = Intersect(clip, *_drawnArea);
    // Rounded outwards so that partly covered pixels stay in: 10.4..20.2 becomes 10..21.
    const int x0 = ToPixel(std::floor(clip.min.x)), y0 = ToPixel(std::floor(clip.min.y));
    const int x1 = ToPixel(std::ceil(clip.Max().x)), y1 = ToPixel(std::ceil(clip.Max().y));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer.get(), &rect);
}

TextureHandle Renderer::Upload(const Sprite& sprite) {
    // Opaque pixels go up without an alpha channel: drawn onto the screen's
    // own format they are a plain copy.
    const SurfaceHandle solid(sprite.IsOpaque() ? SDL_ConvertSurfaceFormat(sprite.Surface(), SDL_PIXELFORMAT_RGB888, 0)
                                                : nullptr);
    // If the conversion failed, the sprite's own surface is uploaded instead.
    return TextureHandle(SDL_CreateTextureFromSurface(_renderer.get(), solid ? solid.get() : sprite.Surface()));
}

// Makes a white shape with the sprite's own alpha, which a tint then turns into a flat flash
// colour. It works on a converted copy, so the sprite's pixels stay as they are.
TextureHandle Renderer::UploadSilhouette(const Sprite& sprite) {
    const SurfaceHandle shape(SDL_ConvertSurfaceFormat(sprite.Surface(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!shape) return nullptr;
    SDL_LockSurface(shape.get());
    for (int y = 0; y < shape->h; ++y) {
        // Rows are found by pitch, in bytes, since a surface may pad its rows.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shape->pixels) + y * shape->pitch);
        // Sets the three colour bytes and keeps the alpha: 0x80402010 becomes 0x80FFFFFF.
        for (int x = 0; x < shape->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(shape.get());
    return TextureHandle(SDL_CreateTextureFromSurface(_renderer.get(), shape.get()));
}

// Finds the sprite's texture in the given cache or makes it with `upload`. The key is an address,
// which a new sprite may get after an old one is gone, so an entry whose lifetime has expired is
// made anew rather than trusted. Null, with no entry left behind, when the upload fails.
SDL_Texture* Renderer::Cached(TextureCache& cache, const Sprite& sprite,
                              TextureHandle (Renderer::*upload)(const Sprite&)) {
    CachedTexture& cached = cache[&sprite];
    if (!cached.texture || cached.lifetime.expired()) {
        cached.texture = (this->*upload)(sprite);
        cached.lifetime = sprite.Lifetime();
        if (!cached.texture) {
            LogSdlError("cannot upload a sprite");
            cache.erase(&sprite);
            return nullptr;
        }
        SDL_SetTextureScaleMode(cached.texture.get(),
                                sprite.smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    // Marks the texture as in use, which keeps DropExpiredTextures from removing it for now.
    cached.drawnFrame = _shownFrames;
    return cached.texture.get();
}

// These settings stay on the texture, which is shared by all draws of the sprite, so they are set
// again before each use.
void Renderer::Modulate(SDL_Texture* texture, Color tint, bool opaque) {
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(tint.a));
}

SDL_Texture* Renderer::TextureOf(const Sprite& sprite, Color tint) {
    SDL_Texture* texture = Cached(_textures, sprite, &Renderer::Upload);
    // Blending may be skipped only at full tint alpha; otherwise a fading opaque sprite would be
    // copied over the screen at full strength.
    if (texture) Modulate(texture, tint, sprite.IsOpaque() && tint.a >= 1);
    return texture;
}

SDL_Texture* Renderer::SilhouetteOf(const Sprite& sprite, Color tint) {
    SDL_Texture* texture = Cached(_silhouettes, sprite, &Renderer::UploadSilhouette);
    if (texture) Modulate(texture, tint, false);
    return texture;
}

// Empties all three caches when the active scene or the count of loads differs from the last
// frame. Sprites still in use are uploaded again when next drawn.
void Renderer::DropTexturesOnSceneChange(SceneManager& scenes) {
    const SceneMoment now{&scenes.ActiveScene(), scenes.LoadsAsked()};
    if (now == _drawnMoment) return;
    _drawnMoment = now;
    _textures.clear();
    _silhouettes.clear();
    _resampled.clear();
}

// Age is counted in frames shown: with a limit of 100, a texture last used at frame 50 is kept at
// 150 and dropped at 151. Graphics outside the redrawn area do not refresh theirs, which costs at
// most a new upload later.
void Renderer::DropExpiredTextures() {
    const auto expired = [this](const auto& entry) {
        return entry.second.lifetime.expired() || entry.second.drawnFrame + UNUSED_TEXTURE_FRAMES < _shownFrames;
    };
    std::erase_if(_textures, expired);
    std::erase_if(_silhouettes, expired);
    std::erase_if(_resampled, expired);
}

// A texture per sprite that DrawResampled writes into, with room for at least width by height. It
// may be larger, so the caller must copy only the part it filled.
SDL_Texture* Renderer::ResampleTarget(const Sprite& sprite, int width, int height) {
    ResampledTexture& target = _resampled[&sprite];
    if (!target.texture || target.lifetime.expired() || target.width < width || target.height < height) {
        // Room for the sprite at any angle, so that a turn does not make it anew.
        const int side = std::max(width, height) + std::min(width, height) / 2;
        // Streaming access is what allows the texture to be locked and written from the processor.
        target.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                               std::max(side, width), std::max(side, height)));
        target.lifetime = sprite.Lifetime();
        target.width = std::max(side, width);
        target.height = std::max(side, height);
        if (!target.texture) {
            LogSdlError("cannot make a texture to resample a sprite into");
            _resampled.erase(&sprite);
            return nullptr;
        }
    }
    target.drawnFrame = _shownFrames;
    return target.texture.get();
}

namespace {

// The columns [from, to) of a row, starting at texel coordinate `at` and
// stepping `step` a column, whose texels lie inside [0, size).
void InsideSpan(float at, float step, float size, int columns, int& from, int& to) {
    // Along this axis the texel does not change across the row, so the row is inside as a whole or
    // not at all, and dividing by the step is avoided.
    if (std::abs(step) < 1e-9f) {
        if (at < 0 || at >= size) to = from;
        return;
    }
    // Solves 0 <= at + step * column < size. With at -2, step 0.5 and size 4 the answers are 4 and
    // 12: column 4 reads texel 0, and column 12 would read texel 4, just outside. A negative step
    // gives them in reverse, hence the swap.
    float first = (0 - at) / step, last = (size - at) / step;
    if (first > last) std::swap(first, last);
    // Both ends are only ever narrowed, so calling this for each axis in turn leaves the columns
    // inside on both. The span may end up reversed, which the caller must treat as empty.
    from = std::max(from, static_cast<int>(std::ceil(first)));
    to = std::min(to, std::min(columns, static_cast<int>(std::ceil(last))));
}

}  // namespace

// Draws a turned or scaled sprite by working backwards: for each canvas pixel in its box it finds
// the nearest texel, writes that into a streaming texture, and copies the result to the screen
// unturned. Texels are read as 32-bit values and written unchanged into an ARGB8888 texture, so
// the surface must hold that layout.
void Renderer::DrawResampled(const Sprite& sprite, const Rect& dest, const Affine& world, Color tint) {
    if (tint.a <= 0 || dest.size.x <= 0 || dest.size.y <= 0) return;
    if (_fingerprinting) {
        Fingerprint(sprite, world, tint, dest);
        return;
    }
    // A transform squashed flat has no inverse and covers no area, so there is nothing to draw.
    Affine toLocal;
    if (!world.Invert(toLocal)) return;
    const float width = static_cast<float>(sprite.Width()), height = static_cast<float>(sprite.Height());
    // Read from right to left: canvas to local, then relative to the corner of dest, then scaled
    // to texels. With a 100-texel sprite in a dest 200 wide, a point 50 from the left edge lands
    // on texel 25.
    const Affine toTexel = Affine::Scale({width / dest.size.x, height / dest.size.y}) *
        Affine::Translation(Vec2{0, 0} - dest.min) * toLocal;
    CanvasBounds bounds(world);
    for (const Vec2 corner : {dest.min, Vec2{dest.Max().x, dest.min.y}, dest.Max(), Vec2{dest.min.x, dest.Max().y}})
        bounds.Add(corner);
    const Rect box = bounds.Box();
    // Cut to the canvas before a texture is asked for, so a huge or far-off sprite does not need a
    // huge texture.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.min.y)));
    const int x1 = std::min(static_cast<int>(_canvas.x), static_cast<int>(std::ceil(box.Max().x)));
    const int y1 = std::min(static_cast<int>(_canvas.y), static_cast<int>(std::ceil(box.Max().y)));
    if (x1 <= x0 || y1 <= y0) return;
    const Rect drawn{{static_cast<float>(x0), static_cast<float>(y0)},
                     {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)}};
    if (!Shows(drawn)) return;
    SDL_Texture* texture = ResampleTarget(sprite, x1 - x0, y1 - y0);
    const SDL_Surface* source = sprite.Surface();
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || !source || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    const auto* texels = static_cast<const std::uint8_t*>(source->pixels);
    const int columns = x1 - x0;
    // How far the texel moves for one pixel to the right. The change from row to row comes from
    // applying the whole transform again at each row's start.
    const Vec2 step{toTexel.a, toTexel.b};
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + (y - y0) * pitch);
        // Sampled at pixel centres, hence the half.
        const Vec2 at = toTexel.Apply({static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f});
        int from = 0, to = columns;
        InsideSpan(at.x, step.x, width, columns, from, to);
        InsideSpan(at.y, step.y, height, columns, from, to);
        // A row that misses the sprite is made wholly transparent; a reversed span would make the
        // two fills below overrun.
        if (to <= from) from = to = 0;
        // Locked memory need not hold the former picture, so all columns in use are written, with
        // the ones outside the sprite transparent.
        std::fill(row, row + from, 0u);
        // Texel coordinates in 16.16 fixed point, stepped by addition.
        constexpr float ONE = 65536.0f;
        // 1.5 becomes 98304, and shifting right by 16 gives texel 1. The 64 bits leave room for
        // large sprites: texel 40000 times 65536 no longer fits in 32.
        std::int64_t u = static_cast<std::int64_t>((at.x + step.x * static_cast<float>(from)) * ONE);
        std::int64_t v = static_cast<std::int64_t>((at.y + step.y * static_cast<float>(from)) * ONE);
        const auto du = static_cast<std::int64_t>(step.x * ONE), dv = static_cast<std::int64_t>(step.y * ONE);
        for (int x = from; x < to; ++x, u += du, v += dv) {
            // The truncated steps add up to a small drift along the row, which could otherwise
            // read a texel beyond the edge.
            const int tu = std::clamp(static_cast<int>(u >> 16), 0, source->w - 1);
            const int tv = std::clamp(static_cast<int>(v >> 16), 0, source->h - 1);
            row[x] = reinterpret_cast<const std::uint32_t*>(texels + tv * source->pitch)[tu];
        }
        std::fill(row + to, row + columns, 0u);
    }
    SDL_UnlockTexture(texture);
    Modulate(texture, tint, false);
    const SDL_Rect from{0, 0, columns, y1 - y0};
    const SDL_FRect to{drawn.min.x, drawn.min.y, drawn.size.x, drawn.size.y};
    ++_drawCalls;
    SDL_RenderCopyF(_renderer.get(), texture, &from, &to);
}

// Draws the part `source` of the sprite, in texels, into `dest`, in local units. An unturned
// sprite goes out as one rectangle copy, a flat colour as a fill, and anything turned or mirrored
// through DrawQuad.
void Renderer::DrawSprite(const Sprite& sprite, const Rect& source, const Rect& dest, const Affine& world, Color tint) {
    if (tint.a <= 0) return;
    if (_fingerprinting) {
        // Hashed ahead of the rest so that showing another part of the same sprite in the same
        // place counts as a change.
        Hash(source);
        Fingerprint(sprite, world, tint, dest);
        return;
    }
    const Vec2 scale = world.ScaleFactors();
    const float width = dest.size.x * scale.x, height = dest.size.y * scale.y;
    if (width < MIN_VISIBLE_SIZE || height < MIN_VISIBLE_SIZE) return;
    const Vec2 centre = world.Apply(dest.Center());
    const SDL_FRect to{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // `to` ignores any turn, so it can rule out unturned sprites only; DrawTriangles tests the
    // others with their true bounds.
    if (IsAxisAligned(world) && !Shows({{to.x, to.y}, {to.w, to.h}})) return;
    SDL_Texture* texture = TextureOf(sprite, tint);
    if (!texture) return;
    // Whole texels: a sub-pixel source (a fill of a tiny sprite) keeps the texels it touches.
    const int x0 = std::clamp(static_cast<int>(std::floor(source.min.x + 1e-3f)), 0, sprite.Width() - 1);
    // The small margin absorbs rounding: a start of 2.9998 counts as texel 3 and an end of 5.0004
    // as 5, so no neighbouring texel slips in.
    const int y0 = std::clamp(static_cast<int>(std::floor(source.min.y + 1e-3f)), 0, sprite.Height() - 1);
    // At least one texel wide: a source of 0.2..0.6 becomes 0..1. The start is at most the width
    // less one, so the lower limit here does not pass the upper.
    const int x1 = std::clamp(static_cast<int>(std::ceil(source.Max().x - 1e-3f)), x0 + 1, sprite.Width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(source.Max().y - 1e-3f)), y0 + 1, sprite.Height());
    const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    ++_drawCalls;
    if (IsAxisAligned(world)) {
        // Flat colour skips the texture: scaled blits that are clipped lose a one-texel source.
        if (&sprite == _white.get()) {
            FillScreenRect(to, tint);
            // The flash is a second layer on top, faded along with the graphic: a flash alpha of
            // 0.5 on a tint alpha of 0.5 is drawn at 0.25.
            if (_flash.a > 0) FillScreenRect(to, _flash.WithAlpha(_flash.a * tint.a));
            return;
        }
        SDL_RenderCopyF(_renderer.get(), texture, &from, &to);
        if (_flash.a <= 0) return;
        if (SDL_Texture* light = SilhouetteOf(sprite, _flash.WithAlpha(_flash.a * tint.a)))
            SDL_RenderCopyF(_renderer.get(), light, &from, &to);
        return;
    }
    // Turned or mirrored: two textured triangles, which SDL's software
    // renderer draws directly instead of rotating a copy of the sprite.
    DrawQuad(sprite, from, dest, world, tint);
}

// Turns the texel rect into texture coordinates from 0 to 1 and splits dest into two triangles
// that share the diagonal from top left to bottom right.
void Renderer::DrawQuad(const Sprite& sprite, const SDL_Rect& from, const Rect& dest, const Affine& world, Color tint) {
    const float w = static_cast<float>(sprite.Width()), h = static_cast<float>(sprite.Height());
    const Vec2 uv0{static_cast<float>(from.x) / w, static_cast<float>(from.y) / h};
    const Vec2 uv1{static_cast<float>(from.x + from.w) / w, static_cast<float>(from.y + from.h) / h};
    const TexturedVertex topLeft{dest.min, uv0}, topRight{{dest.Max().x, dest.min.y}, {uv1.x, uv0.y}};
    const TexturedVertex bottomRight{dest.Max(), uv1}, bottomLeft{{dest.min.x, dest.Max().y}, {uv0.x, uv1.y}};
    const TexturedVertex corners[] = {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
    --_drawCalls;  // counted once, as the sprite it is
    DrawTriangles(sprite, corners, world, tint);
}

// Takes three vertices per triangle, in local units with texture coordinates from 0 to 1. Fewer
// than three draw nothing.
void Renderer::DrawTriangles(const Sprite& sprite, std::span<const TexturedVertex> vertices, const Affine& world,
                             Color tint) {
    if (tint.a <= 0 || vertices.size() < 3) return;
    if (_fingerprinting) {
        Fingerprint(sprite, world, tint, vertices);
        return;
    }
    CanvasBounds bounds(world);
    for (const TexturedVertex& vertex : vertices) bounds.Add(vertex.local);
    if (!Shows(bounds.Box())) return;
    // White here because the tint travels in the vertex colours, which SDL uses for geometry.
    SDL_Texture* texture = TextureOf(sprite, Color::White());
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // triangle edges always blend
    const SDL_Color color{Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b), Color::ToByte(tint.a)};
    std::vector<SDL_Vertex>& screen = _screenVertices;
    screen.clear();
    for (const TexturedVertex& vertex : vertices) {
        const Vec2 at = world.Apply(vertex.local);
        screen.push_back({{at.x, at.y}, color, {vertex.uv.x, vertex.uv.y}});
    }
    ++_drawCalls;
    // Without an index list SDL reads the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer.get(), texture, screen.data(), static_cast<int>(screen.size()), nullptr, 0);
    if (_flash.a <= 0) return;
    SDL_Texture* light = SilhouetteOf(sprite, Color::White());
    if (!light) return;
    const SDL_Color flash{Color::ToByte(_flash.r), Color::ToByte(_flash.g), Color::ToByte(_flash.b),
                          Color::ToByte(_flash.a * tint.a)};
    // The same triangles are drawn once more over the first, with only their colour changed, so
    // the flash fits the shape exactly.
    for (SDL_Vertex& vertex : screen) vertex.color = flash;
    SDL_RenderGeometry(_renderer.get(), light, screen.data(), static_cast<int>(screen.size()), nullptr, 0);
}

// Lets the drawing methods skip work, uploads included, for what lies outside the canvas, the
// current clip or the area being redrawn. Merely touching an edge does not count as showing.
bool Renderer::Shows(const Rect& canvasArea) const {
    Rect shown{{0, 0}, _canvas};
    if (!_clips.empty()) shown = Intersect(shown, _clips.back());
    if (_drawnArea) shown = Intersect(shown, *_drawnArea);
    const Rect overlap = Intersect(shown, canvasArea);
    return overlap.size.x > 0 && overlap.size.y > 0;
}

void Renderer::FillScreenRect(const SDL_FRect& rect, Color color) {
    // An opaque fill is a plain store, many times faster than a blended one.
    SDL_SetRenderDrawBlendMode(_renderer.get(), color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer.get(), Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                           Color::ToByte(color.a));
    SDL_RenderFillRectF(_renderer.get(), &rect);
}

// Goes through DrawSprite so that flat colours get the same fingerprinting, clipping and handling
// of turns as pictures.
void Renderer::FillRect(const Rect& dest, const Affine& world, Color color) {
    DrawSprite(*_white, {{0, 0}, {1, 1}}, dest, world, color);
}

PixelBuffer Renderer::Capture() {
    if (!Engine::Exists()) {
        Log::Error("Renderer: no engine to capture");
        return {};
    }
    return Capture(Engine::Current().Scenes());
}

// Draws a whole frame without presenting it and reads it back. Emptying the shown parts makes the
// counts differ in the next ChangedArea, as a fingerprint holds at least the background.
PixelBuffer Renderer::Capture(SceneManager& scenes) {
    Draw(scenes);
    // The target now holds this frame, not the one the fingerprints compare
    // with: the next frame is drawn whole.
    _shownParts.clear();
    return Shown();
}

// Reads whatever the target holds now, without drawing. An empty buffer means the read failed.
PixelBuffer Renderer::Shown() {
    // Read the whole output, letter-box bars included, at its own resolution.
    SDL_RenderSetLogicalSize(_renderer.get(), 0, 0);
    PixelBuffer buffer;
    SDL_GetRendererOutputSize(_renderer.get(), &buffer.width, &buffer.height);
    buffer.pixels.resize(static_cast<std::size_t>(buffer.width) * buffer.height);
    const int status = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, buffer.pixels.data(),
                                            buffer.width * 4);
    // Restored before the status is looked at, so that a failed read does not leave later frames
    // drawn without canvas scaling.
    SDL_RenderSetLogicalSize(_renderer.get(), static_cast<int>(_canvas.x), static_cast<int>(_canvas.y));
    if (status != 0) {
        LogSdlError("cannot read the drawn pixels");
        return {};
    }
    for (std::uint32_t& pixel : buffer.pixels) pixel |= 0xFF000000u;  // the screen is opaque
    return buffer;
}

bool Renderer::Screenshot(const std::string& path) {
    const PixelBuffer pixels = Capture();
    return !pixels.IsEmpty() && SavePng(pixels, path);
}

bool Renderer::Screenshot(SceneManager& scenes, const std::string& path) {
    const PixelBuffer pixels = Capture(scenes);
    // An empty buffer, from a failed capture, is not written to a file.
    return !pixels.IsEmpty() && SavePng(pixels, path);
}

// The surface only borrows the pixels, so the buffer must outlive it. Saving just reads them,
// which is why casting away const does no harm.
bool Renderer::SavePng(const PixelBuffer& pixels, const std::string& path) {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.pixels.data()),
                                                                   pixels.width, pixels.height, 32, pixels.width * 4,
                                                                   SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        LogSdlError("cannot wrap the pixels of " + path);
        return false;
    }
    const bool saved = IMG_SavePNG(surface.get(), path.c_str()) == 0;
    if (!saved) LogSdlError("cannot write " + path);
    return saved;
}

}  // namespace engine
