#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "platform/analytics/IAnalytics.h"

class TermsWindow;

// The start scene's loader: brings the client from launch to its first
// scene. It asks for the terms once, starts analytics, creates the service
// objects one per frame (as its own children, so they survive scene loads
// with it), waits for the server session, loads the shop assortment, the
// player and the slot list while its bar advances, and leaves for the lobby,
// a machine picked for a brand-new player, or the machine of an unfinished
// bonus game. While enabled it copies every exception logged to the error log.
class BoxLoader : public engine::Component {
public:
    // What the start scene sets.
    struct References {
        std::vector<std::string> asyncLoadingSteps;  // resource paths of the service templates, in order
        engine::Ref<engine::GameObject> progressRoot;  // shown and hidden with the bar
        engine::Ref<engine::Image> progressBar;  // filled image, 0 to 1
        engine::Ref<engine::Text> percent;
        engine::Ref<TermsWindow> termsWindow;
        // Shown while the session has not started UNREACHABLE_SECONDS after
        // the start-up began waiting for it; the wait goes on.
        engine::Ref<engine::GameObject> unreachableNotice;
    };

    static constexpr float UNREACHABLE_SECONDS = 10;
    static constexpr const char* UNREACHABLE_KEY = "SERVER_UNREACHABLE";
    static constexpr const char* UNREACHABLE_TEXT = "The server cannot be reached. Still trying...";

    void SetReferences(References references);
    // The server switcher window of development builds; hidden at init.
    engine::Ref<engine::GameObject> windowSwitcherServer;

    // Raised when all start-up data is in and no unfinished bonus game is
    // pending; the start scene connects it to LoadNextScene.
    engine::Event<> OnInit;

    // The analytics service that the loader starts once the terms are accepted.
    static void SetAnalyticsService(std::shared_ptr<platform::IAnalytics> service);

    // Shows min(value, 1) on the bar and as a whole percentage ("15%" for 0.153).
    void SetProgressBar(float value);
    // Ends the start-up: full bar, background music, then the first scene.
    void LoadNextScene();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void CreateNextService();
    void WaitForSession();
    engine::Routine CheckServer();
    engine::Routine NoticeUnreachableServer();
    void OnFailInit();
    void UnsubscribeFailInit();

    void OnSessionReady();
    void OnShopItems();
    void OnPlayerData(const std::optional<std::string>& text);
    void OnSlotList(const std::optional<std::string>& text);

    void OnLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace);

    static inline std::shared_ptr<platform::IAnalytics> _analytics;

    std::vector<std::string> _asyncLoadingSteps;
    engine::Ref<engine::GameObject> _progressRoot;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Text> _percent;
    engine::Ref<TermsWindow> _termsWindow;
    engine::Ref<engine::GameObject> _unreachableNotice;

    std::size_t _asyncLoadingStep = 0;
    bool _asyncLoadingStepReady = false;
    std::uint64_t _asyncLoadingStepFrame = 0;  // the frame the last service object was made in
    std::optional<engine::RoutineHandle> _checkServerCoroutine;
    std::optional<engine::RoutineHandle> _noticeCoroutine;

    std::optional<engine::Event<>::Id> _termsSubscription;
    std::optional<engine::Event<>::Id> _failInitSubscription;
    std::optional<engine::Log::ListenerId> _exceptionHook;
};
