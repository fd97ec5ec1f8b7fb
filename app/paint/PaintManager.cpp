/*
 * Turns a held pointer into brush stamps on a picture kept in memory. Each update, OnUpdaten reads
 * the input, maps the pointer into picture pixels and passes it to OnMouseMove, which stamps the
 * new position and fills the gap behind it. Stamps go through DrawBrush, which lets StrokeUndo see
 * the pixels before they change and gathers the touched area in changedBox. FlushStamps then marks
 * the picture changed and reports that box once, however many stamps there were. Undo, saving and
 * letting the picture go flush first, so no stamp is left unreported.
 */
#include "app/paint/PaintManager.h"

#include "app/core/MonoUpdateManager.h"
#include "app/paint/BrushTexture.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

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
    // Removed before it is added, so running Init again leaves a single registration.
    MonoUpdateManager::RemoveUpdate(Action(&UpdateBoard));
    MonoUpdateManager::RegisterUpdate(Action(&UpdateBoard));
}

void PaintManager::InitRenderTexture()
{
    // At least one pixel each way, for a screen that reports a size of zero.
    const int width = std::max(1, engine::Screen::Width()), height = std::max(1, engine::Screen::Height());
    texRender = engine::Texture::Create(width, height, "PaintBoard");
    // texRender is already assigned, so Clear recognises it as the board's picture and also resets
    // the undo history and the pending box.
    if (texRender)
        Clear(*texRender);
}

const std::shared_ptr<engine::Texture>& PaintManager::OpenPicture()
{
    if (!texRender)
        InitRenderTexture();
    return texRender;
}

void PaintManager::LetBlankPictureGo()
{
    // A stroke that can still be taken back keeps the picture, whatever its pixels show.
    if (!texRender || undo.CanUndo())
        return;
    FlushStamps();
    for (int row = 0; row < texRender->Height(); ++row) {
        const std::uint8_t* pixels = texRender->Row(row);
        // One pixel with any alpha is enough to keep the picture.
        for (int x = 0; pixels && x < texRender->Width(); ++x)
            if (pixels[x * 4 + 3] != 0)
                return;
    }
    texRender.reset();
}

void PaintManager::Clear(engine::Texture& destTexture)
{
    destTexture.Fill({0, 0, 0, 0});
    if (&destTexture == texRender.get()) {
        // The whole picture is reported below, so the pending box adds nothing. The undo history
        // goes too, as it belongs to strokes that are no longer there.
        changedBox = {};
        undo.Forget();
        TellChanged({0, 0, destTexture.Width(), destTexture.Height()});
    }
}

bool PaintManager::UndoLastStroke()
{
    if (!texRender)
        return false;
    // Reports what the stroke under way has drawn so far, then ends that stroke, so that it is the
    // one taken back.
    FlushStamps();
    OnMouseUp();
    pressInArea = false;   // the held pointer draws no more until it is pressed again
    const PictureBox changed = undo.Undo(*texRender);
    if (changed.Empty())
        return false;
    texRender->MarkChanged();
    TellChanged(changed);
    return true;
}

void PaintManager::TellChanged(const PictureBox& box)
{
    if (pictureChanged && !box.Empty())
        pictureChanged(box);
}

void PaintManager::ClearPicture()
{
    if (texRender)
        Clear(*texRender);
}

void PaintManager::OnUpdaten()
{
    if (!listening) {
        // Without this, a board that starts listening again in mid-stroke would draw a line from
        // the old position.
        strokeUnderWay = false;
        return;
    }
    const engine::Vector2 pointer = engine::Input::MousePosition();
    // Decided only at the press: a stroke that starts inside may leave the area, and a press
    // outside draws nothing even when dragged in.
    if (engine::Input::GetMouseButtonDown(0))
        pressInArea = !paintArea || paintArea->Contains(pointer);
    if (engine::Input::GetMouseButton(0) && pressInArea)
        OnMouseMove(ToPicture(pointer));
    if (engine::Input::GetMouseButtonUp(0))
        OnMouseUp();
    // Comes before the save key, so a save action finds this frame's stamps already reported.
    FlushStamps();
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        if (saveKeyAction)
            saveKeyAction();
        else
            SaveImageFile();
    }
}

engine::Vector3 PaintManager::ToPicture(engine::Vector2 screenPosition) const
{
    const int screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
    if (!texRender || screenWidth <= 0 || screenHeight <= 0)
        return {screenPosition.x, screenPosition.y, 0};
    // With a picture 1280 wide on a screen now 1920 wide, pointer x 960 lands on 640.
    return {screenPosition.x * float(texRender->Width()) / float(screenWidth),
            screenPosition.y * float(texRender->Height()) / float(screenHeight), 0};
}

void PaintManager::OnMouseMove(engine::Vector3 pos)
{
    endPosition = pos;
    const engine::Vector3 travel = endPosition - startPosition;
    const float d = strokeUnderWay ? std::sqrt(travel.SqrMagnitude()) : 0;
    // The stamp's scale: the brush's own, or thinned by the speed, eased from the last stamp's along the gap.
    const float lastScale = strokeUnderWay ? stampScale : brushScale;
    if (!strokeUnderWay) {
        // Must precede the first stamp, so that the pixels it covers are recorded under this
        // stroke and not the one before.
        undo.BeginStroke();
        taper.StartStroke();
    }
    if (tapering) {
        const float width = std::max(1.0f, brushTypeTexture ? float(brushTypeTexture->Width()) * brushScale : 1.0f);
        const float seconds = engine::Time::DeltaTime();
        // Speed is counted in brush widths a second: 16 pixels in 0.02 s with a brush 32 wide is
        // 25. A frame of no time gives speed 0 and leaves the share unchanged.
        stampScale = brushScale * taper.Follow(seconds > 0 ? d / width / seconds : 0, seconds);
    } else {
        stampScale = brushScale;
    }
    Stamp(pos.XY(), stampScale);
    if (!strokeUnderWay) {
        startPosition = endPosition;
        strokeUnderWay = true;
        return;
    }
    if (d > 1) {
        // About one stamp a pixel, counted from the old position; the new one is already stamped.
        // For d = 3.5 they fall 0, 1 and 2 pixels along, their scale sliding from the last to the
        // new.
        const int steps = int(d);
        for (int i = 0; i < steps; ++i) {
            const float along = float(i) / d;
            Stamp((startPosition + travel * along).XY(), lastScale + (stampScale - lastScale) * along);
        }
    }
    startPosition = endPosition;
}

void PaintManager::OnMouseUp()
{
    startPosition = {};
    strokeUnderWay = false;
}

void PaintManager::Stamp(engine::Vector2 pos, float scale)
{
    if (!texRender)
        return;
    // DrawBrush dereferences mat without a check of its own, so this test guards it.
    if (!brushTypeTexture || !mat) {
        if (!toldNoBrush)
            engine::Log::Warning("PaintManager: no brush texture or material; nothing is drawn");
        toldNoBrush = true;
        return;
    }
    DrawBrush(*texRender, pos, *brushTypeTexture, StrokeColor(), scale);
}

void PaintManager::DrawBrush(engine::Texture& destTexture, engine::Vector2 pos, const engine::Texture& sourceTexture,
                             engine::Color color, float scale)
{
    // The casts drop the fraction, so stamps are centred on whole picture pixels: 12.9 becomes 12.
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
    // xMin and yMin serve as the centre: at x = 100, a brush 64 wide with scale 0.5 covers 84 to
    // 116.
    const float left = destRect.xMin - hw, right = destRect.xMin + hw;
    const float bottom = destRect.yMin - hh, top = destRect.yMin + hh;
    const engine::RectArea stamp{left, bottom, right - left, top - bottom};
    const PictureBox covered = BrushMaterial::Covered(destTexture, stamp);
    if (&destTexture == texRender.get()) {
        // Has to run before StampOnto, while the covered pixels still hold what an undo must bring
        // back.
        undo.BeforeChange(destTexture, covered);
        changedBox = changedBox.Union(covered);
    }
    mat->SetMainTexture(brushTypeTexture);
    mat->SetColor(color);
    mat->StampOnto(destTexture, stamp);
    lastStampRect = stamp;
    ++stampCount;
}

void PaintManager::FlushStamps()
{
    if (changedBox.Empty() || !texRender)
        return;
    texRender->MarkChanged();
    const PictureBox changed = changedBox;
    // Emptied before the callback runs, so a flush from inside it finds nothing to report twice.
    changedBox = {};
    TellChanged(changed);
}

std::string PaintManager::NewPictureName()
{
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "copy-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string folder = engine::Paths::PersistentDataPath();
    std::string name = std::string(stamp) + ".png";
    // Saves within the same second get -2, -3 and so on. The name is only checked, not reserved,
    // so it stays free until the file is written.
    for (int n = 2; std::filesystem::exists(folder + "/" + name); ++n)
        name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    return name;
}

PaintManager::SaveResult PaintManager::SaveImageFile()
{
    FlushStamps();
    // Set before the checks below, so a failed save still tells which file it was meant for.
    lastSave = {false, engine::Paths::PersistentDataPath() + "/" + NewPictureName()};
    if (!texRender) {
        engine::Log::Error("PaintManager: no picture to save");
        return lastSave;
    }
    lastSave.saved = engine::ImageFile::SavePng(*texRender, lastSave.path);
    if (!lastSave.saved)
        engine::Log::Error("PaintManager: the picture could not be written to " + lastSave.path);
    return lastSave;
}
