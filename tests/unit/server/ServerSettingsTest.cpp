/*
 * Checks the two ways server settings are loaded: from the shipped file, through
 * ShippedServerSettings, and from JSON text given straight to ServerSettings::Parse. Parse either
 * returns a filled object or throws SettingsError, so a bad value is met at loading and not at
 * first use. The tests share no state, since each one builds the settings it looks at.
 */
#include "server/core/ServerSettings.h"

#include <gtest/gtest.h>

#include "tests/support/ServerTestSettings.h"

namespace slotserver {
namespace {

TEST(ServerSettings, TheShippedFileHasTheFiveMachinesAndEveryTierOfTheShop) {
    const ServerSettings settings = testsupport::ShippedServerSettings();
    // An ASSERT, because a wrong count has to end the test before the lookups below dereference
    // what they find.
    ASSERT_EQ(settings.machines.size(), 5u);
    EXPECT_EQ(settings.FindMachine(0)->type, "AFRICA");
    EXPECT_EQ(settings.FindMachineByType("HEAVENHELL")->id, 4);
    EXPECT_EQ(settings.workTokenSeconds, 3600);
    EXPECT_EQ(settings.timedRewardSeconds, 4 * 3600);
    // A failed lookup is a null pointer, and the id is streamed so that the failure tells which
    // product is gone.
    for (const char* id : {"buy_gems_01", "buy_gems_bonus_05", "buy_gems_sale_03", "buy_proposal_01",
                           "buy_gems_first_01", "buy_coins_05", "buy_coins_bonus_01"}) {
        EXPECT_NE(settings.FindProduct(id), nullptr) << id;
    }
    EXPECT_TRUE(settings.FindProduct("buy_coins_01")->cristalCost > 0);
    EXPECT_TRUE(settings.FindProduct("buy_proposal_01")->IsMoneyProduct());
}

TEST(ServerSettings, MissingSecretsAndWrongTypesAreRefused) {
    // The first four texts fail as a whole or on the credentials. From the fifth on, all three
    // secrets are present, so the refusal has to come from the one extra field. A startingLevel of
    // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as level 1, although 0 is refused.
    const char* bad[] = {
        "[]",
        "not json",
        R"({"storeReceiptSecret":"s","socialTokenSecret":"t"})",
        R"({"clientCredentials":"","storeReceiptSecret":"s","socialTokenSecret":"t"})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","workTokenSeconds":"1h"})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","startingLevel":0})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","experiencePerCoin":-1})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","experiencePerCoin":1000001})",
        // Numbers beyond the field: one would wrap to 1, the other is undefined to convert.
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","startingLevel":4294967297})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","workTokenSeconds":1e300})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","machines":[{"id":0}]})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","storage":"db"})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","storage":{"kind":"mysql"}})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","storage":{"kind":"postgres"}})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t",
            "storage":{"kind":"postgres","url":"host=db"}})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t",
            "storage":{"kind":"postgres","url":"postgresql://db/slots","connections":0}})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t",
            "storage":{"kind":"postgres","url":"postgresql://db/slots","timeoutMilliseconds":0}})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","queuedRequestsPerPlayer":0})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","accountsPerAddressPerMinute":0})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","maxConnections":0})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","maxBodyBytesInFlight":-1})",
        R"({"clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t","stopDrainSeconds":"10s"})",
    };
    // EXPECT lets the loop go on after a failure, so one run shows every text that was wrongly
    // accepted.
    for (const char* text : bad) EXPECT_THROW(ServerSettings::Parse(text), SettingsError) << text;
}

TEST(ServerSettings, TheStorageIsSqliteUnlessItNamesAPostgresDatabase) {
    // Parse refuses settings without these three, so each case below splices its storage object in
    // after them. The braces are left out for that reason.
    const std::string secrets = R"("clientCredentials":"c","storeReceiptSecret":"s","socialTokenSecret":"t")";
    const StorageSettings shipped = testsupport::ShippedServerSettings().storage;
    EXPECT_EQ(shipped.kind, StorageSettings::Kind::Sqlite);
    EXPECT_TRUE(shipped.path.empty()) << "the server's default file";

    // A path without a kind still means Sqlite; only an explicit kind switches to Postgres.
    const StorageSettings file = ServerSettings::Parse("{" + secrets + R"(,"storage":{"path":"a.db"}})").storage;
    EXPECT_EQ(file.kind, StorageSettings::Kind::Sqlite);
    EXPECT_EQ(file.path, "a.db");

    const StorageSettings shared =
        ServerSettings::Parse("{" + secrets +
                              R"(,"storage":{"kind":"postgres","url":"postgresql://db/slots","connections":4,)"
                              R"("timeoutMilliseconds":250}})")
            .storage;
    EXPECT_EQ(shared.kind, StorageSettings::Kind::Postgres);
    EXPECT_EQ(shared.url, "postgresql://db/slots");
    EXPECT_EQ(shared.connections, 4);
    // The timeout is a duration counted in milliseconds, so the 250 of the text comes back
    // unconverted.
    EXPECT_EQ(shared.timeout.count(), 250);
}

}  // namespace
}  // namespace slotserver
