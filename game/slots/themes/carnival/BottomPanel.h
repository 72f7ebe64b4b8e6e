#pragma once

#include <optional>

#include "game/slots/themes/carnival/TypeMask.h"

// The two-place tray of the mask game: a moretta or bauta enters the left
// place and pushes the mask there to the right one, where the old right mask
// leaves. One moretta and one bauta side by side are a pair.
class BottomPanel {
public:
    // The tray's backgrounds, by what it holds.
    enum class Back { DEFAULT, PURPLE_RED, GREEN_RED, PURPLE, GREEN, RAINBOW };

    // A wild never enters the tray.
    void FlyToLeft(TypeMask mask);
    bool IsPair() const;
    void ClearMasks();

    std::optional<TypeMask> Left() const { return _left; }
    std::optional<TypeMask> Right() const { return _right; }
    // The stone faces the moretta side: mirrored unless the left mask is a moretta.
    bool StoneMirrored() const;
    Back Background() const;
    // The rainbow runs from the moretta's colour to the bauta's.
    bool BackgroundMirrored() const;

private:
    std::optional<TypeMask> _left;
    std::optional<TypeMask> _right;
};
