#pragma once

#include <filesystem>

#include "game/net/ITokenStore.h"

// The token pair in a private file of the data folder, through SaveLoad.
class TokenFile final : public ITokenStore {
public:
    explicit TokenFile(std::filesystem::path path) : _path(std::move(path)) {}

    std::optional<TokenHolder> Load() override;
    void Save(const TokenHolder& holder) override;
    void Delete() override;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
