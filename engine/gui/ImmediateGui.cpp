/*
 * Routes pointer input to ImGui and tracks what its last frame covered and drew. Pointer calls
 * only record into one shared state; BeginFrame copies that into ImGui's IO and starts the frame,
 * and EndFrame finishes it, hashes the draw data and stores the window rectangles. Those
 * rectangles decide which presses and wheel steps the overlay keeps until the next EndFrame. Until
 * Open succeeds, the other calls do nothing or answer false or 0.
 */
#include "engine/gui/ImmediateGui.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace engine {
namespace {

constexpr int Buttons = 3;

struct GuiState {
    bool open = false;
    bool windowBackend = false;     // the SDL2 platform back end is in use
    int frameHeight = 0;            // pixels of the frame last begun
    // -FLT_MAX is ImGui's own mark for having no mouse position; BeginFrame tests x for it and
    // passes it on without flipping y.
    Vector2 pointer{-FLT_MAX, -FLT_MAX};
    bool held[Buttons] = {};
    bool pressedThisFrame[Buttons] = {};   // a press and release within one frame still counts
    bool kept[Buttons] = {};        // the press landed on the overlay
    Vector2 wheel;
    std::vector<ImRect> windows;    // the last frame's windows, in ImGui's pixels (y down)
    std::uint64_t hash = 0;
};

GuiState& State()
{
    static GuiState state;
    return state;
}

// Flips y against the height of the last frame begun: in a frame 600 high, y = 590 near the top
// becomes 10.
ImVec2 ToGui(Vector2 position)
{
    return {position.x, float(State().frameHeight) - position.y};
}

void HashBytes(std::uint64_t& hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// Covers geometry and also clip rectangle, texture and element count, since a change in those
// alters the picture with the same vertices. 0 is reserved for nothing drawn, so a real hash that
// comes out as 0 is returned as 1; otherwise Render would skip that frame.
std::uint64_t HashOf(const ImDrawData* data)
{
    if (!data || data->TotalVtxCount == 0)
        return 0;
    std::uint64_t hash = 14695981039346656037ull;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        HashBytes(hash, list->VtxBuffer.Data, std::size_t(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        HashBytes(hash, list->IdxBuffer.Data, std::size_t(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& command : list->CmdBuffer) {
            HashBytes(hash, &command.ClipRect, sizeof command.ClipRect);
            HashBytes(hash, &command.TextureId, sizeof command.TextureId);
            HashBytes(hash, &command.ElemCount, sizeof command.ElemCount);
        }
    }
    return hash == 0 ? 1 : hash;
}

} // namespace

// An overlay already open is closed first, even when the new renderer turns out to be null. The
// open flag is set last, so after a failure the other calls stay inactive, and what was started is
// undone in reverse order.
bool ImmediateGui::Open(SDL_Renderer* renderer, SDL_Window* window)
{
    Close();
    if (!renderer) {
        Log::Error("The overlay needs a renderer");
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // no imgui.ini next to wherever the app was started
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    auto& state = State();
    state = GuiState{};
    state.windowBackend = window && ImGui_ImplSDL2_InitForSDLRenderer(window);
    if (!ImGui_ImplSDLRenderer_Init(renderer)) {
        Log::Error("Cannot start the overlay's renderer");
        if (state.windowBackend)
            ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    state.open = true;
    return true;
}

void ImmediateGui::Close()
{
    auto& state = State();
    if (!state.open)
        return;
    // The back ends go before the context, because they keep their data in its IO structure.
    ImGui_ImplSDLRenderer_Shutdown();
    if (state.windowBackend)
        ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    state = GuiState{};
}

bool ImmediateGui::IsOpen() { return State().open; }

bool ImmediateGui::IsOverWindow(Vector2 position)
{
    auto& state = State();
    if (!state.open)
        return false;
    ImVec2 point = ToGui(position);
    return std::any_of(state.windows.begin(), state.windows.end(), [&](const ImRect& r) { return r.Contains(point); });
}

bool ImmediateGui::PointerDown(Vector2 position, int button)
{
    auto& state = State();
    if (!state.open || button < 0 || button >= Buttons)
        return false;
    state.pointer = position;
    state.held[button] = true;
    state.pressedThisFrame[button] = true;
    // The owner of a press is settled here, once; the moves and the release that follow ask this
    // flag, not the rectangles.
    state.kept[button] = IsOverWindow(position);
    return state.kept[button];
}

bool ImmediateGui::PointerMove(Vector2 position)
{
    auto& state = State();
    if (!state.open)
        return false;
    state.pointer = position;
    // A drag that began on a window stays with the overlay after leaving it, while plain hovering
    // over a window is not kept.
    return std::any_of(std::begin(state.kept), std::end(state.kept), [](bool kept) { return kept; });
}

bool ImmediateGui::PointerUp(Vector2 position, int button)
{
    auto& state = State();
    if (!state.open || button < 0 || button >= Buttons)
        return false;
    state.pointer = position;
    state.held[button] = false;
    // The answer depends on where the press landed, so a press on the app released over a window
    // still reaches the app.
    bool kept = state.kept[button];
    state.kept[button] = false;
    return kept;
}

bool ImmediateGui::Wheel(Vector2 position, Vector2 steps)
{
    auto& state = State();
    if (!state.open)
        return false;
    state.pointer = position;
    if (!IsOverWindow(position))
        return false;
    // Steps add up until BeginFrame hands them over, so several wheel events between two frames
    // all count.
    state.wheel = state.wheel + steps;
    return true;
}

bool ImmediateGui::WantsKeyboard() { return State().open && ImGui::GetIO().WantTextInput; }

void ImmediateGui::ProcessEvent(const SDL_Event& event)
{
    auto& state = State();
    if (!state.open || !state.windowBackend)
        return;
    // The pointer comes through the engine's input (scripts move it too); the
    // back end adds keys, text and focus.
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_WINDOWEVENT:
        ImGui_ImplSDL2_ProcessEvent(&event);
        break;
    default:
        break;
    }
}

// The back ends run first because the SDL2 one fills in display size, time and mouse from its
// window; the assignments below then replace those with the engine's values. ImGui::NewFrame comes
// last, as it reads the finished IO.
void ImmediateGui::BeginFrame(float seconds, int width, int height)
{
    auto& state = State();
    if (!state.open)
        return;
    if (state.windowBackend)
        ImGui_ImplSDL2_NewFrame();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    state.frameHeight = height;
    // The overlay draws in the frame's own pixels, as the canvases do.
    io.DisplaySize = ImVec2(float(std::max(width, 1)), float(std::max(height, 1)));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // ImGui requires a positive time step after its first frame, so a paused or zero-length frame
    // still passes a tiny one.
    io.DeltaTime = std::max(seconds, 1e-4f);
    io.MousePos = state.pointer.x == -FLT_MAX ? ImVec2(-FLT_MAX, -FLT_MAX) : ToGui(state.pointer);
    for (int i = 0; i < Buttons; ++i) {
        // For a press and release between two frames, held is already false but pressedThisFrame
        // is true: ImGui sees the button down in this frame and up in the next.
        io.MouseDown[i] = state.held[i] || state.pressedThisFrame[i];
        state.pressedThisFrame[i] = false;
    }
    io.MouseWheel += state.wheel.y;
    io.MouseWheelH += state.wheel.x;
    state.wheel = {};
    ImGui::NewFrame();
}

void ImmediateGui::EndFrame()
{
    auto& state = State();
    if (!state.open)
        return;
    // Render closes the ImGui frame and builds the draw data, so the hash can only be taken after
    // it.
    ImGui::Render();
    state.hash = HashOf(ImGui::GetDrawData());
    state.windows.clear();
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->Active && !window->Hidden && !window->IsFallbackWindow &&
            !(window->Flags & ImGuiWindowFlags_NoMouseInputs) && !(window->Flags & ImGuiWindowFlags_ChildWindow))
            state.windows.push_back(window->Rect());
}

// Draw data stays valid until the next ImGui::NewFrame, so this belongs after EndFrame and before
// the next BeginFrame, and may be repeated there.
void ImmediateGui::Render()
{
    if (!State().open || State().hash == 0)
        return;
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

std::uint64_t ImmediateGui::PictureHash() { return State().open ? State().hash : 0; }

} // namespace engine
