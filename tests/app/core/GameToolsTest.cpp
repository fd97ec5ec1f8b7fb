/*
 * Checks the scene and audio helpers of GameTools against real scene objects and a real file.
 * Clearing a list happens in two steps: the old children are switched off at once, so the layout
 * ignores them, and they are removed about 300 ms later. Code that refills a list therefore sees
 * old and new children side by side for a while.
 */
#include "support/AppFixture.h"
#include "support/TempFolder.h"

#include "app/core/GameTools.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Paths.h"
#include "engine/ui/LayoutGroup.h"

#include <filesystem>
#include <fstream>

using engine::SceneObject;

class GameToolsScene : public AppFixture {};

TEST_F(GameToolsScene, ClearAllChildLeavesOldChildrenFor300ms)
{
    SceneObject* list = engine::Scene::Create("List");
    list->CreateChild("Old1");
    list->CreateChild("Old2");
    GameTools::ClearAllChild(list);
    list->CreateChild("New");
    EXPECT_EQ(list->ChildCount(), 3u);
    // 26 frames in 0.289 s means 90 frames a second. Two more reach 28/90 = 0.311 s, just past the
    // 300 ms.
    Frames(26); // 0.289 s
    EXPECT_EQ(list->ChildCount(), 3u);
    Frames(2);
    ASSERT_EQ(list->ChildCount(), 1u);
    EXPECT_EQ(list->Child(0)->Name(), "New");
}

TEST_F(GameToolsScene, ClearedChildrenAreSwitchedOffAtOnceAndTheLayoutForgetsThem)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* list = canvas->CreateChild("List");
    AddRect(list, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 600});
    auto* group = list->AddComponent<engine::LayoutGroup>();
    for (const char* name : {"Old1", "Old2"})
        AddRect(list->CreateChild(name), {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100});
    group->Rebuild();
    // The top row's place is noted before clearing, to compare with the new row's place later.
    const float firstTop = list->Child(0)->LocalPosition().y;

    GameTools::ClearAllChild(list);
    SceneObject* fresh = list->CreateChild("New");
    AddRect(fresh, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100});
    group->Rebuild();

    // The old rows still hold indexes 0 and 1, because they are only switched off so far.
    EXPECT_FALSE(list->Child(0)->ActiveSelf());
    EXPECT_FALSE(list->Child(1)->ActiveSelf());
    EXPECT_FLOAT_EQ(fresh->LocalPosition().y, firstTop) << "the new row takes the first place at once";
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 100) << "only the new row is counted";
}

TEST_F(GameToolsScene, SetChildLayerReachesEveryDescendant)
{
    SceneObject* root = engine::Scene::Create("Root");
    // The leaf is two levels down, so setting only the direct children would fail the test.
    SceneObject* leaf = root->CreateChild("A")->CreateChild("B");
    GameTools::SetChildLayer(root, 7);
    EXPECT_EQ(root->Layer(), 7);
    EXPECT_EQ(leaf->Layer(), 7);
}

TEST_F(GameToolsScene, SaveAudioClipWritesTruncatedLittleEndianPcm)
{
    TempFolder folder;
    // The helper takes no path and writes "1.bytes" into this folder, so it must be set before
    // saving.
    engine::Paths::SetApplicationDataPath(folder.Path());
    // Two stereo frames: the clip's sample count (2) of interleaved values is written.
    auto clip = engine::AudioClip::FromSamples("probe", {0.5f, -1.0f, 1.0f, 0.25f});
    ASSERT_TRUE(GameTools::SaveAudioClip(*clip));
    std::ifstream in(folder / "1.bytes", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 0.5 × 32767 = 16383.5 → 16383 (0x3fff); −1 × 32767 → −32767 (0x8001).
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0xff, 0x3f, 0x01, 0x80}));
}
