/*
 * Names HTTP status numbers; the session's response step compares an answer's status with some of
 * them to pick its branch.
 */
#pragma once

// The statuses the request pipeline tells apart.
struct HTTPCode {
    static constexpr long HTTP_303 = 303;
    static constexpr long HTTP_400 = 400;
    static constexpr long HTTP_401 = 401;
    static constexpr long HTTP_426 = 426;
    static constexpr long HTTP_428 = 428;
    static constexpr long HTTP_500 = 500;
    static constexpr long HTTP_503 = 503;
    static constexpr long HTTP_504 = 504;
};
