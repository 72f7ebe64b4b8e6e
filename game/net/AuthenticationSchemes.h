#pragma once

// The scheme words of the "Authorization" header.
struct AuthenticationSchemes {
    static constexpr const char* BASIC = "Basic";
    static constexpr const char* BEARER = "Bearer";
};
