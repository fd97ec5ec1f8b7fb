/*
 * Builds the start scene from the shipped resources and checks that the first audio channel sits
 * on the scene's audio object and is silent, while the second and third channels are absent. The
 * fixture opens audio with the null output and points the resource path at the asset folder before
 * the test loads its template.
 */
#include "support/AppFixture.h"

#include "app/core/Common.h"
#include "app/core/Game.h"
#include "app/startup/AppWiring.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <BuildInfo.h>

namespace {

class FirstAudioSourceTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::AudioSystem::Open(engine::AudioOutput::Null);
        engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
        WireApp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
    }
};

TEST_F(FirstAudioSourceTest, TheStartSceneCarriesTheMusicChannel)
{
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    // Stops the test on a failed load, because the next statement dereferences the template.
    ASSERT_NE(scene, nullptr);
    std::string error;
    ASSERT_NE(engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error), nullptr) << error;
    engine::AudioPlayer* channel = Common::FirstAudioSource();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Owner(), engine::Scene::Find("Game/Audio/FirstAudio"));
    EXPECT_EQ(Common::SecondAudioSource(), nullptr);
    EXPECT_EQ(Common::ThirdAudioSource(), nullptr);
    EXPECT_FALSE(channel->IsPlaying());
    engine::Scene::Clear();
    EXPECT_EQ(Common::FirstAudioSource(), nullptr); // a weak handle: empty once the scene is gone
}

} // namespace
