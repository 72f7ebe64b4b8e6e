/*
 * Stands between the ad network and the game's listener. Initialize puts this object in the
 * listener's place, and each callback first tells the tap one line of text, then passes its
 * arguments on unchanged.
 */
#include "game/app/replay/TappedAdNetwork.h"

#include <sstream>

#include "platform/ads/AdFormat.h"

void TappedAdNetwork::Initialize(const std::string& appId, platform::AdListener& listener) {
    // Set before the inner call, so that an answer given during Initialize already finds a
    // listener to go to.
    _listener = &listener;
    _network->Initialize(appId, *this);
}

void TappedAdNetwork::Tell(const char* answer, platform::AdFormat format, const std::string& detail) {
    // A failed load with the message "no fill" reads "OnAdFailedToLoad", the format's name, "no
    // fill". A replay compares these texts with recorded ones, so new wording makes older
    // recordings differ.
    std::string told = std::string(answer) + " " + std::string(platform::AdFormatName(format));
    if (!detail.empty()) told += " " + detail;
    _tap.Answered(DOOR, told);
}

void TappedAdNetwork::OnAdLoaded(platform::AdFormat format) {
    Tell("OnAdLoaded", format);
    _listener->OnAdLoaded(format);
}

void TappedAdNetwork::OnAdFailedToLoad(platform::AdFormat format, const std::string& message) {
    Tell("OnAdFailedToLoad", format, message);
    _listener->OnAdFailedToLoad(format, message);
}

void TappedAdNetwork::OnAdOpening(platform::AdFormat format) {
    Tell("OnAdOpening", format);
    _listener->OnAdOpening(format);
}

void TappedAdNetwork::OnAdStarted(platform::AdFormat format) {
    Tell("OnAdStarted", format);
    _listener->OnAdStarted(format);
}

void TappedAdNetwork::OnAdRewarded(platform::AdFormat format, double amount, const std::string& type) {
    std::ostringstream reward;
    // Default stream formatting drops trailing zeros: 10.0 of "coins" is told as "10 coins".
    reward << amount << " " << type;
    Tell("OnAdRewarded", format, reward.str());
    _listener->OnAdRewarded(format, amount, type);
}

void TappedAdNetwork::OnAdClosed(platform::AdFormat format) {
    Tell("OnAdClosed", format);
    _listener->OnAdClosed(format);
}

void TappedAdNetwork::OnAdFailedToShow(platform::AdFormat format, const std::string& message) {
    Tell("OnAdFailedToShow", format, message);
    _listener->OnAdFailedToShow(format, message);
}
