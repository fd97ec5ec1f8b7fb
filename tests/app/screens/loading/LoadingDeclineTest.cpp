// Declining the sign-in sheet, by its button or the back key.
#include "app/screens/loading/LoadingFixture.h"

#include "engine/platform/Input.h"

#include <string>

namespace {

// Declining the sheet, by its button or the back key, leaves the loading
// screen with its login button, which offers the sheet again when pressed.
struct DeclineCase {
    const char* name;
    bool byBackKey;
};

class LoadingDeclineTest : public LoadingFixture, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(LoadingDeclineTest, ADeclinedSignInLeavesTheLoginButton)
{
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 2));
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    ASSERT_TRUE(RunUntil([this] { return service->local.OpenSheet() != nullptr; }, 2));
    Seconds(0.5f);
    // A second press while the sign-in is up adds no second one.
    PointerInput::Press("LoginBtn");
    if (GetParam().byBackKey) {
        InNextFrame([] { engine::Input::PressKey(engine::Key::Escape); });
        Frame();
    } else {
        ASSERT_TRUE(PointerInput::Press("SignInCancelBtn"));
    }
    Seconds(3);
    EXPECT_EQ(service->local.OpenSheet(), nullptr) << "the sheet stays gone";
    EXPECT_EQ(service->loginScopes.size(), 1u);
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(SignedIn());

    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    ASSERT_TRUE(ConfirmSignIn());
    EXPECT_TRUE(RunUntil(MainOpen, 5));
}

INSTANTIATE_TEST_SUITE_P(Ways, LoadingDeclineTest,
                         ::testing::Values(DeclineCase{"CancelButton", false}, DeclineCase{"BackKey", true}),
                         [](const ::testing::TestParamInfo<DeclineCase>& info) { return std::string(info.param.name); });

} // namespace
