#pragma once
// Turns draw lists into pixels through an SDL_Renderer: on a window (the GPU
// when there is one, else software) or headless on a software surface that
// needs no video subsystem. Draw lists are in canvas screen space with y up;
// the renderer flips them into SDL's y-down pixels. Textures are uploaded on
// first use and again only when their Version() changes; an upload is released
// once its Texture is gone.
//
// Where the frame's pixels survive Present (SDL's software renderer, headless
// or on the window's surface), DrawFrame redraws only the rectangles where the
// new list's picture differs from the last one's (FrameDamage), and a window
// is sent only those rectangles; a GPU redraws it all.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/OpaqueCover.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowDrawing.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

struct RenderStats {
    int commands = 0;    // SDL_RenderGeometry calls since BeginFrame
    int triangles = 0;   // triangles drawn since BeginFrame
    int uploads = 0;     // textures (re)uploaded since BeginFrame
    int damaged = 0;     // rectangles DrawFrame redrew; 0 when it drew the whole frame
};

class Renderer {
public:
    // Plain coloured geometry of this many triangles or more is drawn once
    // into a picture and copied while it stays the same (software only).
    static constexpr std::size_t ShapeTriangles = 16;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Gpu: accelerated when possible, else software. Software: SDL's software
    // renderer on the window's surface. Auto: the GPU unless it is a software
    // rasteriser. No vsync (the frame loop paces itself).
    bool CreateForWindow(SDL_Window* window, WindowDrawing drawing = WindowDrawing::Auto);
    // A software renderer on an RGBA surface of this size; works without SDL video.
    bool CreateHeadless(int width, int height);
    // Headless: a new frame surface of this size (uploads are redone). Window: the
    // renderer follows the window by itself, nothing to do.
    void Resize(int width, int height);
    void Destroy();

    bool IsValid() const { return renderer_ != nullptr; }
    bool IsHeadless() const { return surface_ != nullptr; }
    // A window drawn by the software renderer, sent only what changed.
    bool DrawsInMemory() const { return window_ != nullptr && software_; }
    // Size of the frame in pixels (the window's drawable size or the headless surface).
    int Width() const;
    int Height() const;

    void BeginFrame(Color clear);
    void Draw(const DrawList& list);
    // The list as the new frame over `clear`: only what changed since the last
    // DrawFrame when the frame keeps its pixels, else all of it. False, drawing
    // nothing, when the picture is the last one's.
    bool DrawFrame(const DrawList& list, Color clear);
    // The next DrawFrame draws the whole frame (something else drew over it).
    void Invalidate() { frameKnown_ = false; }
    // True when the frame shows the list's picture already (a cheap "did
    // anything change" before drawing).
    bool Shows(const DrawList& list) const;
    // The rectangles the last DrawFrame drew; the whole frame when it drew all.
    const std::vector<PixelRect>& LastDamage() const { return damage_; }
    // Shows the frame: on the window's surface only the rectangles drawn since
    // the last Present.
    void Present();
    // The frame drawn so far, as RGBA pixels (take it before Present on a window).
    std::shared_ptr<Texture> ReadPixels();
    bool SaveScreenshot(const std::string& pngPath);
    // Draws the list into the texture's pixels (cleared to `clear` first), with the
    // texture's own size as the screen: y up, origin at its bottom-left. The
    // texture's pixels hold the result afterwards.
    bool DrawToTexture(const DrawList& list, Texture& target, Color clear);
    // The same over what the texture already shows (a picture that keeps its strokes).
    bool DrawOntoTexture(const DrawList& list, Texture& target);

    // A closed screen's pictures go: the uploads of textures of at least
    // KeptBytes that no frame has listed for HoldSeconds are let go, with
    // the pixels they can draw again, and so are the prepared (stretched,
    // turned) pictures of every texture no frame lists. Called with
    // every frame's list and the frame clock in seconds; smaller uploads (icons)
    // stay, and a picture that comes back is drawn and uploaded again.
    static constexpr double HoldSeconds = 1.0;
    static constexpr long KeptBytes = 16 * 1024;
    void ForgetUnlisted(const DrawList& list, double now);
    // When the next unlisted upload is due to go (frame clock), none when no upload waits.
    std::optional<double> NextForgetting() const { return nextForgetting_; }

    const RenderStats& Stats() const { return stats_; }
    std::size_t UploadCount() const { return uploads_.size(); }
    // For tools that draw straight through SDL (the diagnostics overlay).
    SDL_Renderer* Native() const { return renderer_; }

private:
    struct Upload {
        std::weak_ptr<Texture> texture;
        SDL_Texture* gpu = nullptr;    // nullptr: the upload failed (logged once)
        std::uint64_t version = 0;
        int width = 0, height = 0;
        OpaqueParts opaque;            // where its picture has no transparent pixel
        double lastListed = 0;         // frame clock of the last frame that listed it
    };

    bool Setup();
    bool CreateGpu(SDL_Window* window);
    bool CreateInMemory(SDL_Window* window);
    void NotePresented(const std::vector<PixelRect>& drawn);
    bool DrawIntoTexture(const DrawList& list, Texture& target, const std::optional<Color>& clear);
    // The uploaded form of a texture; false when the command is to be skipped.
    bool Prepare(const std::shared_ptr<Texture>& texture, SDL_Texture*& gpu);
    // Every command, or within `only` those that reach it, clipped to it;
    // from the last one that hides all before it.
    void DrawCommands(const DrawList& list, int frameHeight, const PixelRect* only = nullptr);
    // The index of the last command that paints `area` over whole, or -1.
    long LastCover(const DrawList& list, const PixelRect& area, int frameHeight) const;
    const std::vector<int>& SoftwareIndices(const std::vector<int>& indices);
    // The software renderer's quads (SoftwareQuads.cpp).
    struct Quad;
    void DrawGeometry(SDL_Texture* gpu, const std::vector<int>& indices);
    void DrawSoftwareCommand(const DrawCommand& command, SDL_Texture* gpu, const PixelRect* only);
    bool FindQuad(const int* indices, Quad& quad) const;
    // False when the quad is not an upright copy.
    bool DrawUpright(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu, const Quad& quad,
                     const PixelRect* only);
    void DrawTurned(const std::shared_ptr<Texture>& texture, SDL_Texture* gpu, const Quad& quad,
                    const PixelRect* only);
    // Plain coloured geometry of many triangles (a ring, a disc), drawn once
    // into a picture and then copied (SoftwareShapes.cpp).
    void DrawShape(const DrawCommand& command, const PixelRect* only);
    // Copies `source` of `picture` tinted by `color`; `picture` is the upload
    // of `texture` (`made` empty) or the cache's picture made as `made` says.
    void CopyPicture(const std::shared_ptr<Texture>& texture, SDL_Texture* picture, const std::vector<float>& made,
                     const SDL_Rect& source, const SDL_FRect& to, SDL_Color color);
    void ReleaseDeadUploads();
    void ReleaseUploads();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;        // the headless frame
    SDL_Window* window_ = nullptr;
    SDL_Texture* target_ = nullptr;         // reused by DrawToTexture
    int targetWidth_ = 0, targetHeight_ = 0;
    std::unordered_map<const Texture*, Upload> uploads_;
    double now_ = 0;                        // the frame clock ForgetUnlisted was last given
    std::optional<double> nextForgetting_;
    bool software_ = false;                 // SDL's software renderer (headless or fallback)
    std::vector<SDL_Vertex> vertices_;      // scratch, reused between commands
    std::vector<int> indices_;              // scratch, for quads re-split for the software renderer
    std::vector<int> pending_;              // scratch, triangles between rectangle copies
    PictureCache pictures_;                 // stretched and turned pictures of the software renderer
    RenderStats stats_;
    // What the frame shows, for redrawing only what changes.
    std::vector<DrawPiece> shown_;
    Color shownClear_{};
    int shownWidth_ = 0, shownHeight_ = 0;
    bool frameKnown_ = false;
    std::vector<PixelRect> damage_;
    std::vector<PixelRect> unpresented_;    // drawn since the last Present
    bool unpresentedWhole_ = false;
};

} // namespace engine
