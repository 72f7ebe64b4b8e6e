#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "platform/social/LocalSocial.h"

namespace engine {
class GameObject;
}

namespace platform {

// The local social network's login dialog: who logs in, what the app asks
// for, and three ways out. It stands over every scene until answered, and
// a dialog torn down unanswered (the program ending) cancels the login.
class LoginDialog : public engine::Component {
public:
    static constexpr const char* NAME = "SocialLoginDialog";
    static constexpr const char* CONFIRM = "ConfirmLogin";
    static constexpr const char* REFUSE = "RefuseLogin";
    static constexpr const char* CANCEL = "CancelLogin";

    // A LocalSocial presenter: builds the dialog in the active scene.
    static void Present(LocalSocial& social);

protected:
    void OnDestroy() override;

private:
    void Answer(LocalSocial::LoginAnswer answer);
    static engine::GameObject& Build(LocalSocial& social, LoginDialog*& dialog);

    std::weak_ptr<LocalSocial*> _social;
    bool _answered = false;
};

}  // namespace platform
