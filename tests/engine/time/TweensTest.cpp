/*
 * Steps tweens through simulated frames and checks the values they write, their completion calls
 * and what their handles report. A tween is created by a Tweens call, shaped by chained setters,
 * then moved on by each frame until it ends, is killed or loses its target. The tests write into
 * captured locals or into the shared node, rect and image, which are made anew for each test.
 * Durations are picked so that the end falls on a whole number of frames, mostly of 1/90 s, which
 * lets a test check the frame before the end and the end itself.
 */
#include "support/SceneFixture.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr float TweenStep = 1.0f / 90;

class TweensTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        node = Scene::Create("Node");
        rect = node->AddComponent<UIRect>();
        image = node->AddComponent<Image>();
    }
    // One object carries both components, so a test can aim a tween at the object, at its rect or
    // at its image and see how the three relate.
    SceneObject* node = nullptr;
    UIRect* rect = nullptr;
    Image* image = nullptr;
};

TEST_F(TweensTest, LinearValueTweenEndsExactlyAtItsDuration)
{
    std::vector<float> values;
    int completions = 0;
    TweenHandle tween = Tweens::Value(0, 100, 2, [&](float v) { values.push_back(v); })
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { ++completions; });
    // Two seconds are 180 frames, so this stops one frame before the end. The setter has then been
    // called once per frame, with no extra call at the creation.
    Frames(179);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsPlaying());
    ASSERT_EQ(values.size(), 179u);
    EXPECT_LT(values.back(), 100.0f);

    Frame();
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(values.size(), 180u);
    // Compared exactly: the last write must be the end value itself, not a sum of steps that comes
    // close to it.
    EXPECT_EQ(values.back(), 100.0f);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GT(values[i], values[i - 1]) << "step " << i;
    // Index 89 is the 90th write, at 1 s of 2, so half of the way to 100.
    EXPECT_NEAR(values[89], 50.0f, 0.01f);

    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(values.size(), 180u);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, FromIsShownAtOnceAndTheFirstStepComesNextFrame)
{
    node->SetLocalScale({1, 1, 1});
    Time::Advance(TweenStep); // created during a frame, as a component's Update would
    Tweens::ScaleTo(node, 1.0f, 0.3f).From(0.0f).SetEase(Ease::OutBounce);
    EXPECT_EQ(node->LocalScale(), Vector3(0, 0, 0));
    // An update within the frame of creation must not move the tween, or it would gain the time
    // that passed before it existed. The 0.3 s therefore count from here: 1 + 25 + 1 = 27 frames.
    Tweens::Update();
    EXPECT_EQ(node->LocalScale(), Vector3(0, 0, 0));
    Frame();
    EXPECT_GT(node->LocalScale().x, 0.0f);
    Frames(25);
    EXPECT_LT(node->LocalScale().x, 1.0f);
    Frame(); // 0.3 s after the creation
    EXPECT_EQ(node->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds)
{
    rect->SetAnchoredPosition({7, 0});
    Tweens::MoveAnchoredY(rect, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // 20 frames here and 25 below make up the 0.5 s delay. The start is then read as 40, and 45
    // more frames cover half of the way from 40 to 100, which is 70. A start read at creation
    // would give 50. The x of 7 shows that a tween on y leaves x alone.
    Frames(20);
    EXPECT_EQ(rect->AnchoredPosition().y, 0.0f);
    rect->SetAnchoredPosition({7, 40}); // moved by someone else while waiting
    Frames(25); // 0.5 s: starts here, from 40
    Frames(45);
    EXPECT_NEAR(rect->AnchoredPosition().y, 70.0f, 0.01f);
    EXPECT_EQ(rect->AnchoredPosition().x, 7.0f);
}

TEST_F(TweensTest, KillStopsOrCompletes)
{
    struct Case {
        TweenEnd end;
        float expectedAlpha;
        int expectedCompletions;
    };
    // After 45 frames the alpha is 0.5. Stop leaves it there without a completion call; Complete
    // jumps to the end value 0 and calls completion. The second Kill finds an ended tween and must
    // add nothing.
    for (Case c : {Case{TweenEnd::Stop, 0.5f, 0}, Case{TweenEnd::Complete, 0.0f, 1}}) {
        image->SetColor({1, 1, 1, 1});
        int completions = 0;
        TweenHandle fade = Tweens::Fade(image, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(45);
        fade.Kill(c.end);
        fade.Kill(c.end);
        Frames(90);
        EXPECT_NEAR(image->GetColor().a, c.expectedAlpha, 1e-4f);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(fade.IsActive());
    }
}

TEST_F(TweensTest, CompleteFromInsideItsOwnUpdateCallsCompletionOnce)
{
    int completions = 0;
    TweenHandle tween;
    // The first step already ends the tween from its own update callback. The fill then jumps to
    // 0, and the two frames that follow must not complete it again.
    tween = Tweens::Fill(image, 0, 1).OnUpdate([&] { tween.Kill(TweenEnd::Complete); }).OnComplete([&] { ++completions; });
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(TweensTest, LoopsRestartOrYoyo)
{
    struct Case {
        LoopMode mode;
        int loops;
        float at1_25;   // y after 1.25 s
        float atEnd;
    };
    // Each loop is one leg of 1 s, or four frames of 0.25 s. At 1.25 s a restarted tween is a
    // quarter into its second run, at 25, while a yoyo is a quarter of the way back, at 75. A yoyo
    // of two legs ends where it began, one of three ends at 100.
    for (Case c : {Case{LoopMode::Restart, 3, 25, 100}, Case{LoopMode::Yoyo, 2, 75, 0}, Case{LoopMode::Yoyo, 3, 75, 100}}) {
        rect->SetAnchoredPosition({0, 0});
        int completions = 0;
        Tweens::MoveAnchoredY(rect, 100, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.mode).OnComplete([&] { ++completions; });
        Frames(5, 0.25f);
        EXPECT_NEAR(rect->AnchoredPosition().y, c.at1_25, 1e-3f);
        // With the five frames above this makes 4 * loops - 1, one frame before the end: for three
        // loops 5 + 6 = 11 of 12.
        Frames(4 * c.loops - 6, 0.25f);
        EXPECT_EQ(completions, 0);
        Frame(0.25f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(rect->AnchoredPosition().y, c.atEnd);
        Frames(8, 0.25f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, EndlessYoyoKeepsRunning)
{
    TweenHandle pulse = Tweens::ScaleTo(node, 1.2f, 1).From(1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopMode::Yoyo);
    // Ten whole legs are over, an even number, so the eleventh runs forward and is a tenth done: 1
    // + 0.2 * 0.1 = 1.02.
    Frames(101, 0.1f); // 10.1 s: on a forward leg
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_NEAR(node->LocalScale().x, 1.02f, 1e-4f);
}

TEST_F(TweensTest, DestroyedTargetEndsSilently)
{
    int calls = 0;
    TweenHandle move = Tweens::MoveAnchoredX(rect, 100, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    // A value tween has no target of its own; the link makes it end with the node.
    TweenHandle linked = Tweens::Value(0, 1, 1, [&](float) { ++calls; }).LinkTo(node);
    Frames(10);
    EXPECT_EQ(calls, 20);
    Scene::Destroy(node);
    Frames(100);
    // Even a Kill that asks for completion makes no call once the target is gone.
    move.Kill(TweenEnd::Complete);
    EXPECT_EQ(calls, 20);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, TimeScaleZeroFreezesGameTimeOnly)
{
    Time::SetTimeScale(0);
    float game = 0, real = 0;
    Tweens::Value(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tweens::Value(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetTimeBase(TimeBase::Unscaled);
    Frames(90);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(1);
    Frames(45);
    EXPECT_NEAR(game, 0.5f, 1e-4f);
}

TEST_F(TweensTest, CallbacksMayStartAndKillTweens)
{
    // A rise, then a fade started from its completion; the completion also kills a bystander.
    TweenHandle bystander = Tweens::RotateZ(node, 30, 10);
    TweenHandle fade;
    Tweens::MoveAnchoredY(rect, 500, 1).OnComplete([&] {
        fade = Tweens::Fade(image, 0, 0.2f).SetEase(Ease::Linear);
        bystander.Kill();
    });
    // The rise completes in the 90th frame and starts the fade during that update. The fade is
    // active at once but takes its first step a frame later, when 0.1 s of its 0.2 s bring the
    // alpha to 0.5.
    Frames(90);
    ASSERT_TRUE(fade.IsActive());
    EXPECT_FALSE(bystander.IsActive());
    EXPECT_EQ(image->GetColor().a, 1.0f); // the fade waits for the next frame
    Frame(0.1f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
}

TEST_F(TweensTest, ResetFromInsideACallbackIsSafe)
{
    int calls = 0;
    // The first setter to run clears all three tweens in the middle of the update, so the other
    // two must not be stepped, neither in this frame nor later.
    for (int i = 0; i < 3; ++i)
        Tweens::Value(0, 1, 1, [&](float) {
            ++calls;
            Tweens::Reset();
        });
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, KillTweensOnAnObjectReachesItsComponents)
{
    SceneObject* other = Scene::Create("Other");
    Tweens::MoveAnchoredY(rect, 500, 1);
    Tweens::Fade(image, 0, 1);
    Tweens::RotateZ(node, 10, 1);
    Tweens::RotateZ(other, 10, 1);
    // By target this finds the move alone. By object the next call finds the image's fade and the
    // node's own rotation, but not the rotation of the other object.
    EXPECT_EQ(Tweens::KillTweensOf(rect), 1);
    EXPECT_EQ(Tweens::KillTweensOn(node), 2);
    EXPECT_FALSE(Tweens::IsTweening(image));
    EXPECT_TRUE(Tweens::IsTweening(other));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweensTest, DefaultEaseIsOutQuadAndASetting)
{
    float value = 0;
    Tweens::Value(0, 1, 1, [&](float v) { value = v; });
    Frames(45);
    EXPECT_NEAR(value, 0.75f, 1e-4f);

    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, InQuad 0.5 * 0.5 = 0.25. The first tween
    // still runs and writes 1 into the same variable in the last frame, so the check below also
    // relies on the newer tween being stepped after it.
    Tweens::SetDefaultEase(Ease::InQuad);
    Tweens::Value(0, 1, 1, [&](float v) { value = v; });
    Frames(45);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweensTest, MissingTargetGivesAnEmptyHandle)
{
    // Setters can still be chained on the empty handle, and the completion is never called.
    TweenHandle tween = Tweens::MoveAnchoredY(nullptr, 1, 1).OnComplete([] { FAIL(); });
    EXPECT_FALSE(tween.IsActive());
    Frames(100);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace

namespace {

// Frames of 1/90 s in which the values changed, and the tweens' need after each.
struct PacedRun {
    std::vector<int> changedFrames;
    std::vector<FrameNeed> needs;
};

} // namespace

TEST_F(TweensTest, PacedTweensChangeTogetherOnTheirStepsAndSayWhenTheNextComes)
{
    // A step of 1/15 s is six frames of 1/90 s, so the 90 frames counted below hold about fifteen
    // changes.
    constexpr float Rate = 15;
    std::vector<float> first, second;
    Tweens::Value(0, 100, 2, [&](float v) { first.push_back(v); }).SetEase(Ease::Linear).SetFrameRate(Rate);
    Frames(4); // the second starts a few frames later, off the first one's beat
    Tweens::Value(0, 100, 2, [&](float v) { second.push_back(v); }).SetEase(Ease::Linear).SetFrameRate(Rate);
    Frame();
    size_t firstBefore = first.size(), secondBefore = second.size();
    int changesOfFirst = 0, changesOfSecond = 0, framesTogether = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // Asked before the frame, so it can be compared with what that frame then does.
        FrameNeed need = Tweens::Need();
        ASSERT_FALSE(need.IsNone());
        Frame();
        bool firstMoved = first.size() != firstBefore, secondMoved = second.size() != secondBefore;
        changesOfFirst += firstMoved;
        changesOfSecond += secondMoved;
        framesTogether += firstMoved && secondMoved;
        // A frame before the step changes nothing; the need said how long to wait.
        if (!firstMoved)
            EXPECT_GT(*need.Seconds(), 0.0) << "frame " << frame;
        firstBefore = first.size();
        secondBefore = second.size();
    }
    EXPECT_NEAR(changesOfFirst, 15, 1) << "fifteen steps in a second, not ninety";
    EXPECT_EQ(changesOfSecond, changesOfFirst);
    EXPECT_EQ(framesTogether, changesOfFirst) << "both move in the same frames";
    // Shown as they were at the step: the later one is behind by the frames it started later.
    EXPECT_NEAR(first.back() - second.back(), 100.0f / 2 * 4 / 90, 0.01f);
}

TEST_F(TweensTest, PacedTweenStillEndsExactlyAtItsDuration)
{
    int completions = 0;
    float last = -1;
    // A step of 1/7 s is about 12.86 frames, so steps fall between frames, yet the end must come
    // in the 90th.
    Tweens::Value(0, 100, 1, [&](float v) { last = v; }).SetEase(Ease::Linear).SetFrameRate(7).OnComplete([&] { ++completions; });
    Frames(89);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(last, 100.0f);
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(last, 100.0f);
}

TEST_F(TweensTest, SteppedTweenWritesOnlyWholeStepsAndEndsOnItsValue)
{
    std::vector<float> values;
    Tweens::Value(1.0f, 1.1f, 0.1f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).SetValueStep(0.02f);
    // The tween lasts nine frames; the rest shows that nothing is written past the end.
    Frames(12);
    ASSERT_FALSE(values.empty());
    std::vector<float> distinct;
    for (float v : values) {
        float steps = v / 0.02f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << v << " is not a whole step";
        // Repeats in a row are dropped, so writing an unchanged value again is allowed. From 50 to
        // 55 steps of 0.02 there are six different values.
        if (distinct.empty() || distinct.back() != v)
            distinct.push_back(v);
    }
    EXPECT_LE(distinct.size(), 6u) << "1, 1.02 ... 1.1: six sizes at most";
    EXPECT_NEAR(values.back(), 1.1f, 1e-6f);
}
