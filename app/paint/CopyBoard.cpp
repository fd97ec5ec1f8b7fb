/*
 * Builds the copying board from a template and connects its nodes to the shared PaintManager,
 * which does the drawing. Open creates the board or reuses the current one; Awake finds the nodes,
 * shows the manager's picture through tiles and installs the callbacks for changed boxes and the
 * save key. From then on Update passes the paper's bounds to the manager, while buttons and keys
 * lead to undo, clear, save and ink choice. The manager outlives the board, so OnDestroy has to
 * take the callbacks back.
 */
#include "app/paint/CopyBoard.h"

#include "app/core/TipNotice.h"
#include "app/paint/BrushTexture.h"
#include "app/paint/PaintManager.h"
#include "app/paint/PaperPicture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace {

std::string InkPath(int index) { return "Tools/Inks/Ink" + std::to_string(index); }

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

} // namespace

const std::array<CopyBoard::Ink, 6>& CopyBoard::Inks()
{
    static const std::array<Ink, 6> inks{{
        {"墨", Rgb(0x1c, 0x18, 0x13)},
        {"朱砂", Rgb(0xb8, 0x32, 0x1e)},
        {"金", Rgb(0xc0, 0x94, 0x3a)},
        {"靛", Rgb(0x2a, 0x4d, 0x7f)},
        {"石绿", Rgb(0x3d, 0x6b, 0x4f)},
        {"赭", Rgb(0x8b, 0x5a, 0x2b)},
    }};
    return inks;
}

bool CopyBoard::Open(const std::string& textPiece)
{
    // One board at a time: a second Open only swaps the text, and strokes, ink and note stay as
    // they are.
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
    // ShowPiece writes through pieceText, which Awake fills, so the text appears only if Awake has
    // run by now.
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
    if (engine::SceneObject* line = root->Find("Note"))
        noteText = engine::Handle<engine::Text>(line->GetComponent<engine::Text>());
    if (engine::SceneObject* ring = root->Find("Tools/Inks/Selected"))
        selectedRing = engine::Handle<engine::SceneObject>(ring);
    paper = engine::Handle<engine::SceneObject>(root->Find("Paper"));
    picture = engine::Handle<engine::SceneObject>(root->Find("Picture"));
    PaintManager& paint = PaintManager::Instance();
    if (engine::SceneObject* node = picture.Get()) {
        auto* tiles = node->AddComponent<TiledPicture>();
        tiles->SetColor(engine::Color::White());
        // OpenPicture makes a new picture if the last blank one was let go; one with strokes was
        // kept, so reopening the board shows them again.
        tiles->Show(paint.OpenPicture());
        strokes = engine::Handle<TiledPicture>(tiles);
    }
    // The manager calls this with the box that changed, so the tiles refresh that part instead of
    // the whole picture. It captures this, and OnDestroy must clear it.
    paint.SetOnPictureChanged([this](const PictureBox& box) {
        if (TiledPicture* tiles = strokes.Get())
            tiles->Refresh(box);
    });
    // Replaces the manager's own save, which would write the strokes without the paper. The
    // manager flushes pending stamps before it calls this.
    paint.SetSaveKeyAction([this] { Save(); });
    // The manager multiplies this scale by the brush texture's width, so dividing by that size
    // leaves the wanted width in pixels: at a UI scale of 2, 36 / 64 = 0.5625, and a 64 pixel
    // brush stamps 36 pixels wide.
    paint.SetBrushScale(BrushDesignWidth * engine::Resources::UiScale() / float(BrushTexture::DefaultSize));
    paint.SetTapering(true);
    paint.SetListening(true);
    BindButtons();
    ShowInks();
    // Comes after the ring's lookup above, since ChooseInk moves the ring through that handle.
    ChooseInk(chosenInk);
}

void CopyBoard::BindButtons()
{
    engine::SceneObject* root = Owner();
    auto bind = [root](const std::string& path, std::function<void()> onClick) {
        engine::SceneObject* node = root->Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        // A missing button is logged and skipped, so the rest of the board still works.
        if (!button) {
            engine::Log::Error("CopyBoard: no button " + path);
            return;
        }
        button->AddClickListener(std::move(onClick));
    };
    bind("CloseBtn", [] { Close(); });
    bind("Tools/UndoBtn", [this] { Undo(); });
    bind("Tools/ClearBtn", [this] { ClearPaper(); });
    bind("Tools/SaveBtn", [this] { Save(); });
    for (int i = 0; i < int(Inks().size()); ++i)
        bind(InkPath(i), [this, i] { ChooseInk(i); });
}

void CopyBoard::ShowInks()
{
    for (int i = 0; i < int(Inks().size()); ++i) {
        if (engine::SceneObject* swatch = Owner()->Find(InkPath(i)))
            if (auto* disc = swatch->GetComponent<engine::Graphic>())
                disc->SetColor(Inks()[std::size_t(i)].color);
        if (engine::SceneObject* label = Owner()->Find("Tools/Inks/InkName" + std::to_string(i)))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(Inks()[std::size_t(i)].name);
    }
}

void CopyBoard::ShowPiece(const std::string& textPiece)
{
    if (engine::Text* text = pieceText.Get())
        text->SetText(textPiece);
}

void CopyBoard::ChooseInk(int inkIndex)
{
    // An index out of range leaves the ink in use as it was.
    if (inkIndex < 0 || inkIndex >= int(Inks().size()))
        return;
    chosenInk = inkIndex;
    PaintManager::Instance().SetInk(Inks()[std::size_t(inkIndex)].color);
    engine::SceneObject* swatch = Owner()->Find(InkPath(inkIndex));
    engine::SceneObject* ring = selectedRing.Get();
    // The ring is moved only when both nodes have a rect; the ink has already changed by then, so
    // a template without the ring still lets inks be chosen.
    if (swatch && ring && ring->Rect() && swatch->Rect())
        ring->Rect()->SetAnchoredPosition(swatch->Rect()->AnchoredPosition());
}

void CopyBoard::Undo() { PaintManager::Instance().UndoLastStroke(); }

void CopyBoard::ClearPaper()
{
    PaintManager::Instance().ClearPicture();
    // The last result and its note speak of strokes that are now wiped, so both go with them.
    lastSave = {};
    SetNote("");
}

CopyBoard::SaveResult CopyBoard::Save()
{
    PaintManager& paint = PaintManager::Instance();
    engine::SceneObject* sheet = paper.Get();
    const auto& strokesPicture = paint.Picture();
    // A missing sheet, a missing picture and a paper without strokes all end the same way: no
    // file, and an empty path, which tells this result from a failed write.
    if (!sheet || !strokesPicture ||
        !PaperPicture::HasStrokes(*sheet, *strokesPicture, engine::Screen::Width(), engine::Screen::Height())) {
        lastSave = {};
        SetNote(NothingToSaveNote);
        return lastSave;
    }
    // The path is filled in before anything is written, so a failure can still name the file in
    // the log and the note.
    lastSave = {false, engine::Paths::PersistentDataPath() + "/" + PaintManager::NewPictureName()};
    auto kept = PaperPicture::Take(*sheet, {picture.Get()});
    // If no image could be taken, the && stops before kept is dereferenced, and the save counts as
    // failed just as a failed write does.
    lastSave.saved = kept && engine::ImageFile::SavePng(*kept, lastSave.path);
    if (!lastSave.saved) {
        engine::Log::Error("CopyBoard: the picture could not be written to " + lastSave.path);
        TipNotice::Show(NotSavedTip);
    }
    SetNote((lastSave.saved ? SavedNote : NotSavedNote) + lastSave.path);
    return lastSave;
}

void CopyBoard::SetNote(std::string text)
{
    // The text is kept even when there is no note line to show it, so SaveNote still answers.
    note = std::move(text);
    if (engine::Text* line = noteText.Get())
        line->SetText(note);
}

void CopyBoard::Update()
{
    PaintManager& paint = PaintManager::Instance();
    // Strokes start on the paper only, wherever the window has put it.
    if (engine::SceneObject* sheet = paper.Get(); sheet && sheet->Rect())
        paint.SetPaintArea(sheet->Rect()->WorldBounds());
    if (engine::Input::GetKeyDown(engine::Key::Undo))
        Undo();
}

void CopyBoard::OnDestroy()
{
    // Asked first, because at shutdown the manager may already be gone.
    if (PaintManager::HasInstance()) {
        PaintManager& paint = PaintManager::Instance();
        paint.SetListening(false);
        paint.SetPaintArea(std::nullopt);
        // Both callbacks hold this board's pointer; left in place, the next stamp or save key
        // would call into a destroyed object.
        paint.SetOnPictureChanged(nullptr);
        paint.SetSaveKeyAction(nullptr);
        paint.SetInk(std::nullopt);
        paint.SetTapering(false);
        // Comes after the change callback is cleared, because it flushes pending stamps and would
        // otherwise report them to this board.
        paint.LetBlankPictureGo();
    }
}
