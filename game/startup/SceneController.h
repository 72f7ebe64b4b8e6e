#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/scene/AsyncOperation.h"
#include "game/foundation/MonoSinglton.h"
#include "game/startup/MachinePrefetch.h"

// Loads the lobby and the machine scenes behind a loading screen with a
// picture of the machine and a progress bar, remembers the machine last
// opened, and brings the player back from a machine to the lobby. Made from
// its service template by the start-up and kept for the whole run.
class SceneController : public MonoSinglton<SceneController> {
public:
    static constexpr const char* LOBBY = "Lobby";
    static constexpr const char* HEAVENHELL = "HEAVENHELL";
    // Order of loadingSlotImages.
    static constexpr std::string_view PICTURE_ORDER[] = {"AFRICA", "SISTERS", "VIKINGS", "CARNIVAL", "HEAVENHELL"};

    // The scene load in progress (or the last one).
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    // The bar in use.
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::GameObject> loadScreen;
    // The machine pictures, in PICTURE_ORDER; a null one is made by
    // buildPicture the first time it is shown.
    std::vector<engine::Ref<engine::GameObject>> loadingSlotImages;
    std::function<engine::Ref<engine::GameObject>(std::size_t index)> buildPicture;
    // Element 0 the standard bar, element 1 the one of "HEAVENHELL".
    void SetProgresses(std::vector<engine::Ref<engine::Image>> progresses) { _listProgresses = std::move(progresses); }

    // Loads the scene behind the loading screen, over several frames.
    void LoadScene(const std::string& name);
    // Refreshes the slot list, then loads the lobby; on a failure the player stays.
    void ReturnToLobby();
    bool CheckCurrentScene(std::string_view sceneName) const;

    // From LoadScene until the loading screen is gone.
    bool IsLoading() const { return _loading; }
    // The slot record and last spin of the machine being loaded.
    MachinePrefetch& Prefetch() { return _prefetch; }

private:
    engine::Routine LoadingScene(std::string name);
    engine::Routine WaitForMachineSetup();
    void ChoosePicture();
    void UseBar(std::size_t index);
    void SetFill(float fill);
    void Finish();
    void OnSlotList(const std::optional<std::string>& text);

    void BeginPrefetch(const std::string& name);

    std::vector<engine::Ref<engine::Image>> _listProgresses;
    bool _loading = false;
    MachinePrefetch _prefetch;
};
