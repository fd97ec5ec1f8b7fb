#pragma once
// The drawing board: while the pointer is held it stamps a soft brush, tinted
// with the chosen colour, into a picture the size of the screen, filling the
// gap to the last position so that fast strokes stay whole; the save key
// writes the picture as PNG. It listens only while a board is open.
//
// A stamp changes only the picture's pixels under it; at the end of the frame
// the picture is marked changed once, and whoever shows it is told the box
// that changed. Each stroke can be taken back (StrokeUndo).
// Positions arrive in screen pixels and are mapped onto the picture's own
// size, so a window resized after the picture was made still draws under the
// pointer.
#include "app/core/Singleton.h"
#include "app/paint/BrushMaterial.h"
#include "app/paint/BrushTaper.h"
#include "app/paint/PictureBox.h"
#include "app/paint/StrokeUndo.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PaintManager : public Singleton<PaintManager> {
public:
    enum class BrushColor { red, green, blue, pink, yellow, gray, black, white, count };

    // Where a save went, or why it did not.
    struct SaveResult {
        bool saved = false;
        std::string path;     // the file written, or the one that could not be
    };

    void Init() override;
    void Dispose() override {}

    // The per-frame hook: a held pointer draws, a release ends the stroke, the save key saves.
    void OnUpdaten();
    // Whether presses and the save key reach the board (a board on screen).
    void SetListening(bool listening) { this->listening = listening; }
    bool Listening() const { return listening; }
    // Strokes start only from presses inside this screen rectangle (y up);
    // none: anywhere. A stroke may leave it once started.
    void SetPaintArea(std::optional<engine::RectArea> screenArea) { paintArea = screenArea; }

    BrushColor BrushColorType() const { return brushColorType; }
    void SetBrushColorType(BrushColor color) { brushColorType = color; }
    // A colour of a screen's own over the palette's choice (a screen's inks); none: the palette.
    void SetInk(std::optional<engine::Color> ink) { this->ink = ink; }
    // The colour strokes take now.
    engine::Color StrokeColor() const { return ink ? *ink : brushColor[std::size_t(brushColorType)]; }
    engine::Color ColorOf(BrushColor color) const { return brushColor[std::size_t(color)]; }
    float BrushScale() const { return brushScale; }
    void SetBrushScale(float scale) { brushScale = scale; }
    // Stamps that thin with the pointer's speed (BrushTaper) over `brushScale`; off: every stamp its full size.
    void SetTapering(bool on) { tapering = on; }
    // The stamp; none: nothing is drawn (and the log says so once).
    void SetBrushTexture(std::shared_ptr<engine::Texture> texture) { brushTypeTexture = std::move(texture); }
    BrushMaterial* Material() { return mat.get(); }
    void SetMaterial(std::unique_ptr<BrushMaterial> material) { mat = std::move(material); }

    const std::shared_ptr<engine::Texture>& Picture() const { return texRender; }
    // The picture, made anew when a blank one was let go.
    const std::shared_ptr<engine::Texture>& OpenPicture();
    // A closed board keeps a picture only when something is drawn on it (or a stroke can be taken back).
    void LetBlankPictureGo();
    // Wipes the picture to transparent (strokes cannot be taken back past it).
    void ClearPicture();
    // Takes the last stroke back (a stroke under way ends first); false when none is left.
    bool UndoLastStroke();
    bool CanUndo() const { return undo.CanUndo(); }
    // Told, at the end of a frame that changed the picture and at a clear or
    // an undo, the box of the picture that changed; none: nobody is told.
    void SetOnPictureChanged(std::function<void(const PictureBox&)> onChanged) { pictureChanged = std::move(onChanged); }
    // What the save key does while a screen over the board decides; none: SaveImageFile.
    void SetSaveKeyAction(std::function<void()> action) { saveKeyAction = std::move(action); }
    // Writes the picture as a PNG of its own name in the persistent data folder.
    SaveResult SaveImageFile();
    const SaveResult& LastSave() const { return lastSave; }

    // Stamps drawn since creation, and the last one's rectangle in picture
    // pixels (y up, origin bottom-left).
    int StampCount() const { return stampCount; }
    engine::RectArea LastStampRect() const { return lastStampRect; }

private:
    void InitRenderTexture();
    void OnMouseUp();
    void OnMouseMove(engine::Vector3 pos);
    void Clear(engine::Texture& destTexture);
    void DrawBrush(engine::Texture& destTexture, int x, int y, const engine::Texture& sourceTexture,
                   engine::Color color, float scale);
    void DrawBrush(engine::Texture& destTexture, engine::Vector2 pos, const engine::Texture& sourceTexture,
                   engine::Color color, float scale);
    void DrawBrush(engine::Texture& destTexture, engine::RectArea destRect, const engine::Texture& sourceTexture,
                   engine::Color color, float scale);
    void Stamp(engine::Vector2 pos, float scale);
    void FlushStamps();
    void TellChanged(const PictureBox& box);
    engine::Vector3 ToPicture(engine::Vector2 screenPosition) const;
public:
    // A name of its own for a picture saved now in the persistent data folder.
    static std::string NewPictureName();

private:

    std::shared_ptr<engine::Texture> texRender;   // the picture: screen width × height, RGBA
    engine::Vector3 startPosition;                // last position of the stroke under way
    engine::Vector3 endPosition;                  // current position
    bool strokeUnderWay = false;                  // (0, 0, 0) is a real position, so a flag says it
    std::unique_ptr<BrushMaterial> mat;           // texture × colour
    std::shared_ptr<engine::Texture> brushTypeTexture;   // the stamp
    float brushScale = 0.5f;                      // stamp size as a share of the brush's pixels
    BrushColor brushColorType = BrushColor::black;
    std::array<engine::Color, std::size_t(BrushColor::count)> brushColor{{
        {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1},
        {1, 235 / 255.0f, 4 / 255.0f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {1, 1, 1, 1},
    }};
    bool listening = false;
    std::optional<engine::RectArea> paintArea;
    bool pressInArea = true;                      // the press that began the held pointer was inside
    PictureBox changedBox;                        // this frame's stamps, not yet told
    StrokeUndo undo;
    std::optional<engine::Color> ink;
    bool tapering = false;
    BrushTaper taper;
    float stampScale = 0;                         // the scale of the last stamp of the stroke
    std::function<void(const PictureBox&)> pictureChanged;
    std::function<void()> saveKeyAction;
    int stampCount = 0;
    engine::RectArea lastStampRect;
    bool toldNoBrush = false;
    SaveResult lastSave;
};
