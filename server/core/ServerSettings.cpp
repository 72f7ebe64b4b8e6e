/*
 * Turns the JSON settings text into a ServerSettings value and answers lookups of machines and
 * products in it. Load reads a file and hands its text to Parse, which starts from the struct's
 * defaults and overwrites a field only when its key is present. The helpers check range, then
 * type, then the rule of the single field, and report a breach as a SettingsError naming the key
 * or entry. The lookups scan the lists filled by Parse.
 */
#include "server/core/ServerSettings.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace slotserver {

namespace {

using nlohmann::json;

// Whether `value`, when it is a number, fits the integer type T once read as
// one: a floating-point value beyond T is undefined to convert, and a larger
// integer would silently wrap.
template <typename T>
bool FitsIn(const json& value) {
    // The unsigned case comes first because is_number_integer is also true for unsigned values;
    // read as int64_t, one above INT64_MAX would turn negative and be judged wrongly.
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
    // Strings, objects and other non-numbers pass here so that Read reports them as a wrong type,
    // not as out of range.
    if (!value.is_number_float()) return true;
    const double number = value.get<double>();
    const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);  // one past T's largest
    // Conversion cuts off the fraction, so for a 32-bit int 2147483647.5 still fits, while
    // 2147483648.0 does not. For an unsigned T, -0.5 fits, as it becomes 0.
    return number < bound && number > (std::is_signed_v<T> ? -bound - 1 : -1.0);
}

// Leaves `field` untouched when the key is absent, which is how the defaults survive. A key
// present with null is not absent: it fails as a wrong type. `contains` is also false for a JSON
// value that is no object, so such a value reads as if it had no keys.
template <typename T>
void Read(const json& object, const char* key, T& field) {
    if (!object.contains(key)) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!FitsIn<T>(object.at(key))) throw SettingsError(std::string("settings: \"") + key + "\" is out of range");
    }
    try {
        field = object.at(key).get<T>();
    } catch (const json::exception&) {
        throw SettingsError(std::string("settings: \"") + key + "\" has the wrong type");
    }
}

// An absent key leaves the optional empty, which tells the server to use its own default; a
// present 0 or negative number is refused instead of being taken as "no limit".
template <typename T>
void ReadAtLeastOne(const json& object, const char* key, std::optional<T>& field) {
    if (!object.contains(key)) return;
    T value{};
    Read(object, key, value);
    if (value < 1) throw SettingsError(std::string("settings: \"") + key + "\" must be at least 1");
    field = value;
}

// A missing key leaves `value` empty, so absent and empty secrets end in the same error.
std::string RequiredSecret(const json& object, const char* key) {
    std::string value;
    Read(object, key, value);
    if (value.empty()) throw SettingsError(std::string("settings: \"") + key + "\" is missing or empty");
    return value;
}

MachineEntry ReadMachine(const json& item) {
    MachineEntry machine;
    Read(item, "id", machine.id);
    Read(item, "type", machine.type);
    Read(item, "name", machine.name);
    Read(item, "requiredLevel", machine.requiredLevel);
    if (machine.type.empty()) throw SettingsError("settings: a machine has no \"type\"");
    return machine;
}

// An entry that is not an object yields no keys, so its id stays empty and it is refused below.
// Without a "cristalCost" the product counts as sold for money.
ShopProduct ReadProduct(const json& item) {
    ShopProduct product;
    Read(item, "id", product.id);
    Read(item, "cristals", product.cristals);
    Read(item, "coins", product.coins);
    Read(item, "cristalCost", product.cristalCost);
    Read(item, "usdCost", product.usdCost);
    Read(item, "priceType", product.priceType);
    Read(item, "firstPurchaseOnly", product.firstPurchaseOnly);
    if (product.id.empty()) throw SettingsError("settings: a shop product has no \"id\"");
    return product;
}

StorageSettings ReadStorage(const json& item) {
    if (!item.is_object()) throw SettingsError("settings: \"storage\" must be an object");
    StorageSettings storage;
    // A storage object without "kind" means SQLite. Only the keys of the chosen kind are read; a
    // "url" beside "sqlite" is ignored.
    std::string kind = "sqlite";
    Read(item, "kind", kind);
    if (kind == "sqlite") {
        std::string path;
        Read(item, "path", path);
        storage.path = path;
    } else if (kind == "postgres") {
        storage.kind = StorageSettings::Kind::Postgres;
        Read(item, "url", storage.url);
        // An absent "url" is still empty here and fails this check too. The message leaves out the
        // value given, since it may hold a password.
        if (!storage.url.starts_with("postgresql://") && !storage.url.starts_with("postgres://")) {
            throw SettingsError("settings: the postgres storage needs a \"url\" postgresql://…");
        }
        Read(item, "connections", storage.connections);
        if (storage.connections < 1) throw SettingsError("settings: \"connections\" must be at least 1");
        // Read has no duration type to fill, so the default goes through a plain count: without
        // the key 5000 comes back unchanged, and with 250 the timeout becomes 250 ms.
        int64_t timeout = storage.timeout.count();
        Read(item, "timeoutMilliseconds", timeout);
        if (timeout < 1) throw SettingsError("settings: \"timeoutMilliseconds\" must be at least 1");
        storage.timeout = std::chrono::milliseconds(timeout);
    } else {
        throw SettingsError("settings: \"storage\" \"kind\" must be \"sqlite\" or \"postgres\"");
    }
    return storage;
}

}  // namespace

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw SettingsError("settings: cannot read " + file.string());
    std::stringstream text;
    // Nothing is streamed from an empty file, so the text stays empty and Parse refuses it as not
    // being a JSON object.
    text << input.rdbuf();
    return Parse(text.str());
}

ServerSettings ServerSettings::Parse(const std::string& jsonText) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so bad syntax and a wrong top-level type share the error below.
    const json root = json::parse(jsonText, nullptr, false);
    if (!root.is_object()) throw SettingsError("settings: not a JSON object");
    ServerSettings settings;
    // The secrets have no default, so loading stops here when one of them is missing.
    settings.clientCredentials = RequiredSecret(root, "clientCredentials");
    settings.storeReceiptSecret = RequiredSecret(root, "storeReceiptSecret");
    settings.socialTokenSecret = RequiredSecret(root, "socialTokenSecret");
    Read(root, "workTokenSeconds", settings.workTokenSeconds);
    Read(root, "refreshTokenSeconds", settings.refreshTokenSeconds);
    Read(root, "timedRewardSeconds", settings.timedRewardSeconds);
    Read(root, "timedRewardCoinsPerLevel", settings.timedRewardCoinsPerLevel);
    Read(root, "experiencePerCoin", settings.experiencePerCoin);
    // Bounded so that the largest bet's experience stays far inside 64 bits.
    if (settings.experiencePerCoin < 0 || settings.experiencePerCoin > MAX_EXPERIENCE_PER_COIN) {
        throw SettingsError("settings: \"experiencePerCoin\" must be between 0 and " +
                            std::to_string(MAX_EXPERIENCE_PER_COIN));
    }
    Read(root, "socialLinkCoins", settings.socialLinkCoins);
    Read(root, "socialTokenSeconds", settings.socialTokenSeconds);
    if (settings.socialTokenSeconds < 1) throw SettingsError("settings: \"socialTokenSeconds\" must be at least 1");
    Read(root, "startingBalance", settings.startingBalance);
    Read(root, "startingGems", settings.startingGems);
    Read(root, "startingLevel", settings.startingLevel);
    if (settings.startingLevel < 1) throw SettingsError("settings: \"startingLevel\" must be at least 1");
    Read(root, "accountsPerAddressPerMinute", settings.accountsPerAddressPerMinute);
    // These four stay unset without their key, unlike the fields around them, which hold a default
    // of their own.
    ReadAtLeastOne(root, "maxConnections", settings.maxConnections);
    ReadAtLeastOne(root, "maxBodyBytesInFlight", settings.maxBodyBytesInFlight);
    ReadAtLeastOne(root, "stopDrainSeconds", settings.stopDrainSeconds);
    ReadAtLeastOne(root, "queuedRequestsPerPlayer", settings.queuedRequestsPerPlayer);
    if (settings.accountsPerAddressPerMinute < 1)
        throw SettingsError("settings: \"accountsPerAddressPerMinute\" must be at least 1");
    // Entries keep the order of the file, and ids or types are not compared with each other, so on
    // a duplicate the lookups return the earlier entry.
    if (root.contains("machines")) {
        for (const json& item : root.at("machines")) settings.machines.push_back(ReadMachine(item));
    }
    if (root.contains("shop")) {
        for (const json& item : root.at("shop")) settings.shop.push_back(ReadProduct(item));
    }
    // Without the key the SQLite defaults stand; a "storage" that is null or a string is refused
    // by ReadStorage.
    if (root.contains("storage")) settings.storage = ReadStorage(root.at("storage"));
    return settings;
}

// The pointer leads into `machines`: it holds as long as these settings live and the list is not
// changed. An unknown id gives null, which the caller must check.
const MachineEntry* ServerSettings::FindMachine(int id) const {
    for (const MachineEntry& machine : machines) {
        if (machine.id == id) return &machine;
    }
    return nullptr;
}

const MachineEntry* ServerSettings::FindMachineByType(const std::string& type) const {
    for (const MachineEntry& machine : machines) {
        if (machine.type == type) return &machine;
    }
    return nullptr;
}

// Ids are compared exactly, including case. The result points into `shop` under the same lifetime
// rule as FindMachine, and is null for an unknown id.
const ShopProduct* ServerSettings::FindProduct(const std::string& id) const {
    for (const ShopProduct& product : shop) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

}  // namespace slotserver
