/*
 * Numbers the profile window's panels and names them as text.
 */
#pragma once

#include <string_view>

// The profile window's panels.
enum class ProfileTab { Gifts = 0, Friends = 1 };

// Any value but Gifts gives "Friends".
constexpr std::string_view ProfileTabName(ProfileTab tab) { return tab == ProfileTab::Gifts ? "Gifts" : "Friends"; }
