#pragma once
// The loading and sign-in screen, the first screen of a run. It signs the user
// in through the store's account service and runs the service's age-compliance
// check; only a pass (ComplianceCode::Passed) fills the progress bar, after
// which the main screen opens and this screen closes for good.
//
// The account query and the sign-in are resumable tasks that poll the
// service's requests, and both start again after a failure; a declined
// sign-in leaves the login button for the user to press again. Any compliance
// outcome that neither passes nor ends in the login button (a network failure,
// a code the screen does not know) says so in a tip and shows the button. A failure that
// comes back without the user having been asked would repeat every frame, so
// a new attempt never starts sooner than RetrySeconds after the last one began.
#include "app/core/Common.h"
#include "app/ui/BasePanel.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Task.h"
#include "engine/time/TaskHandle.h"
#include "engine/time/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class LoadingPanel : public BasePanel {
public:
    static constexpr float PulseScale = 1.2f;      // the login button's pulse, back and forth
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float FillSeconds = 2.0f;     // the bar from empty to full
    static constexpr float RetrySeconds = 1.0f;    // unscaled; least time between two attempts
    static constexpr const char* NetworkTip = "网络连接异常!";
    static constexpr const char* UnknownOutcomeTip = "认证未完成，请重新登录";
    // Over the bar while the signed-in account cannot be read for a full disk.
    static constexpr const char* DiskFullText = "存储空间已满";
    static constexpr const char* DiskFullCaption = "腾出空间后自动继续";

    // False until the loading screen hands over to the main screen, then true for the run.
    static inline bool& GameStart = Common::GameStart;   // kept in Common, where the ad manager reads it

    LoadingPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    // "{0:P0}": the fill as a whole-number percentage, "0%" to "100%".
    static std::string FormatPercent(float fill);

    const std::string& UserIdentifier() const { return userIdentifier; }

protected:
    void Init() override;
    void RefreshPanel() override;

private:
    void OnHandleAgeBtn();
    void OnHandleCloseBtn();
    void OnHandleLoginBtn();

    void InitSDK();
    void CheckAccount();
    void ComplianceCallBack(int code, const std::string& str);
    void StartGame();
    void SetLoginState(bool state);
    // The account query failed: on a full disk the bar says so, instead of
    // an empty screen or a login for a user who is signed in.
    void ShowWhyNotYet();
    // The bar's own texts again, once the account was read.
    void ShowBarTexts();

    static engine::Task CheckAccountTask(engine::Handle<LoadingPanel> self);
    static engine::Task LoginTask(engine::Handle<LoadingPanel> self);
    // Waits out what is left of RetrySeconds since `startedAt` (unscaled time).
    static engine::Task PaceRetry(float startedAt);

    engine::Handle<engine::Image> progressImage;      // "Progress": the bar's fill, 0 to 1
    engine::Handle<engine::Text> progressText;        // "ProgressText": the fill as a percentage
    engine::Handle<engine::Text> captionText;         // "Caption": the line under the bar
    std::string caption;                              // the caption as built
    engine::Handle<engine::Button> loginBtn;          // "LoginBtn": starts the sign-in; pulses
    engine::Handle<engine::SceneObject> tipAnchorObj; // "TipAnchor": the age-rating notice
    engine::Handle<engine::SceneObject> progressObj;  // "ProgressImage": the bar as a whole
    std::string userIdentifier;                       // the signed-in account's union id; memory only

    engine::TaskHandle accountTask;    // the running account query, if any
    engine::TaskHandle loginTask;      // the running sign-in, if any
    engine::TweenHandle pulseTween;    // the login button's pulse
    engine::TweenHandle fillTween;     // the bar filling, once compliance passed
    bool gameStarting = false;         // StartGame ran: a repeated pass changes nothing
};
