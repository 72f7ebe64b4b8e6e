#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/FileDescriptor.h"
#include "platform/analytics/IAnalytics.h"

namespace platform {

// The analytics service of a local run: every event is one JSON object on
// its own line of a file, {"t": ISO-8601 UTC, "kind": ..., fields of the kind}.
// The file is opened once, for appending, and each event is written through
// at once, so a crash loses nothing sent before it. A file that cannot be
// opened or written is logged once; the events are dropped and play goes on.
class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* DEFAULT_FILE = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path path);

    void StartUp() override;
    void DesignEvent(std::string_view id, std::optional<double> value = std::nullopt) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, std::int64_t amount, std::string_view itemType,
                       std::string_view itemId) override;
    void Business(const BusinessEvent& event) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override;

    const std::filesystem::path& Path() const { return _path; }

private:
    void WriteLine(const std::string& line);
    void ReportFailure(std::string_view what);

    std::filesystem::path _path;
    engine::FileDescriptor _file;
    bool _started = false;
    bool _failureReported = false;
};

}  // namespace platform
