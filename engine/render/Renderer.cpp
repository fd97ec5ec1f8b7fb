/*
 * Draws lists of triangles through SDL into a window, a memory surface or a texture, and on a
 * software renderer repaints just the parts that changed. DrawFrame compares the new pieces with
 * those last shown, sends the damage through DrawCommands and notes it for Present. DrawCommands
 * flips y-up vertices to SDL's y-down pixels, has Prepare upload textures and picks a way to draw.
 * Uploads are keyed by texture address, so a weak pointer and a version prove that an entry still
 * fits. A Create call must succeed before anything can be drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OpaqueCover.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float channel)
{
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The clamp comes first,
    // since a value outside 0..255 would not fit the cast.
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() { Destroy(); }

bool Renderer::CreateForWindow(SDL_Window* window, WindowDrawing drawing)
{
    assert(window && "CreateForWindow needs a window");
    Destroy();
    // SDL reads this hint when a texture is created, so it is set before any texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (drawing == WindowDrawing::Auto) {
        std::string gpu = GpuProbe::AskHere();
        if (IsSoftwareRasteriser(gpu)) {
            Log::Info("The GPU is a software rasteriser (" + gpu + "): drawing in memory");
            drawing = WindowDrawing::Software;
        }
    }
    // A failed GPU renderer is not the end: control falls through to drawing in memory, and an
    // error is reported only if that fails too.
    if (drawing != WindowDrawing::Software && CreateGpu(window))
        return Setup();
    if (!CreateInMemory(window)) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    return Setup();
}

bool Renderer::CreateGpu(SDL_Window* window)
{
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
        Log::Warning(std::string("No accelerated renderer, using software: ") + SDL_GetError());
    return renderer_ != nullptr;
}

bool Renderer::CreateInMemory(SDL_Window* window)
{
    // The window's surface in plain memory (shared with the X server where it
    // can), never a texture of another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // window_ is set on this path alone; Present needs it to show the window's surface itself.
    if (renderer_)
        window_ = window;
    return renderer_ != nullptr;
}

bool Renderer::CreateHeadless(int width, int height)
{
    Destroy();
    if (width <= 0 || height <= 0) {
        Log::Error("Cannot create a headless renderer of " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The software renderer draws straight into this surface, so the surface has to outlive it.
    // Destroy frees them in that order.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error(std::string("Cannot create the headless frame: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        Destroy();
        return false;
    }
    return Setup();
}

bool Renderer::Setup()
{
    SDL_RendererInfo info{};
    // The renderer is asked what it is, since which one was created depends on the path taken.
    // software_ then decides on partial redraws and on how commands are drawn.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void Renderer::Resize(int width, int height)
{
    // Only a headless renderer owns surface_, so for a window this does nothing. A new size
    // rebuilds everything, and textures are uploaded again when next drawn.
    if (!surface_ || (surface_->w == width && surface_->h == height))
        return;
    CreateHeadless(width, height);
}

void Renderer::Destroy()
{
    // Textures go before the renderer: destroying an SDL renderer frees its textures, and the
    // handles kept here would then dangle. The remembered frame goes too, so the next DrawFrame
    // paints whole.
    ReleaseUploads();
    pictures_.Clear();
    frameKnown_ = false;
    shown_.clear();
    unpresented_.clear();
    unpresentedWhole_ = false;
    window_ = nullptr;
    if (target_) {
        SDL_DestroyTexture(target_);
        target_ = nullptr;
        targetWidth_ = targetHeight_ = 0;
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

int Renderer::Width() const
{
    int w = 0, h = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::Height() const
{
    int w = 0, h = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::BeginFrame(Color clear)
{
    stats_ = {};
    // What is drawn after this call is not recorded in shown_, so the next DrawFrame cannot
    // compare with it. DrawFrame sets the flag again once its own drawing is done.
    frameKnown_ = false;
    if (!renderer_)
        return;
    ReleaseDeadUploads();
    SetDrawColor(renderer_, clear);
    SDL_RenderClear(renderer_);
    unpresentedWhole_ = true;
}

void Renderer::Draw(const DrawList& list)
{
    if (renderer_)
        DrawCommands(list, Height());
}

bool Renderer::Shows(const DrawList& list) const
{
    return renderer_ && frameKnown_ && Width() == shownWidth_ && Height() == shownHeight_ && shown_ == list.Pieces();
}

bool Renderer::DrawFrame(const DrawList& list, Color clear)
{
    if (!renderer_)
        return false;
    int width = Width(), height = Height();
    // Damage can be worked out only against a known frame of the same size and clear colour.
    // Otherwise the whole frame counts as damaged.
    bool sameFrame = frameKnown_ && width == shownWidth_ && height == shownHeight_ && SameColor(clear, shownClear_);
    std::vector<PixelRect> damage = sameFrame ? FrameDamage::Between(shown_, list.Pieces(), width, height)
                                              : std::vector<PixelRect>{{0, 0, width, height}};
    // With nothing changed, no pixel is touched and the picture cache's frame count stands still.
    // Rectangles waiting in unpresented_ remain for the next Present.
    if (damage.empty()) {
        stats_ = {};
        damage_.clear();
        return false;
    }
    long damagedArea = 0;
    for (const PixelRect& rect : damage)
        damagedArea += long(rect.width) * rect.height;
    // Redrawing most of the frame in pieces costs more than drawing it whole.
    bool whole = !software_ || !sameFrame || damagedArea * 10 > long(width) * height * 7;
    // The limit is 70 percent: in a 100 × 100 frame, 7000 damaged pixels are still redrawn in
    // pieces, 7001 make it whole. An accelerated renderer always draws whole, because its back
    // buffer cannot be relied on after a present.
    if (whole) {
        BeginFrame(clear);
        DrawCommands(list, height);
        damage_ = {{0, 0, width, height}};
    } else {
        stats_ = {};
        ReleaseDeadUploads();
        SetDrawColor(renderer_, clear);
        // Without blending, the clear colour replaces the old pixels even when it is translucent;
        // blended, the previous frame would show through.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (const PixelRect& rect : damage) {
            SDL_Rect fill = ToSdl(rect);
            // A rectangle that some command covers whole needs no fill, as DrawCommands starts at
            // that command and paints every pixel of it.
            if (LastCover(list, rect, height) < 0)
                SDL_RenderFillRect(renderer_, &fill);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const PixelRect& rect : damage)
            DrawCommands(list, height, &rect);
        stats_.damaged = int(damage.size());
        // Added to the list rather than replacing it: several frames may be drawn before one
        // Present, and the window needs the damage of each.
        unpresented_.insert(unpresented_.end(), damage.begin(), damage.end());
        damage_ = std::move(damage);
    }
    // Called after all rectangles are drawn, so no picture is dropped while this frame still uses
    // it.
    pictures_.EndFrame();
    shown_ = list.Pieces();
    shownClear_ = clear;
    shownWidth_ = width;
    shownHeight_ = height;
    frameKnown_ = true;
    return true;
}

void Renderer::Present()
{
    if (!renderer_)
        return;
    if (!DrawsInMemory()) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // SDL queues drawing commands. They must reach the surface before it is copied to the window,
    // as SDL_RenderPresent is not called on this path.
    SDL_RenderFlush(renderer_);
    int failed = 0;
    // A whole update includes any single rectangles, so they are not sent as well.
    if (unpresentedWhole_) {
        failed = SDL_UpdateWindowSurface(window_);
    } else if (!unpresented_.empty()) {
        std::vector<SDL_Rect> rects;
        rects.reserve(unpresented_.size());
        for (const PixelRect& rect : unpresented_)
            rects.push_back(ToSdl(rect));
        failed = SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }
    if (failed != 0)
        Log::Warning(std::string("Cannot show the frame: ") + SDL_GetError());
    unpresented_.clear();
    unpresentedWhole_ = false;
}

std::shared_ptr<Texture> Renderer::ReadPixels()
{
    if (!renderer_)
        return nullptr;
    auto frame = Texture::Create(Width(), Height(), "frame");
    if (!frame)
        return nullptr;
    SDL_Surface* pixels = frame->Surface();
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        Log::Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
        return nullptr;
    }
    return frame;
}

bool Renderer::SaveScreenshot(const std::string& pngPath)
{
    auto frame = ReadPixels();
    if (!frame) {
        Log::Error("Cannot take screenshot " + pngPath);
        return false;
    }
    return ImageFile::SavePng(*frame, pngPath);
}

bool Renderer::DrawToTexture(const DrawList& list, Texture& target, Color clear)
{
    // The colour arrives as a filled optional, so the target is cleared; DrawOntoTexture passes an
    // empty one, which keeps the texture's pixels beneath the drawing.
    return DrawIntoTexture(list, target, clear);
}

bool Renderer::DrawOntoTexture(const DrawList& list, Texture& target) { return DrawIntoTexture(list, target, {}); }

bool Renderer::DrawIntoTexture(const DrawList& list, Texture& target, const std::optional<Color>& clear)
{
    SDL_Surface* pixels = target.Surface();
    if (!renderer_ || !pixels) {
        Log::Error("Cannot draw into texture " + target.Name() + ": no renderer or no pixels");
        return false;
    }
    // One render target serves all textures of the same size in turn and is remade when the size
    // differs. On failure the stored size is zero.
    if (!target_ || targetWidth_ != pixels->w || targetHeight_ != pixels->h) {
        if (target_)
            SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels->w, pixels->h);
        targetWidth_ = target_ ? pixels->w : 0;
        targetHeight_ = target_ ? pixels->h : 0;
        if (!target_) {
            Log::Error("Cannot create a render target for " + target.Name() + ": " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_BLEND);
    }
    // The lock is held from reading the old pixels to writing the new ones, so each later return
    // has to release it.
    bool locked = SDL_MUSTLOCK(pixels) ? SDL_LockSurface(pixels) == 0 : true;
    if (!locked) {
        Log::Error("Cannot draw into texture " + target.Name() + ": " + SDL_GetError());
        return false;
    }
    // The target is shared between textures: start it from this texture's pixels.
    bool started = clear || SDL_UpdateTexture(target_, nullptr, pixels->pixels, pixels->pitch) == 0;
    // Kept so that the caller's target can be restored, whether that is the frame or another
    // texture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    started = started && SDL_SetRenderTarget(renderer_, target_) == 0;
    if (!started) {
        Log::Error("Cannot draw into texture " + target.Name() + ": " + SDL_GetError());
        if (SDL_MUSTLOCK(pixels))
            SDL_UnlockSurface(pixels);
        return false;
    }
    if (clear) {
        SetDrawColor(renderer_, *clear);
        SDL_RenderClear(renderer_);
    }
    // The y flip uses the texture's height here, not the frame's.
    DrawCommands(list, pixels->h);
    // Reads from the current target, so it must run before the previous one is set again.
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0;
    if (!read)
        Log::Error("Cannot read back texture " + target.Name() + ": " + SDL_GetError());
    if (SDL_MUSTLOCK(pixels))
        SDL_UnlockSurface(pixels);
    SDL_SetRenderTarget(renderer_, previous);
    // Only pixels that were really read back count as a change.
    if (read)
        target.MarkChanged();
    return read;
}

// True with a null gpu means plain colour, which is drawable; false means the texture cannot be
// drawn and the command is skipped.
bool Renderer::Prepare(const std::shared_ptr<Texture>& texture, SDL_Texture*& gpu)
{
    gpu = nullptr;
    if (!texture)
        return true;
    // A missing entry is created empty. Its weak pointer matches no live texture, so it is filled
    // in just below like one whose address was reused.
    Upload& upload = uploads_[texture.get()];
    // The address may belong to a new texture once the old one died.
    if (upload.texture.lock() != texture) {
        if (upload.gpu)
            SDL_DestroyTexture(upload.gpu);
        upload = Upload{texture, nullptr, 0, 0, 0, {}, now_};
    }
    if (upload.version == texture->Version()) {
        gpu = upload.gpu;
        return gpu != nullptr;
    }
    SDL_Surface* pixels = texture->Surface();
    if (!pixels || pixels->w <= 0 || pixels->h <= 0)
        return false;
    // Noted before the upload is tried. If that fails, gpu stays null and later calls with the
    // same version return false at once instead of trying every frame.
    upload.version = texture->Version();
    // Worked out while the pixels are at hand, since they may be released at the end of this
    // method. LastCover uses the result.
    upload.opaque = OpaquePartsOf(pixels);
    // The same size reuses the GPU texture, and only its pixels are replaced.
    if (!upload.gpu || upload.width != pixels->w || upload.height != pixels->h) {
        if (upload.gpu)
            SDL_DestroyTexture(upload.gpu);
        upload.gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        upload.width = pixels->w;
        upload.height = pixels->h;
        if (!upload.gpu) {
            Log::Error("Cannot upload texture " + texture->Name() + ": " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(upload.gpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.gpu, SDL_ScaleModeLinear);
    }
    bool locked = SDL_MUSTLOCK(pixels) ? SDL_LockSurface(pixels) == 0 : true;
    int updated = locked ? SDL_UpdateTexture(upload.gpu, nullptr, pixels->pixels, pixels->pitch) : -1;
    if (locked && SDL_MUSTLOCK(pixels))
        SDL_UnlockSurface(pixels);
    if (updated != 0) {
        Log::Error("Cannot upload texture " + texture->Name() + ": " + SDL_GetError());
        SDL_DestroyTexture(upload.gpu);
        upload.gpu = nullptr;
        return false;
    }
    ++stats_.uploads;
    gpu = upload.gpu;
    // The upload holds the pixels now; a drawing can draw them again if asked.
    texture->ReleaseRemakeablePixels();
    return true;
}

// Draws the commands in list order, later ones on top. With `only`, everything is clipped to that
// rectangle and commands that miss it are skipped.
void Renderer::DrawCommands(const DrawList& list, int frameHeight, const PixelRect* only)
{
    float height = static_cast<float>(frameHeight);
    bool clipping = false;
    SDL_Rect within = only ? ToSdl(*only) : SDL_Rect{};
    const PixelRect area = only ? *only : PixelRect{0, 0, Width(), frameHeight};
    const auto& commands = list.Commands();
    // Commands below the last one that covers the area would be painted over, so they are left
    // out. If it is command 7, drawing starts at 7; the -1 for none becomes 0.
    for (std::size_t index = std::size_t(std::max(0L, LastCover(list, area, frameHeight))); index < commands.size();
         ++index) {
        const DrawCommand& command = commands[index];
        if (command.vertices.empty() || command.indices.size() < 3)
            continue;
        SDL_Rect reach = ToSdl(FrameDamage::PixelsOf(command.bounds, frameHeight));
        if (only && !SDL_HasIntersection(&reach, &within))
            continue;
        if (command.clip || only) {
            SDL_Rect rect = within;
            if (command.clip) {
                // Screen space (y up) to SDL's pixels (y down), on whole pixel edges.
                const RectArea& c = *command.clip;
                // Edges are rounded, not sizes, so clips that share an edge meet without gap or
                // overlap. In a frame 600 high, yMin 100 and a top of 200.4 give y0 =
                // lround(399.6) = 400 and y1 = 500.
                int x0 = int(std::lround(c.xMin)), x1 = int(std::lround(c.XMax()));
                int y0 = int(std::lround(height - c.YMax())), y1 = int(std::lround(height - c.yMin));
                if (x1 <= x0 || y1 <= y0)
                    continue;
                SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
                // The clip is narrowed to the damaged rectangle; if they do not meet, nothing of
                // the command would show.
                if (only && !SDL_IntersectRect(&clip, &within, &rect))
                    continue;
                if (!only)
                    rect = clip;
            }
            SDL_RenderSetClipRect(renderer_, &rect);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        SDL_Texture* gpu = nullptr;
        if (!Prepare(command.texture, gpu))
            continue;
        // The buffer is a member, so its memory is reused between commands. DrawGeometry reads it,
        // so it must hold this command's vertices before the call.
        vertices_.resize(command.vertices.size());
        for (std::size_t i = 0; i < command.vertices.size(); ++i) {
            const DrawVertex& from = command.vertices[i];
            SDL_Vertex& to = vertices_[i];
            to.position = {from.position.x, height - from.position.y};
            to.color = {ToByte(from.color.r), ToByte(from.color.g), ToByte(from.color.b), ToByte(from.color.a)};
            to.tex_coord = {from.uv.x, from.uv.y};
        }
        // The special paths are for the software renderer: textured commands take one, plain
        // shapes of at least ShapeTriangles triangles the other. The rest goes to SDL as
        // triangles.
        if (software_ && command.texture)
            DrawSoftwareCommand(command, gpu, only);
        else if (software_ && command.indices.size() >= 3 * ShapeTriangles)
            DrawShape(command, only);
        else
            DrawGeometry(gpu, command.indices);
    }
    // A clip left set would cut the fills of the next partial redraw.
    if (clipping)
        SDL_RenderSetClipRect(renderer_, nullptr);
}

// Searches from the top down, so the first hit is the last cover. A textured command counts only
// if its upload is of the current version, as the opaque parts describe that version's pixels; one
// not uploaded yet is passed over.
long Renderer::LastCover(const DrawList& list, const PixelRect& area, int frameHeight) const
{
    static const OpaqueParts none;
    const auto& commands = list.Commands();
    for (long index = long(commands.size()) - 1; index >= 0; --index) {
        const DrawCommand& command = commands[std::size_t(index)];
        const OpaqueParts* opaque = &none;
        if (command.texture) {
            auto upload = uploads_.find(command.texture.get());
            if (upload == uploads_.end() || !upload->second.gpu || upload->second.version != command.texture->Version() ||
                upload->second.texture.lock() != command.texture)
                continue;
            opaque = &upload->second.opaque;
        }
        if (CoversWhole(command, frameHeight, *opaque, area))
            return index;
    }
    return -1;
}

// The indices point into vertices_ as DrawCommands filled it. Only a successful draw is counted,
// six indices as two triangles.
void Renderer::DrawGeometry(SDL_Texture* gpu, const std::vector<int>& indices)
{
    if (indices.empty())
        return;
    int indexCount = static_cast<int>(indices.size());
    if (SDL_RenderGeometry(renderer_, gpu, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                           indexCount) != 0) {
        Log::Error(std::string("Cannot draw geometry: ") + SDL_GetError());
        return;
    }
    ++stats_.commands;
    stats_.triangles += indexCount / 3;
}

void Renderer::ForgetUnlisted(const DrawList& list, double now)
{
    now_ = now;
    // All listed textures are stamped before anything is dropped, so none in this list can be
    // forgotten below.
    for (const DrawCommand& command : list.Commands())
        if (command.texture) {
            if (auto it = uploads_.find(command.texture.get()); it != uploads_.end())
                it->second.lastListed = now;
            pictures_.Listed(command.texture.get(), now);
        }
    // A stretched picture may be large though its texture is small: each goes on its own.
    nextForgetting_ = pictures_.ForgetUnlisted(now, HoldSeconds);
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        Upload& upload = it->second;
        // Counted at four bytes a pixel. Smaller uploads are not forgotten here: they stay until
        // their texture dies or the renderer is destroyed.
        if (long(upload.width) * upload.height * 4 < KeptBytes || upload.lastListed >= now) {
            ++it;
            continue;
        }
        double due = upload.lastListed + HoldSeconds;
        if (now < due) {
            // Keeps the earliest time at which something falls due, starting from the pictures'
            // answer: with 20 there and 18 here, it becomes 18.
            nextForgetting_ = std::min(nextForgetting_.value_or(due), due);
            ++it;
            continue;
        }
        if (upload.gpu)
            SDL_DestroyTexture(upload.gpu);
        // Pictures made of this texture go with its upload. The key is read before the entry is
        // erased.
        pictures_.DropOf(it->first);
        // The texture may still be alive with pixels in memory, which would otherwise stay after
        // the upload is gone.
        if (auto texture = upload.texture.lock(); texture && texture->HasPixelsInMemory())
            texture->ReleaseRemakeablePixels();
        it = uploads_.erase(it);
    }
}

void Renderer::ReleaseDeadUploads()
{
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // Entries hold weak pointers, so an upload does not keep its texture alive; the GPU copy
        // of a dead one is freed here, at the start of a redraw.
        if (it->second.texture.expired()) {
            if (it->second.gpu)
                SDL_DestroyTexture(it->second.gpu);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::ReleaseUploads()
{
    // Needs the renderer still alive, so Destroy calls it first.
    for (auto& [key, upload] : uploads_)
        if (upload.gpu)
            SDL_DestroyTexture(upload.gpu);
    uploads_.clear();
}

} // namespace engine
