#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Small helpers the scene builders lay screens out with. Rects are given by
// their top-left corner inside the parent's rect, in canvas pixels.
class SceneKit {
public:
    // The scene singletons a scene carries: the purchase controller, the
    // social login manager and, when it plays music, the audio manager.
    static void SceneServices(engine::Scene& scene, bool withAudio);
    // A root object covering the whole canvas.
    static engine::GameObject& ScreenRoot(engine::Scene& scene, const std::string& name);
    static constexpr const char* DESIGN_AREA = "DesignArea";
    // The 1080 x 1920 area in the middle of a screen root, for screens laid out
    // in fixed design pixels: on a canvas of another shape it stays whole and
    // centred while the root's backdrop fills the rest.
    static engine::GameObject& DesignArea(engine::GameObject& root);
    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Rect rect);
    // A child covering its parent.
    static engine::GameObject& Fill(engine::GameObject& parent, const std::string& name);

    static engine::Image& Picture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                                  engine::Color color = engine::Color::White());
    static engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize,
                               engine::Color color = engine::Color::White(),
                               engine::FontFace face = engine::FontFace::SansBold);
    // The label as a child text that the language key (when not empty) fills when it starts.
    static engine::Text& LocalizedLabel(engine::GameObject& parent, const std::string& key, const std::string& fallback,
                                        int fontSize, engine::Color color = engine::Color::White());

    // A rounded, raised button named after what it does, with a centred caption.
    static engine::Button& PressButton(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                       const std::string& captionKey, const std::string& caption, engine::Color face);
    // A link: caption only, underlined by a thin bar.
    static engine::Button& LinkButton(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                      const std::string& captionKey, const std::string& caption, engine::Color color);
};
