#pragma once

// Which reel strips and which icon pool a spin uses.
enum class SlotType { FreeSpin = 0, Standard = 1, Respin = 2, Bonus = 3 };

// Which of the two reel sets is on screen.
enum class TypeReel { Standard = 0, Freespin = 1 };

// A fast spin stops all reels together.
enum class SpinMode { Normal = 0, Fast = 1 };
