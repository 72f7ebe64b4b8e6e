#include "game/net/TokenFile.h"

#include <system_error>

#include "engine/log/Log.h"
#include "game/foundation/SaveLoad.h"

std::optional<TokenHolder> TokenFile::Load() {
    TokenHolder holder;
    if (SaveLoad::LoadClass(holder, _path)) return holder;
    // SaveLoad removes a file it cannot read back; one that is still there
    // would be read and refused again on every start.
    std::error_code code;
    if (std::filesystem::exists(_path, code)) {
        engine::Log::Error("Unreadable token file is removed: " + _path.string());
        SaveLoad::DeleteFile(_path);
    }
    return std::nullopt;
}

void TokenFile::Save(const TokenHolder& holder) { SaveLoad::SaveClass(holder, _path); }

void TokenFile::Delete() { SaveLoad::DeleteFile(_path); }
