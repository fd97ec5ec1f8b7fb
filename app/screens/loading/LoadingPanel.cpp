/*
 * Leads the user from the opening screen to the main one. Opening sets up the account service and
 * starts CheckAccountTask, which asks for the current account until it gets an answer. An account
 * goes on to the compliance check, whose outcome comes back through ComplianceCallBack; no account
 * brings up the login button, and a finished LoginTask returns to the account query. A pass starts
 * the progress fill, and the end of that fill opens the main screen and closes this one.
 */
#include "app/screens/loading/LoadingPanel.h"

#include "app/core/TipNotice.h"
#include "app/data/UserDataManager.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/AccountService.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"

#include <cmath>

namespace {

const std::vector<std::string> LoginScopes{"public_profile"};

} // namespace

std::span<const ViewEntry> LoadingPanel::Children() const
{
    static const ViewEntry table[] = {
        ViewEntry::Child("Progress", &LoadingPanel::progressImage),
        ViewEntry::Child("ProgressText", &LoadingPanel::progressText),
        ViewEntry::Child("Caption", &LoadingPanel::captionText),
        ViewEntry::Button("LoginBtn", &LoadingPanel::loginBtn, &LoadingPanel::OnHandleLoginBtn),
        ViewEntry::Click("AgeBtn", &LoadingPanel::OnHandleAgeBtn),
        ViewEntry::Click("CloseBtn", &LoadingPanel::OnHandleCloseBtn),
        ViewEntry::Child("TipAnchor", &LoadingPanel::tipAnchorObj),
        ViewEntry::Child("ProgressImage", &LoadingPanel::progressObj),
    };
    return table;
}


void LoadingPanel::Init()
{
    // Endless loops in Yoyo mode swell the button to PulseScale and back instead of jumping to its
    // first size each round.
    if (engine::Button* button = loginBtn.Get())
        pulseTween = engine::Tweens::ScaleTo(button->Owner(), PulseScale, PulseSeconds).SetLoops(-1, engine::LoopMode::Yoyo);
    if (engine::Image* image = progressImage.Get())
        image->SetFillAmount(0);
    // The template's caption is kept because ShowWhyNotYet overwrites it and ShowBarTexts has to
    // put it back.
    if (engine::Text* text = captionText.Get())
        caption = text->GetText();
}

void LoadingPanel::OnOpenPanel()
{
    BasePanel::OnOpenPanel();
    InitSDK();
}

void LoadingPanel::RefreshPanel() {}

void LoadingPanel::ClosePanel() { BasePanel::ClosePanel(); }

void LoadingPanel::OnHandleAgeBtn()
{
    if (engine::SceneObject* notice = tipAnchorObj.Get())
        notice->SetActive(true);
}

void LoadingPanel::OnHandleCloseBtn()
{
    if (engine::SceneObject* notice = tipAnchorObj.Get())
        notice->SetActive(false);
}

void LoadingPanel::OnHandleLoginBtn()
{
    // One sign-in at a time: a second press while the store's sign-in is up adds nothing.
    if (loginTask)
        return;
    // The task is given a handle, not a bare pointer, so after each wait it can tell whether the
    // panel still exists.
    loginTask = engine::Tasks::Start(LoginTask(engine::Handle<LoadingPanel>(this)), panelObj.Get());
}

void LoadingPanel::InitSDK()
{
    engine::AccountInitOptions options;
    options.core.clientId = engine::Settings::String("account.client_id", "");
    options.core.clientToken = engine::Settings::String("account.client_token", "");
    options.core.enableLog = true;
    options.compliance.showSwitchAccount = false;
    options.compliance.ageRangeMode = true;
    engine::AccountService& service = engine::AccountService::Instance();
    // A refused initialisation leaves every later call failing; the account query
    // then keeps trying at its slow pace, and the service has said why.
    service.Init(options);
    engine::Handle<LoadingPanel> self(this);
    // Registered before CheckAccount, since that query can lead to a compliance check whose answer
    // arrives here. An answer that comes after the panel is gone finds an empty handle and does
    // nothing.
    service.RegisterComplianceCallback([self](int code, const std::string& message) {
        if (LoadingPanel* panel = self.Get())
            panel->ComplianceCallBack(code, message);
    });
    CheckAccount();
}

void LoadingPanel::CheckAccount()
{
    // A newer query replaces one still waiting: two would start two compliance checks.
    accountTask.Stop();
    accountTask = engine::Tasks::Start(CheckAccountTask(engine::Handle<LoadingPanel>(this)), panelObj.Get());
}

// Spaces attempts by their starts, not their ends. If RetrySeconds were 5, an attempt that took 2
// seconds would wait 3 more, and one that took 6 would be followed at once. Unscaled time keeps
// the pace independent of the game's time scale.
engine::Task LoadingPanel::PaceRetry(float startedAt)
{
    float left = startedAt + RetrySeconds - engine::Time::UnscaledTime();
    if (left > 0)
        co_await engine::WaitForSecondsRealtime{left};
}

// Repeats the query until it succeeds. Success without an account is an answer too and ends the
// loop; only a failed query is tried again.
engine::Task LoadingPanel::CheckAccountTask(engine::Handle<LoadingPanel> self)
{
    for (;;) {
        float startedAt = engine::Time::UnscaledTime();
        engine::AccountRequest request = engine::AccountService::Instance().GetCurrentAccount();
        while (!request.IsDone())
            co_await engine::NextFrame{};
        // Looked up afresh after the wait, because the panel may have been destroyed in the
        // meantime. A pointer taken here must not be used past the next co_await.
        LoadingPanel* panel = self.Get();
        if (!panel)
            co_return;
        const engine::AccountResult& result = request.Result();
        if (result.Succeeded()) {
            // An earlier failed round may have left the full-disk message on the screen.
            panel->ShowBarTexts();
            engine::AccountService& service = engine::AccountService::Instance();
            if (result.account) {
                // The bar is shown before the check starts, so an outcome that brings the login
                // button back has the last word.
                panel->SetLoginState(false);
                panel->userIdentifier = result.account->unionId;
                service.ComplianceStartup(panel->userIdentifier);
            } else {
                service.Logout();
                panel->SetLoginState(true);
            }
            co_return;
        }
        panel->ShowWhyNotYet();
        co_await PaceRetry(startedAt);
        // Without this test a destroyed panel would still cause one more query.
        if (!self)
            co_return;
    }
}

engine::Task LoadingPanel::LoginTask(engine::Handle<LoadingPanel> self)
{
    for (;;) {
        float startedAt = engine::Time::UnscaledTime();
        engine::AccountRequest request = engine::AccountService::Instance().LoginWithScopes(LoginScopes);
        while (!request.IsDone())
            co_await engine::NextFrame{};
        LoadingPanel* panel = self.Get();
        if (!panel)
            co_return;
        const engine::AccountResult& result = request.Result();
        // Both parts are needed: a success that carries no account falls through to the paced
        // retry.
        if (result.Succeeded() && result.account) {
            panel->userIdentifier = result.account->unionId;
            // Goes back through the account query instead of starting the compliance check here,
            // so a fresh sign-in and a remembered account take the same path.
            panel->CheckAccount();
            co_return;
        }
        // Declined: the screen stays with its login button, for when the user wants to.
        if (result.status == engine::AccountStatus::Cancelled)
            co_return;
        // Failed: the store's sign-in is offered again.
        co_await PaceRetry(startedAt);
        if (!self)
            co_return;
    }
}

// Only a pass moves on to the game; every other outcome ends with the login button on screen. The
// outcomes differ in what happens to the account: an exit request goes to ComplianceExit, the
// group after it logs out, and a network error or unknown code shows a tip without logging out.
void LoadingPanel::ComplianceCallBack(int code, const std::string&)
{
    switch (code) {
    case engine::ComplianceCode::Passed:
        StartGame();
        break;
    case engine::ComplianceCode::ExitRequested:
        engine::AccountService::Instance().ComplianceExit();
        SetLoginState(true);
        break;
    case engine::ComplianceCode::SwitchAccount:
    case engine::ComplianceCode::PlayTimeLimit:
    case engine::ComplianceCode::VerificationFailed:
    case engine::ComplianceCode::AccountInvalid:
        engine::AccountService::Instance().Logout();
        SetLoginState(true);
        break;
    // No pass and no way the service left open: the login button comes back,
    // so the user can try again (the remembered account is checked at once).
    case engine::ComplianceCode::NetworkError:
        TipNotice::Show(NetworkTip);
        SetLoginState(true);
        break;
    default:
        engine::Log::Warning("the compliance check answered an unknown code " + std::to_string(code));
        TipNotice::Show(UnknownOutcomeTip);
        SetLoginState(true);
        break;
    }
}

void LoadingPanel::StartGame()
{
    // A second pass (two checks answered) must not start a second fill.
    if (gameStarting)
        return;
    engine::Image* image = progressImage.Get();
    // Tested before gameStarting is set, so a pass that finds no image does not block a later one.
    if (!image) {
        engine::Log::Error("the loading screen has no progress fill; it cannot hand over");
        return;
    }
    gameStarting = true;
    UserDataManager::Instance().UpdateLastTimestamp();
    engine::Handle<LoadingPanel> self(this);
    fillTween = engine::Tweens::Fill(image, 1, FillSeconds)
                    .OnUpdate([self] {
                        // Runs during the fill, so the panel and both of its widgets are looked up
                        // at each step.
                        LoadingPanel* panel = self.Get();
                        if (panel && panel->progressText && panel->progressImage)
                            panel->progressText->SetText(FormatPercent(panel->progressImage->FillAmount()));
                    })
                    .OnComplete([self] {
                        // The main screen is opened and the start marked outside the panel test,
                        // so the handover does not depend on this panel still existing. Closing
                        // comes last, once the next screen has been asked for.
                        UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
                        Common::MarkGameStarted();
                        if (LoadingPanel* panel = self.Get())
                            panel->ClosePanel();
                    });
}

// The login button and the progress bar take turns: true shows the button and hides the bar, false
// does the reverse.
void LoadingPanel::SetLoginState(bool state)
{
    if (engine::Button* button = loginBtn.Get())
        button->Owner()->SetActive(state);
    if (engine::SceneObject* bar = progressObj.Get())
        bar->SetActive(!state);
}

// Called after each failed account query. Only a full disk is explained to the user; any other
// failure leaves the screen as it was. The message uses the bar's texts, so the bar is brought up
// first, and it stays until a query succeeds and ShowBarTexts replaces it.
void LoadingPanel::ShowWhyNotYet()
{
    if (!UserDataManager::DiskIsFull())
        return;
    SetLoginState(false);
    if (engine::Text* text = progressText.Get())
        text->SetText(DiskFullText);
    if (engine::Text* text = captionText.Get())
        text->SetText(DiskFullCaption);
}

void LoadingPanel::ShowBarTexts()
{
    if (engine::Text* text = progressText.Get())
        text->SetText(FormatPercent(0));
    if (engine::Text* text = captionText.Get())
        text->SetText(caption);
}

std::string LoadingPanel::FormatPercent(float fill)
{
    return std::to_string(std::lround(double(fill) * 100)) + "%";
}
