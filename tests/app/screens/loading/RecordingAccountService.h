#pragma once
// The desktop account service with every call the app makes written down, and
// two faults the real one cannot be asked for: a sign-in that fails at once
// without showing anything, and a compliance outcome delivered on demand.
#include "engine/sdk/house/LocalAccountService.h"
#include "engine/sdk/house/SdkDispatch.h"

#include <string>
#include <vector>

class RecordingAccountService : public engine::AccountService {
public:
    bool Init(const engine::AccountInitOptions& options) override
    {
        initOptions.push_back(options);
        return local.Init(options);
    }
    void RegisterComplianceCallback(engine::ComplianceCallback callback) override
    {
        ++callbackRegistrations;
        compliance = callback;
        local.RegisterComplianceCallback(std::move(callback));
    }
    engine::AccountRequest GetCurrentAccount(engine::AccountCallback onComplete = {}) override
    {
        ++accountQueries;
        return local.GetCurrentAccount(std::move(onComplete));
    }
    engine::AccountRequest LoginWithScopes(const std::vector<std::string>& scopes,
                                           engine::AccountCallback onComplete = {}) override
    {
        loginScopes.push_back(scopes);
        if (!loginsFailAtOnce)
            return local.LoginWithScopes(scopes, std::move(onComplete));
        auto request = engine::AccountRequest::Create(std::move(onComplete));
        engine::SdkDispatch::Later(0, [request] {
            engine::AccountResult failed;
            failed.status = engine::AccountStatus::Failed;
            failed.errorCode = engine::AccountErrorCode::Unreachable;
            failed.message = "the account service cannot be reached";
            request.Complete(failed);
        });
        return request;
    }
    void Logout() override
    {
        ++logouts;
        local.Logout();
    }
    void ComplianceStartup(const std::string& unionId) override
    {
        complianceStarts.push_back(unionId);
        local.ComplianceStartup(unionId);
    }
    void ComplianceExit() override
    {
        ++complianceExits;
        local.ComplianceExit();
    }

    // An outcome of the compliance service, as if it had just reported it.
    void Report(int code) const
    {
        if (compliance)
            compliance(code, engine::LocalAccountService::ComplianceMessage(code));
    }

    engine::LocalAccountService local;
    bool loginsFailAtOnce = false;

    std::vector<engine::AccountInitOptions> initOptions;
    int callbackRegistrations = 0;
    int accountQueries = 0;
    std::vector<std::vector<std::string>> loginScopes;
    int logouts = 0;
    std::vector<std::string> complianceStarts;
    int complianceExits = 0;

private:
    engine::ComplianceCallback compliance;
};
