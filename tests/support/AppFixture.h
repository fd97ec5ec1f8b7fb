#pragma once
// The base of tests of the app: a SceneFixture whose app services are also
// dropped before and after every case (ResetAppServicesForTests), services
// first so that they let go of the engine's objects before the engine resets.
#include "SceneFixture.h"

#include "app/startup/AppServicesReset.h"

class AppFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        ResetAppServicesForTests();
        SceneFixture::SetUp();
    }
    void TearDown() override
    {
        ResetAppServicesForTests();
        SceneFixture::TearDown();
    }
};
