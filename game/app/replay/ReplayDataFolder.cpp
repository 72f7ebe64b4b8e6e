/*
 * Makes the data folder match the state a recorded run started from. The account check comes
 * before anything is changed, so a refused folder stays intact; then the preferences are replaced,
 * and the token pair last.
 */
#include "game/app/replay/ReplayDataFolder.h"

#include <filesystem>
#include <optional>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/app/replay/RecordSecrets.h"
#include "game/net/ServerInfo.h"
#include "game/net/TokenFile.h"

namespace {

// What a replay wrote (or nothing): no account is lost by replacing it.
bool HoldsNoAccount(TokenFile& tokens) {
    const std::optional<TokenHolder> held = tokens.Load();
    // One id that is not blank is enough to count as an account.
    return !held || (held->workToken.id == RecordSecrets::BLANK && held->refreshToken.id == RecordSecrets::BLANK);
}

}  // namespace

bool ReplayDataFolder::Seed(const SessionHeader& header, std::string* error) {
    TokenFile tokens(ServerInfo::PATH_TO_TOKEN());
    if (!HoldsNoAccount(tokens)) {
        *error = engine::DataFolder::Path().string() +
            " holds an account's token pair, which the replay would replace: name an empty folder or none";
        return false;
    }
    const std::filesystem::path preferences = engine::DataFolder::File("preferences.json");
    // The old file goes even when the header has no preferences, so that the replay finds none
    // either.
    std::error_code ignored;
    std::filesystem::remove(preferences, ignored);
    if (header.preferences && !engine::AtomicFile::Write(preferences, *header.preferences, error)) {
        *error = "cannot write the replay's preferences: " + *error;
        return false;
    }
    tokens.Delete();
    if (header.tokens) {
        // Address and validity are the recorded ones; the blank ids let a later Seed recognise the
        // pair as replaceable.
        TokenHolder holder;
        holder.workToken = {RecordSecrets::BLANK, header.tokens->workValid};
        holder.refreshToken = {RecordSecrets::BLANK, header.tokens->refreshValid};
        holder.AddressServer = header.tokens->address;
        tokens.Save(holder);
    }
    return true;
}
