/*
 * Builds the start scene as the program does and checks what its Game node sets up. The fixture
 * sets the screen and the resource folder and then wires the app, all before a test loads the
 * scene. Loading fills the shared Common fields and fits the canvases at once, while the update
 * hub appears only with the first frame. A second load checks that the persistent Game from the
 * first one stays the only one.
 */
#include "support/AppFixture.h"

#include "app/core/Common.h"
#include "app/core/Game.h"
#include "app/core/MonoUpdateManager.h"
#include "app/startup/AppWiring.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <BuildInfo.h>

using engine::SceneObject;

class StartUp : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::Screen::Set(1080, 2400, 420);
        engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        WireApp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
    }

    SceneObject* LoadStartScene()
    {
        auto scene = engine::Resources::LoadTemplate("Scenes/Game");
        EXPECT_NE(scene, nullptr);
        std::string error;
        SceneObject* root = engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error);
        EXPECT_TRUE(error.empty()) << error;
        return root;
    }
};

TEST_F(StartUp, FindsTheFixedNodesAndFitsTheCanvases)
{
    SceneObject* game = LoadStartScene();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Game::InitState);
    EXPECT_TRUE(game->Persistent());
    EXPECT_EQ(Common::MainRootObj(), game);
    EXPECT_EQ(Common::FirstLayerObj(), engine::Scene::Find("Game/UIRoot/FirstLayer"));
    EXPECT_EQ(Common::SharedLayerObj(), engine::Scene::Find("Game/UIRoot/SharedLayer"));
    EXPECT_EQ(Common::SceneTrans(), engine::Scene::Find("Game/Scene"));
    EXPECT_EQ(Common::FirstAudioObj(), engine::Scene::Find("Game/Audio/FirstAudio"));
    EXPECT_EQ(engine::Platform::TargetFrameRate(), 90);
    // 1080 × 2400 is taller than 9:16: the three layers match by width, the shared one is left alone.
    EXPECT_EQ(Common::FirstLayerObj()->GetComponent<engine::Canvas>()->MatchWidthOrHeight(), 0);
    // The ratio is the screen's height to width measured against 16:9: (2400 / 1080) / (16 / 9) =
    // 1.25.
    EXPECT_NEAR(Common::AspectRatio, 1.25f, 1e-4);

    EXPECT_EQ(engine::Scene::FindComponentOfType<MonoUpdateManager>(), nullptr) << "the hub comes before the first frame";
    Frames(1);
    EXPECT_NE(engine::Scene::FindComponentOfType<MonoUpdateManager>(), nullptr);
}

TEST_F(StartUp, SecondStartSceneDestroysItsOwnGame)
{
    SceneObject* first = LoadStartScene();
    Frames(1);
    // Counted after a frame, so that the hub made in it is already included.
    size_t roots = engine::Scene::Roots().size();
    engine::Scene::UnloadNonPersistent();
    LoadStartScene();
    // Destroyed objects stay until they are flushed, so the second Game would still be counted
    // without this.
    engine::Scene::FlushDestroyed();
    EXPECT_EQ(engine::Scene::Roots().size(), roots) << "nothing new stays";
    EXPECT_EQ(engine::Scene::Find("Game"), first);
    EXPECT_EQ(Common::MainRootObj(), first);
}
