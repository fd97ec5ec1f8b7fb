// The back button: the app's handler runs once for each Escape press, after
// the frame's input, and not on frames without one.
#include "support/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/app/BackButton.h"
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BackButtonTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(72, 156));
        BackButton::SetHandler([this] { ++backs; });
    }
    void TearDown() override
    {
        // The handler holds this fixture's pointer and the frame driver holds references to locals
        // of the test body, so both are cleared before anything else is torn down.
        BackButton::SetHandler({});
        Application::SetFrameDriver({});
        Application::Close();
        SceneFixture::TearDown();
    }

    int backs = 0;
};

TEST_F(BackButtonTest, EachEscapeGoesBackOnce)
{
    const char* keys[] = {"escape", "space", "", "escape", "escape", "a"};
    const char* next = "";
    // Set once, the driver reads next through its reference on each frame; an empty name presses
    // nothing.
    Application::SetFrameDriver([&] {
        if (*next)
            Input::PressKeyNamed(next);
    });
    int expected = 0;
    for (const char* key : keys) {
        next = key;
        Application::RunFrame();
        // The comparison adds 1 or 0, so expected runs 1, 1, 1, 2, 3, 3 over the six keys.
        expected += std::string(key) == "escape";
        EXPECT_EQ(backs, expected) << "after a frame with \"" << key << "\"";
    }
    EXPECT_EQ(backs, 3);
}

} // namespace
