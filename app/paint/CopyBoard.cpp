/*
 * Opens, wires and closes the copying board, leaving the drawing itself to PaintManager. Open
 * builds the template on its layer and adds the component, whose Awake finds the named children,
 * shows the picture, turns on listening and binds the buttons. Update then passes the paper's
 * bounds to the manager and watches for saves made by key. The picture, colour and last save live
 * in the manager, so closing the board does not reset them; OnDestroy only stops the listening and
 * lifts the paint area.
 */
#include "app/paint/CopyBoard.h"

#include "app/paint/BrushTexture.h"
#include "app/paint/PaintManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace {

constexpr int ColorCount = int(PaintManager::BrushColor::count);

std::string SwatchPath(int index) { return "Tools/Colors/Color" + std::to_string(index); }

} // namespace

bool CopyBoard::Open(const std::string& textPiece)
{
    if (CopyBoard* board = Current()) {
        board->ShowPiece(textPiece);
        return true;
    }
    engine::SceneObject* layer = engine::Scene::Find(LayerPath);
    auto source = engine::Resources::LoadTemplate(TemplatePath);
    if (!layer || !source) {
        engine::Log::Error(std::string("CopyBoard: cannot open, ") + (layer ? "no template " : "no layer ") +
                           (layer ? TemplatePath : LayerPath));
        return false;
    }
    engine::SceneObject* root = engine::Resources::Instantiate(*source, layer);
    if (!root) {
        engine::Log::Error(std::string("CopyBoard: the template ") + TemplatePath + " could not be built");
        return false;
    }
    root->SetName("CopyBoard");
    CopyBoard* board = root->AddComponent<CopyBoard>();
    board->ShowPiece(textPiece);
    return true;
}

void CopyBoard::Close()
{
    if (CopyBoard* board = Current())
        engine::Scene::Destroy(board->Owner());
}

bool CopyBoard::IsOpen() { return Current() != nullptr; }

CopyBoard* CopyBoard::Current() { return current.Get(); }

void CopyBoard::Awake()
{
    current = engine::Handle<CopyBoard>(this);
    engine::SceneObject* root = Owner();
    if (engine::SceneObject* piece = root->Find("Paper/Piece"))
        pieceText = engine::Handle<engine::Text>(piece->GetComponent<engine::Text>());
    if (engine::SceneObject* note = root->Find("Note"))
        noteText = engine::Handle<engine::Text>(note->GetComponent<engine::Text>());
    if (engine::SceneObject* ring = root->Find("Tools/Colors/Selected"))
        selectedRing = engine::Handle<engine::SceneObject>(ring);
    PaintManager& paint = PaintManager::Instance();
    // Set once: strokes and clearing change this same texture in place, so the image needs no
    // further update.
    if (engine::SceneObject* picture = root->Find("Picture"))
        if (auto* image = picture->GetComponent<engine::RawImage>())
            image->SetTexture(paint.Picture());
    // Makes a stamp 18 design units wide, counting on a brush of DefaultSize: at a UI scale of 2,
    // 36 / 64 gives 0.5625, and 64 brush pixels become 36.
    paint.SetBrushScale(BrushDesignWidth * engine::Resources::UiScale() / float(BrushTexture::DefaultSize));
    paint.SetListening(true);
    // Taken as already shown, so a save from an earlier board raises no note here.
    shownSavePath = paint.LastSave().path;
    BindButtons();
    // Puts the ring on the manager's current colour, which may have been chosen on an earlier
    // board.
    ChooseColor(int(paint.BrushColorType()));
}

void CopyBoard::BindButtons()
{
    engine::SceneObject* root = Owner();
    auto bind = [root](const std::string& path, std::function<void()> onClick) {
        engine::SceneObject* node = root->Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Log::Error("CopyBoard: no button " + path);
            return;
        }
        button->AddClickListener(std::move(onClick));
    };
    bind("CloseBtn", [] { Close(); });
    bind("Tools/ClearBtn", [] { PaintManager::Instance().ClearPicture(); });
    bind("Tools/SaveBtn", [this] { Save(); });
    // Each listener keeps its own copy of i, as the loop variable is gone by the time of a click.
    for (int i = 0; i < ColorCount; ++i)
        bind(SwatchPath(i), [this, i] { ChooseColor(i); });
}

void CopyBoard::ShowPiece(const std::string& textPiece)
{
    if (engine::Text* text = pieceText.Get())
        text->SetText(textPiece);
}

void CopyBoard::ChooseColor(int colorIndex)
{
    // The index becomes an enum value that later picks from the colour array, so count itself must
    // be refused too.
    if (colorIndex < 0 || colorIndex >= ColorCount)
        return;
    PaintManager::Instance().SetBrushColorType(PaintManager::BrushColor(colorIndex));
    engine::SceneObject* swatch = Owner()->Find(SwatchPath(colorIndex));
    engine::SceneObject* ring = selectedRing.Get();
    if (swatch && ring && ring->Rect() && swatch->Rect())
        ring->Rect()->SetAnchoredPosition(swatch->Rect()->AnchoredPosition());
}

void CopyBoard::Save()
{
    PaintManager::Instance().SaveImageFile();
    ShowSave();
}

std::string CopyBoard::SaveNote() const
{
    const PaintManager::SaveResult& save = PaintManager::Instance().LastSave();
    // A failed save has a path too; an empty one means that no save has been tried yet.
    if (save.path.empty())
        return "";
    return (save.saved ? "已保存到 " : "未能保存到 ") + save.path;
}

void CopyBoard::ShowSave()
{
    shownSavePath = PaintManager::Instance().LastSave().path;
    if (engine::Text* note = noteText.Get())
        note->SetText(SaveNote());
}

// A key save reaches the board only as a changed path, compared here each frame; the Save button
// updates shownSavePath itself, so its note is not written again.
void CopyBoard::Update()
{
    PaintManager& paint = PaintManager::Instance();
    // Strokes start on the paper only, wherever the window has put it.
    if (engine::SceneObject* paper = Owner()->Find("Paper"); paper && paper->Rect())
        paint.SetPaintArea(paper->Rect()->WorldBounds());
    // The save key saves through the board's own hook; say where it went.
    if (paint.LastSave().path != shownSavePath)
        ShowSave();
}

void CopyBoard::OnDestroy()
{
    // Asked first, so that a board destroyed after the manager does not call on it. Without a
    // paint area a press anywhere counts, so listening has to go off as well.
    if (PaintManager::HasInstance()) {
        PaintManager::Instance().SetListening(false);
        PaintManager::Instance().SetPaintArea(std::nullopt);
    }
}
