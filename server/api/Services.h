#pragma once

namespace slotserver {

class AccountCreationLimit;
class TokenService;
class PlayerService;
class ShopService;
class SocialLinkService;
class SpinService;
class KeptAnswers;
class ReadinessCheck;

// The services the endpoints call; owned by the game server.
struct Services {
    TokenService& tokens;
    PlayerService& players;
    ShopService& shop;
    SocialLinkService& social;
    SpinService& spins;
    KeptAnswers& kept;
    AccountCreationLimit& accountCreation;
    ReadinessCheck& readiness;
};

}  // namespace slotserver
