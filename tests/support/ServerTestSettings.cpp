/*
 * Takes the configuration and models from the source tree, while the database and log paths point
 * into the caller's folder, which must outlive the server using them.
 */
#include "tests/support/ServerTestSettings.h"

namespace testsupport {

slotserver::ServerSettings ShippedServerSettings() {
    return slotserver::ServerSettings::Load(SourceDir() / "config" / "server.json");
}

slotserver::ServerOptions ServerOptionsIn(const TempFolder& dir) {
    slotserver::ServerOptions options;
    options.dbPath = dir.File("server.db");
    options.modelsDir = SourceDir() / "assets" / "models";
    options.logPath = dir.File("access.log");
    return options;
}

}  // namespace testsupport
