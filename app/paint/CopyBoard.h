#pragma once
// The hand-copying board (抄经): the drawing board over a sheet of paper that
// shows a piece of scripture faintly, with a row of inks, undo, clear, save
// and close. It is opened over whatever screen shows the text (the scripture
// reader) and lies on the third layer, above the screens and below the tip
// toast. While it is open the board hears the pointer, the save key and the
// undo key, and its paper catches the presses the screens below would get.
// A save keeps the paper as it shows, guide and strokes, as an opaque PNG.
#include "app/paint/TiledPicture.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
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

    struct Ink {
        const char* name;
        engine::Color color;
    };
    // The inks of the swatch row "Tools/Inks/Ink<i>", in its order.
    static const std::array<Ink, 6>& Inks();

    // What the note line says.
    static constexpr const char* SavedNote = "已保存到 ";
    static constexpr const char* NotSavedNote = "未能保存到 ";
    static constexpr const char* NothingToSaveNote = "纸上还没有字，没有可保存的";
    static constexpr const char* NotSavedTip = "抄经未能保存，请检查存储空间";

    // Where a save went, or why it did not.
    struct SaveResult {
        bool saved = false;
        std::string path;   // the file written, or the one that could not be; empty: nothing to save
    };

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
    void ChooseInk(int inkIndex);
    int ChosenInk() const { return chosenInk; }
    // Takes the last stroke back.
    void Undo();
    void ClearPaper();
    // Saves the paper with its strokes; an empty paper is not saved.
    SaveResult Save();
    const SaveResult& LastSave() const { return lastSave; }
    // What the board says under the paper: where the last picture went, that it did not, or that there is nothing to save.
    std::string SaveNote() const { return note; }
    // The tiles the strokes are shown through.
    const TiledPicture& Strokes() const { return *strokes.Get(); }

private:
    void BindButtons();
    // The swatches and their names, from Inks().
    void ShowInks();
    void SetNote(std::string text);

    engine::Handle<engine::Text> pieceText;
    engine::Handle<engine::Text> noteText;
    engine::Handle<engine::SceneObject> selectedRing;
    engine::Handle<engine::SceneObject> paper;
    engine::Handle<engine::SceneObject> picture;
    engine::Handle<TiledPicture> strokes;
    SaveResult lastSave;
    std::string note;
    int chosenInk = 0;
    static inline engine::Handle<CopyBoard> current;
};
