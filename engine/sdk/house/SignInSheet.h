#pragma once
// The account service's own sign-in sheet: a dimmed screen and a lacquered
// panel rising from the bottom with the account to be used, the scopes asked
// for, and the buttons "SignInConfirmBtn" and "SignInCancelBtn". It sits on a
// canvas above every layer of the app and answers exactly once: confirm,
// cancel (its button or the back key, as a phone's store sheet), or (when it is
// destroyed from outside) cancel.
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SignInSheet : public Component {
public:
    struct Content {
        std::string nickName;              // the account that confirming creates
        std::vector<std::string> scopes;   // what the app asks for
    };

    static constexpr int SortOrder = 1100;

    // Builds the sheet as a root of the scene.
    static SignInSheet* Open(const Content& content, std::function<void()> onConfirm, std::function<void()> onCancel);
    // Removes the sheet without an answer.
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    void Answer(bool confirmed);

    std::function<void()> onConfirm_;
    std::function<void()> onCancel_;
    bool answered_ = false;
};

} // namespace engine
