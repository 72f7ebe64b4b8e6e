#pragma once

// Which progress survives a merge; the number goes to the server as "choice".
enum class SideData {
    LocalSide = 0,  // this device's account
    FbSide = 1,  // the account stored with the social user
};
