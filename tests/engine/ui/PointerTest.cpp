/*
 * Presses, releases and hit-tests screen points through PointerEvents and checks which object
 * answers. The cases build a canvas with MakeCanvas from SceneFixture; three of them add a
 * full-screen image and a button that counts its clicks in the caller's int. A click is a
 * PointerDown followed by a PointerUp, so each count is read only after the pair. The last case
 * asks HitTest directly, with no button involved.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;

class Pointer : public SceneFixture {
protected:
    // A full-screen image with a button in the middle (200 × 200 at the centre).
    SceneObject* MakeButtonOverBackground(SceneObject* canvas, int* clicks)
    {
        SceneObject* back = canvas->CreateChild("Back");
        AddRect(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        back->AddComponent<Image>();
        // Created after Back, so it is the later sibling; the click test needs it to win where the
        // two overlap.
        SceneObject* button = canvas->CreateChild("Button");
        AddRect(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->AddClickListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(Pointer, ClickGoesToTopMostHit)
{
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButtonOverBackground(canvas, &clicks);
    PointerEvents::PointerDown({360, 780});
    PointerEvents::PointerUp({360, 780});
    EXPECT_EQ(clicks, 1);
    PointerEvents::PointerDown({10, 10});
    PointerEvents::PointerUp({10, 10});
    EXPECT_EQ(clicks, 1) << "a press on the background is not a click of the button";
}

TEST_F(Pointer, CoveredOrInactiveButtonsGetNothing)
{
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    SceneObject* button = MakeButtonOverBackground(canvas, &clicks);
    // A later canvas covers everything.
    SceneObject* cover = MakeCanvas("Cover", 1);
    SceneObject* sheet = cover->CreateChild("Sheet");
    AddRect(sheet, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    sheet->AddComponent<Image>();
    PointerEvents::PointerDown({360, 780});
    PointerEvents::PointerUp({360, 780});
    EXPECT_EQ(clicks, 0);

    // With the cover gone the press reaches Back, which has no listener, so the count stays 0
    // because the button is inactive.
    cover->SetActive(false);
    button->SetActive(false);
    PointerEvents::PointerDown({360, 780});
    PointerEvents::PointerUp({360, 780});
    EXPECT_EQ(clicks, 0);
    button->SetActive(true);
    PointerEvents::PointerDown({360, 780});
    PointerEvents::PointerUp({360, 780});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ReleaseOutsideIsNoClick)
{
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButtonOverBackground(canvas, &clicks);
    PointerEvents::PointerDown({360, 780});
    PointerEvents::PointerUp({20, 20});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, HitFollowsRotation)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* bar = canvas->CreateChild("Bar");
    AddRect(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 20});
    bar->AddComponent<Image>();
    EXPECT_NE(PointerEvents::HitTest({550, 780}), nullptr);
    // Centred on (360, 780), the bar spans x 160 to 560 and y 770 to 790; turned, it spans x 350
    // to 370 and y 580 to 980.
    bar->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(PointerEvents::HitTest({550, 780}), nullptr);
    EXPECT_NE(PointerEvents::HitTest({360, 970}), nullptr);
}
