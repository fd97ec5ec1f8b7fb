// The easing curves start at zero and end at one; the calm ones never leave
// that range nor turn back.
#include "engine/time/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Ease, CurvesStartAtZeroEndAtOneAndTheCalmOnesStayInside)
{
    for (int i = 0; i < EaseCount; ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << i;
        bool overshoots = ease >= Ease::InElastic && ease <= Ease::InOutBack;
        bool bounces = ease >= Ease::InBounce;
        if (overshoots || bounces)
            continue;
        float previous = 0;
        for (int s = 1; s <= 100; ++s) {
            float v = EaseValue(ease, s / 100.0f);
            EXPECT_GE(v, previous - 1e-6f) << i << " at " << s;
            EXPECT_LE(v, 1.0f + 1e-6f) << i << " at " << s;
            previous = v;
        }
    }
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.5f), 0.5f, 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

} // namespace
