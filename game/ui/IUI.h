#pragma once

#include <typeindex>

class Popup;

// What code outside the UI may ask of the current scene's UI root, without
// knowing which scene it runs in.
class IUI {
public:
    virtual ~IUI() = default;

    virtual void OpenProfile(int tabIndex) = 0;
    virtual void OpenShop(int tabIndex) = 0;
    // A new popup of exactly class T from the templates under "UI/Popups",
    // created hidden under the root; nullptr when no template is of that class.
    template <typename T>
    T* ShowPopup() {
        return static_cast<T*>(ShowPopupOfType(typeid(T)));
    }
    // Shows the please-wait overlay after `showDelay` seconds of game time
    // (state true), or hides it and drops a pending show (state false).
    virtual void ShowPleaseWaitPopup(bool state, float showDelay) = 0;

protected:
    virtual Popup* ShowPopupOfType(std::type_index type) = 0;
};
