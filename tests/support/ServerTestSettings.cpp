/*
 * Builds a test server's settings and options: configuration and models come from the source
 * folder, while the database and access log go into the caller's folder, which must outlive the
 * server.
 */
#include "tests/support/ServerTestSettings.h"

namespace testsupport {

slotserver::ServerSettings ShippedServerSettings() {
    slotserver::ServerSettings settings = slotserver::ServerSettings::Load(SourceDir() / "config" / "server.json");
    settings.accountsPerAddressPerMinute = UNLIMITED_ACCOUNTS_PER_MINUTE;
    return settings;
}

slotserver::ServerOptions ServerOptionsIn(const TempFolder& dir) {
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = SourceDir() / "assets" / "models";
    options.logPath = dir.File("access.log");
    return options;
}

}  // namespace testsupport
