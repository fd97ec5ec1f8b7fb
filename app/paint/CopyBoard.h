#pragma once
// The hand-copying board (抄经): the drawing board over a sheet of paper that
// shows a piece of scripture faintly, with a row of the eight brush colours,
// clear, save and close. It is opened over whatever screen shows the text
// (the scripture reader) and lies on the third layer, above the screens and
// below the tip toast. While it is open the board hears the pointer and the
// save key, and its paper catches the presses the screens below would get.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class CopyBoard : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Panel/CopyBoard";
    static constexpr const char* LayerPath = "Game/UIRoot/ThirdLayer";
    // The brush's width on the design canvas: a fine brush for characters of the piece's size.
    static constexpr float BrushDesignWidth = 18;

    // Shows the board with `textPiece` under the paper (again, with the new
    // piece, when it is open already). False, logged, when it cannot be built.
    static bool Open(const std::string& textPiece);
    static void Close();
    static bool IsOpen();
    static CopyBoard* Current();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowPiece(const std::string& textPiece);
    void ChooseColor(int colorIndex);
    void Save();
    // What the board says under the paper: where the last picture went, or that it did not.
    std::string SaveNote() const;

private:
    void BindButtons();
    void ShowSave();

    engine::Handle<engine::Text> pieceText;
    engine::Handle<engine::Text> noteText;
    engine::Handle<engine::SceneObject> selectedRing;
    std::string shownSavePath;
    static inline engine::Handle<CopyBoard> current;
};
