// One whole headless frame of a scroll list of text rows, scrolled a little
// every frame so that each frame is drawn: 200 rows scrolled to their middle
// against the same list holding only the rows the viewport shows. Clipping
// leaves the hidden rows out of the picture; what they still cost is the walk
// and the layout. The picture alone (components, layout and the draw list,
// no pixels) shows that cost without the renderer's. Compare the times of
// one run.
#include "HeadlessBench.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScrollArea.h"


#include <cstdlib>
#include <string>

using namespace engine;

namespace {

constexpr float RowHeight = 100;
constexpr float ViewHeight = 1400;   // about 14 rows on screen

UIRect* AddRect(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size)
{
    auto* rect = object->AddComponent<UIRect>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
}

// A full-width list of `rows` rows (a backdrop and a line of text each), laid out by a group.
ScrollArea* BuildList(int rows)
{
    SceneObject* root = Scene::Create("Canvas");
    root->AddComponent<UIRect>();
    root->AddComponent<Canvas>()->Refresh();
    SceneObject* list = root->CreateChild("List");
    AddRect(list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, ViewHeight});
    list->AddComponent<Image>()->SetColor({0.12f, 0.08f, 0.05f, 1});
    auto* area = list->AddComponent<ScrollArea>();
    area->SetInertia(false);
    area->SetMovement(ScrollMovement::Clamped);
    SceneObject* content = list->CreateChild("Content");
    AddRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    auto* group = content->AddComponent<LayoutGroup>();
    group->SetCrossSizing(ChildSizing::Stretch);
    group->SetSpacing(4);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
        SceneObject* row = content->CreateChild("Row");
        AddRect(row, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {720, RowHeight - 4});
        row->AddComponent<Image>()->SetColor({0.3f, 0.2f, 0.1f, 1});
        SceneObject* label = row->CreateChild("Label");
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText("第 " + std::to_string(i + 1) + " 部 南无阿弥陀佛");
        text->SetFontSize(34);
        text->SetAlignment(TextAnchor::MiddleLeft);
    }
    area->SetContent(content->Rect());
    group->Rebuild();
    return area;
}

void BM_ScrollListFrame(benchmark::State& state)
{
    if (!OpenHeadlessFrame(state))
        return;
    ScrollArea* area = BuildList(static_cast<int>(state.range(0)));
    area->SetVerticalNormalizedPosition(0.5f);
    for (int i = 0; i < 3; ++i)
        Application::RunFrame();   // every visible row rasterised once
    float wiggle = 1;
    for (auto _ : state) {
        wiggle = -wiggle;
        area->SetContentPosition(area->Content()->AnchoredPosition() + Vector2{0, wiggle});
        Application::RunFrame();
    }
    state.counters["drawnTriangles"] = Application::GetRenderer()->Stats().triangles;
    Scene::Clear();
    Application::Close();
}
// range(0): rows in the list; 15 is what the viewport shows.
BENCHMARK(BM_ScrollListFrame)->ArgName("rows")->Arg(200)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_ScrollListPicture(benchmark::State& state)
{
    Scene::Clear();
    ScrollArea* area = BuildList(static_cast<int>(state.range(0)));
    area->SetVerticalNormalizedPosition(0.5f);
    float wiggle = 1;
    std::size_t commands = 0;
    int culled = 0;
    for (auto _ : state) {
        wiggle = -wiggle;
        area->SetContentPosition(area->Content()->AnchoredPosition() + Vector2{0, wiggle});
        Time::Advance(1.0f / 90.0f);
        Scene::UpdateComponents();
        DrawList list;
        CanvasWalk::DrawCanvases(list);
        commands = list.Commands().size();
        culled = list.CulledCount();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = double(commands);
    state.counters["culled"] = culled;
    Scene::Clear();
}
BENCHMARK(BM_ScrollListPicture)->ArgName("rows")->Arg(200)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
