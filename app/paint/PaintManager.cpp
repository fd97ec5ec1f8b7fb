/*
 * Turns the held pointer into brush stamps and the stamps into a picture that can be saved. Init
 * registers UpdateBoard with the update hub; each frame OnUpdaten maps the pointer onto the
 * picture, OnMouseMove places stamps along the path, and the DrawBrush overloads lead to one that
 * only queues a quad in pending. FlushStamps then renders the queue into texRender, so code that
 * reads or wipes the picture must deal with pending first, as saving and clearing do.
 */
#include "app/paint/PaintManager.h"

#include "app/core/MonoUpdateManager.h"
#include "app/paint/BrushTexture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// The hub calls a plain function, so a board dropped and made anew (tests)
// never leaves the hub holding a dead one, whatever order statics go in.
void UpdateBoard()
{
    if (PaintManager::HasInstance())
        PaintManager::Instance().OnUpdaten();
}

} // namespace

void PaintManager::Init()
{
    mat = std::make_unique<BrushMaterial>();
    brushTypeTexture = BrushTexture::MakeSoftRound();
    InitRenderTexture();
    // Removed first, so that running Init again leaves one registration and not two.
    MonoUpdateManager::RemoveUpdate(Action(&UpdateBoard));
    MonoUpdateManager::RegisterUpdate(Action(&UpdateBoard));
}

void PaintManager::InitRenderTexture()
{
    const int width = std::max(1, engine::Screen::Width()), height = std::max(1, engine::Screen::Height());
    texRender = engine::Texture::Create(width, height, "PaintBoard");
    saveRender = engine::Texture::Create(width, height, "PaintBoardSave");
    if (texRender)
        Clear(*texRender);
}

void PaintManager::Clear(engine::Texture& destTexture)
{
    // Queued stamps would otherwise land on the wiped picture at the next flush.
    if (&destTexture == texRender.get())
        pending.Clear();
    destTexture.Fill({0, 0, 0, 0});
}

void PaintManager::ClearPicture()
{
    if (texRender)
        Clear(*texRender);
}

void PaintManager::OnUpdaten()
{
    if (!listening) {
        // Otherwise the first stamp after listening resumes would be joined to where the last
        // stroke stopped.
        strokeUnderWay = false;
        return;
    }
    const engine::Vector2 pointer = engine::Input::MousePosition();
    // Decided at the press and kept until the next one, so a stroke may leave the area, and a
    // press outside draws nothing even when dragged in.
    if (engine::Input::GetMouseButtonDown(0))
        pressInArea = !paintArea || paintArea->Contains(pointer);
    if (engine::Input::GetMouseButton(0) && pressInArea)
        OnMouseMove(ToPicture(pointer));
    if (engine::Input::GetMouseButtonUp(0))
        OnMouseUp();
    if (engine::Input::GetKeyDown(engine::Key::Space))
        SaveImageFile();
    FlushStamps();
}

engine::Vector3 PaintManager::ToPicture(engine::Vector2 screenPosition) const
{
    const int screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
    if (!texRender || screenWidth <= 0 || screenHeight <= 0)
        return {screenPosition.x, screenPosition.y, 0};
    // A 1920-wide picture in a window now 960 wide maps pointer x 480 to 960.
    return {screenPosition.x * float(texRender->Width()) / float(screenWidth),
            screenPosition.y * float(texRender->Height()) / float(screenHeight), 0};
}

void PaintManager::OnMouseMove(engine::Vector3 pos)
{
    endPosition = pos;
    Stamp(pos.XY());
    if (!strokeUnderWay) {
        startPosition = endPosition;
        strokeUnderWay = true;
        return;
    }
    const engine::Vector3 travel = endPosition - startPosition;
    const float d = std::sqrt(travel.SqrMagnitude());
    // Also keeps the division by d away from zero when the pointer rests. From (0, 0) to (3, 4) d
    // is 5, so five stamps lie at distances 0 to 4, the second at (0.6, 0.8); the end was stamped
    // above.
    if (d > 1) {
        const int steps = int(d);
        for (int i = 0; i < steps; ++i)
            Stamp((startPosition + travel * (float(i) / d)).XY());
    }
    startPosition = endPosition;
}

void PaintManager::OnMouseUp()
{
    startPosition = {};
    strokeUnderWay = false;
}

void PaintManager::Stamp(engine::Vector2 pos)
{
    if (!texRender)
        return;
    if (!brushTypeTexture || !mat) {
        if (!toldNoBrush)
            engine::Log::Warning("PaintManager: no brush texture or material; nothing is drawn");
        toldNoBrush = true;
        return;
    }
    DrawBrush(*texRender, pos, *brushTypeTexture, brushColor[std::size_t(brushColorType)], brushScale);
}

void PaintManager::DrawBrush(engine::Texture& destTexture, engine::Vector2 pos, const engine::Texture& sourceTexture,
                             engine::Color color, float scale)
{
    // Whole pixels from here on: the cast drops the fraction, so 100.7 becomes 100.
    DrawBrush(destTexture, int(pos.x), int(pos.y), sourceTexture, color, scale);
}

void PaintManager::DrawBrush(engine::Texture& destTexture, int x, int y, const engine::Texture& sourceTexture,
                             engine::Color color, float scale)
{
    DrawBrush(destTexture, engine::RectArea{float(x), float(y), float(sourceTexture.Width()), float(sourceTexture.Height())},
              sourceTexture, color, scale);
}

void PaintManager::DrawBrush(engine::Texture& destTexture, engine::RectArea destRect, const engine::Texture&,
                             engine::Color color, float scale)
{
    // Centred on the rectangle's corner point, in the picture's own pixels (y up).
    const float hw = destRect.width * scale * 0.5f, hh = destRect.height * scale * 0.5f;
    // A 64 × 64 brush at scale 0.5 on (100, 50) reaches from 84 to 116 across and from 34 to 66
    // up.
    const float left = destRect.xMin - hw, right = destRect.xMin + hw;
    const float bottom = destRect.yMin - hh, top = destRect.yMin + hh;
    (void)destTexture;   // the stamps of a frame reach the picture together (FlushStamps)
    const engine::Vector2 corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    mat->SetMainTexture(brushTypeTexture);
    mat->SetColor(color);
    mat->DrawQuad(pending, corners);
    lastStampRect = {left, bottom, right - left, top - bottom};
    ++stampCount;
}

void PaintManager::FlushStamps()
{
    if (pending.Commands().empty() || !texRender)
        return;
    engine::Renderer* renderer = engine::Application::GetRenderer();
    if (renderer && renderer->IsValid())
        renderer->DrawOntoTexture(pending, *texRender);
    // Emptied even without a usable renderer, so stamps are dropped rather than piling up.
    pending.Clear();
}

std::string PaintManager::NewPictureName()
{
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "copy-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string folder = engine::Paths::PersistentDataPath();
    std::string name = std::string(stamp) + ".png";
    // A second save within the same second gets -2, a third -3, as long as the earlier files
    // exist.
    for (int n = 2; std::filesystem::exists(folder + "/" + name); ++n)
        name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    return name;
}

PaintManager::SaveResult PaintManager::SaveImageFile()
{
    // OnUpdaten handles the save key before its own flush, so this frame's stamps must be drawn
    // here to be in the file.
    FlushStamps();
    // Marked as failed before anything is tried, so a failure at either step below still leaves
    // the path for the board's note.
    lastSave = {false, engine::Paths::PersistentDataPath() + "/" + NewPictureName()};
    if (!texRender) {
        engine::Log::Error("PaintManager: no picture to save");
        return lastSave;
    }
    saveRender = texRender->CopyRegion(0, 0, texRender->Width(), texRender->Height(), "PaintBoardSave");
    lastSave.saved = saveRender && engine::ImageFile::SavePng(*saveRender, lastSave.path);
    if (!lastSave.saved)
        engine::Log::Error("PaintManager: the picture could not be written to " + lastSave.path);
    return lastSave;
}
