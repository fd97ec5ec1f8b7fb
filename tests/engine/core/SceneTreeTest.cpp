#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SceneTree, HandleReadsEmptyAfterDestruction)
{
    SceneObject* root = Scene::Create("Root");
    SceneObject* child = root->CreateChild("Child");
    Handle<SceneObject> handle(child);
    ASSERT_EQ(handle.Get(), child);
    Scene::Destroy(root);
    EXPECT_FALSE(handle);
    Scene::FlushDestroyed();
    EXPECT_EQ(handle.Get(), nullptr);
}
