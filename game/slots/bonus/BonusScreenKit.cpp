/*
 * Static helpers that build and animate parts of a screen: outlined captions, centred boxes,
 * covers around the 1080 by 1920 design area, counting numbers, fades and shakes. They keep no
 * state apart from the cover gradient in ArtCache. CountUp and Fade work over several frames, so
 * they hold their target by Ref and test it before each use.
 */
#include "game/slots/bonus/BonusScreenKit.h"

#include <limits>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/CountingAnimation.h"

const SpinResult* BonusScreenKit::Result() {
    const ServerInfo* info = ServerInfo::Instance();
    // Points into ServerInfo's own spinData, so it must not be kept beyond the next change of that
    // data. Null without a ServerInfo or a spin.
    return info && info->spinData ? &*info->spinData : nullptr;
}

engine::Text& BonusScreenKit::Caption(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                      const std::string& text, int size, engine::Color color) {
    engine::GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 3;
    label.style.outlineColor = engine::Color::Rgb(0x1A0626);
    return label;
}

engine::GameObject& BonusScreenKit::Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                            engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.SetAnchors({0, 0});
    object.transform.localPosition = {centre.x, centre.y, 0};
    object.transform.SetSize(size);
    return object;
}

void BonusScreenKit::CoverBeyond(engine::GameObject& screen, engine::Color top, engine::Color bottom) {
    // Far enough for any canvas the design area is fitted into.
    constexpr float FAR = 2000;
    constexpr float WIDTH = 1080;
    constexpr float HEIGHT = 1920;
    // The strips above and below also fill the corners: they run from -2000 to 3080 across, so the
    // side columns need only the design height.
    SceneKit::Picture(SceneKit::Box(screen, "CoverAbove", {{-FAR, -FAR}, {WIDTH + 2 * FAR, FAR}}), nullptr, top);
    SceneKit::Picture(SceneKit::Box(screen, "CoverBelow", {{-FAR, HEIGHT}, {WIDTH + 2 * FAR, FAR}}), nullptr, bottom);
    std::string key = "bonus/cover-column";
    for (const float channel : {top.r, top.g, top.b, bottom.r, bottom.g, bottom.b}) {
        // The colours are part of the key, so another pair of colours does not get this pair's
        // cached column.
        key += "/" + std::to_string(engine::Color::ToByte(channel));
    }
    const std::shared_ptr<engine::Sprite> column = engine::ArtCache::Get(key, [top, bottom] {
        // The gradient runs only downwards, so four pixels of width are enough to be stretched
        // over each side.
        engine::Canvas canvas(4, static_cast<int>(HEIGHT));
        canvas.Fill(engine::Shapes::RoundedRect({{0, 0}, {4, HEIGHT}}, 0),
                    engine::Paint::Linear({0, 0}, {0, HEIGHT}, top, bottom));
        return canvas.ToSprite();
    });
    for (const float x : {-FAR, WIDTH}) {
        SceneKit::Picture(SceneKit::Box(screen, x < 0 ? "CoverLeft" : "CoverRight", {{x, 0}, {FAR, HEIGHT}}), column);
    }
}

engine::Vec2 BonusScreenKit::WorldCentre(const engine::GameObject& object) {
    return object.transform.LocalToWorld(object.transform.LocalRect().Center());
}

engine::Routine BonusScreenKit::CountUp(engine::Ref<engine::Text> text, std::int64_t from, std::int64_t to,
                                        float seconds) {
    // A total of the game, not the balance: nothing caps it.
    constexpr std::int64_t NO_CAP = std::numeric_limits<std::int64_t>::max();
    CountingAnimation count(from, to, seconds);
    while (!count.Finished()) {
        const std::int64_t shown = count.Step(engine::Time::DeltaTime(), NO_CAP);
        // A count of 0 or less shows as empty text. If the label is gone, the count still runs its
        // full time.
        if (text) text->text = shown > 0 ? Tarvo_Utility::FormatStringNumberWithSpace(shown) : std::string();
        // Waits only while there is more to count, so the routine ends in the same frame that
        // shows the final number.
        if (!count.Finished()) co_await engine::NextFrame();
    }
}

void BonusScreenKit::Fade(engine::Graphic& graphic, engine::Color to, float seconds, float delay) {
    engine::Ref<engine::Graphic> target(graphic);
    engine::Tweens::ColorTo(
        graphic.Owner(), [target] { return target ? target->color : engine::Color::Clear(); },
        [target](engine::Color color) {
            if (target) target->color = color;
        },
        to, seconds)
        .SetDelay(delay);
}

void BonusScreenKit::Shake(engine::GameObject& object) {
    engine::Tweens::ShakeScale(object, {0.7f, 0.7f}, 1, 5, 90, true);
}
