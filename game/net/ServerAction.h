/*
 * Holds the path constants that the session joins to the base address as plain text. Each path
 * brings its own leading slash, and an id follows after another one, so SLOT_DATA with id 7 ends
 * in /slots/7.
 */
#pragma once

// The request paths, appended to the server's base address.
struct ServerAction {
    static constexpr const char* GET_TOKEN = "/auth/tokens";
    // Sent with the refresh token as its Bearer value, where ordinary requests carry the work
    // token.
    static constexpr const char* REFRESH_TOKEN = "/auth/refresh";
    static constexpr const char* PLAYER_DATA = "/player";
    static constexpr const char* SLOT_DATA = "/slots";
    static constexpr const char* SPIN_DATA = "/spin";
    static constexpr const char* LAST_SPIN_DATA = "/lastspin";
    static constexpr const char* BONUS_PLAYED = "/bonusplayed";
    static constexpr const char* GET_MONEY = "/somemoney";
    static constexpr const char* FB_AUTH = "/fbauth";
    static constexpr const char* TEST_REQUEST = "/auth/payload";
    // Lives under the server's root, not under the base address.
    static constexpr const char* IS_IT_AILVE = "/isalive";
    static constexpr const char* PURCHASE = "/purchase";
    static constexpr const char* CHANGE_NAME = "/setname";
    static constexpr const char* GET_TIME_REWARD = "/gettimedreward";
    static constexpr const char* GET_SHOP_ITEMS = "/shopassortment";
    static constexpr const char* SET_FB_SIDE = "/fbauthdeside";
};
