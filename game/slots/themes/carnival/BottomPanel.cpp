/*
 * Holds up to two masks and derives the tray's whole look from them, so no separate look state can
 * fall out of step.
 */
#include "game/slots/themes/carnival/BottomPanel.h"

void BottomPanel::FlyToLeft(TypeMask mask) {
    if (mask == TypeMask::WILD) return;
    // The right place must be filled first, or the old left mask would be lost.
    _right = _left;
    _left = mask;
}

bool BottomPanel::IsPair() const {
    return (_left == TypeMask::MORETTA && _right == TypeMask::BAUTA) ||
        (_left == TypeMask::BAUTA && _right == TypeMask::MORETTA);
}

void BottomPanel::ClearMasks() {
    _left.reset();
    _right.reset();
}

// An empty left place also counts as mirrored, because an empty optional differs from every mask.
bool BottomPanel::StoneMirrored() const { return _left != TypeMask::MORETTA; }

BottomPanel::Back BottomPanel::Background() const {
    if (!_left) return Back::DEFAULT;
    if (IsPair()) return Back::RAINBOW;
    const bool moretta = _left == TypeMask::MORETTA;
    if (!_right) return moretta ? Back::PURPLE_RED : Back::GREEN_RED;
    return moretta ? Back::PURPLE : Back::GREEN;
}

bool BottomPanel::BackgroundMirrored() const { return IsPair() && _left == TypeMask::BAUTA; }
