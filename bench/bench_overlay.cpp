// One whole headless frame of a screen of about 200 UI nodes with the
// immediate-mode overlay shown (a frame-rate label and a toggle, and then
// also a log list of 60 lines) against the same frame without it. Every
// frame is drawn; compare the times of one run.
#include "HeadlessBench.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <imgui.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

// What a diagnostics overlay draws: a label that changes every frame, a toggle and a list.
class OverlayLoad : public Component {
public:
    explicit OverlayLoad(bool showLog) : showLog_(showLog) {}
    void OnImmediateGui() override
    {
        ++frames_;
        // The label and the toggle float over the app without a backdrop.
        ImGui::SetNextWindowPos({150, 40});
        ImGui::Begin("Rate", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
        ImGui::TextColored(ImVec4(1, 0, 0, 1), "FPS: %.2f", 90.0f + float(frames_ % 7) * 0.01f);
        ImGui::Checkbox("Log", &showLog_);
        ImGui::End();
        if (!showLog_)
            return;
        ImGui::SetNextWindowPos({0, 120});
        ImGui::SetNextWindowSize({405, 600});
        ImGui::Begin("LogList", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        for (int i = 0; i < 60; ++i)
            ImGui::TextColored(ImVec4(0, 0, 1, 1), "log line %d: the frame went well", i);
        ImGui::End();
    }

private:
    long frames_ = 0;
    bool showLog_;
};

void BuildScreen()
{
    SceneObject* root = Scene::Create("Canvas");
    root->AddComponent<UIRect>();
    root->AddComponent<Canvas>()->Refresh();
    for (int i = 0; i < 150; ++i) {
        SceneObject* item = root->CreateChild("Item");
        auto* rect = item->AddComponent<UIRect>();
        rect->SetAnchoredPosition({float(i % 10) * 70 - 315, float(i / 10) * 100 - 700});
        rect->SetSizeDelta({64, 64});
        item->AddComponent<Image>()->SetColor({0.8f, 0.5f, 0.2f, 1});
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* label = root->CreateChild("Label");
        auto* rect = label->AddComponent<UIRect>();
        rect->SetAnchoredPosition({float(i % 5) * 140 - 280, float(i / 5) * 150 - 650});
        rect->SetSizeDelta({130, 40});
        auto* text = label->AddComponent<Text>();
        text->SetText("功德+" + std::to_string(i));
        text->SetFontSize(26);
    }
}

void BM_OverlayFrame(benchmark::State& state)
{
    if (!OpenHeadlessFrame(state))
        return;
    BuildScreen();
    auto* overlay = Scene::Create("Diagnostics")->AddComponent<OverlayLoad>(state.range(0) == 2);
    overlay->SetEnabled(state.range(0) != 0);
    for (int i = 0; i < 3; ++i)
        Application::RunFrame();
    for (auto _ : state) {
        Application::RequestRedraw();
        Application::RunFrame();
    }
    Scene::Clear();
    Application::Close();
}
// range(0): 0 = no overlay, 1 = the label and the toggle, 2 = with the log list too.
BENCHMARK(BM_OverlayFrame)->ArgName("overlay")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
