/*
 * Turns the analytics enums into the fixed words that LocalAnalytics writes to its file, so
 * changing a word changes the recorded data.
 */
#include "platform/analytics/IAnalytics.h"

namespace platform {

std::string_view ResourceFlowName(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

std::string_view AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Request:
            return "request";
        case AdAction::Loaded:
            return "loaded";
        case AdAction::FailedShow:
            return "failed show";
        case AdAction::Show:
            return "show";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "unknown";
}

std::string_view AdTypeName(AdType type) { return type == AdType::Interstitial ? "interstitial" : "rewarded video"; }

}  // namespace platform
