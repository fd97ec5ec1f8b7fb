/*
 * Keeps a picture as an RGBA32 surface, given at once or drawn by a stored source when needed.
 * Readers and writers get the pixels through Surface(), which collects a worker's result or runs
 * the source on the spot. Writers finish with MarkChanged(), which drops the source and raises the
 * version, so edited pixels can no longer be released and redrawn. Nothing here is locked: a
 * worker writes only to its own Ahead, and the texture reads that after joining the thread.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {

// Takes the surface; the same pixels as RGBA32 (nullptr when they cannot be).
SDL_Surface* AsRgba32(SDL_Surface* surface, const std::string& name)
{
    // A null surface passes through, and the texture then has size 0 x 0 and no pixels.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted)
        Log::Error("Texture " + name + ": cannot convert to RGBA32: " + SDL_GetError());
    SDL_FreeSurface(surface);
    return converted;
}

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name))
{
    surface_ = AsRgba32(surface, name_);
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
}

std::shared_ptr<Texture> Texture::OnDemand(int width, int height, PixelSource draw, std::string name)
{
    auto texture = std::make_shared<Texture>(nullptr, std::move(name));
    texture->width_ = width;
    texture->height_ = height;
    texture->draw_ = std::move(draw);
    return texture;
}

// Reads the error on the thread that drew, because SDL keeps the text per thread and the main
// thread could not see a worker's.
Texture::Drawn Texture::Draw(const PixelSource& draw)
{
    Drawn drawn;
    drawn.surface = draw();
    if (!drawn.surface)
        drawn.error = SDL_GetError();
    return drawn;
}

void Texture::TakeDrawn(Drawn drawn) const
{
    // The source and the size stay, so the next Surface() tries again, and logs again if that
    // fails too.
    if (!drawn.surface) {
        Log::Error("Cannot load image " + name_ + ": " + drawn.error);
        return;
    }
    surface_ = AsRgba32(drawn.surface, name_);
    // The size really drawn wins, so that Width() and Height() agree with the bounds the pixel
    // access checks.
    if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
        Log::Error("Texture " + name_ + ": drawn at " + std::to_string(surface_->w) + "x" + std::to_string(surface_->h) +
                   ", not the " + std::to_string(width_) + "x" + std::to_string(height_) + " it was sized at");
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

// An SDL thread, not a std::thread: SDL frees its per-thread error text only
// for its own threads.
struct Texture::Ahead {
    PixelSource draw;
    Drawn drawn;
    SDL_Thread* thread = nullptr;

    // Joining comes first: until the thread has ended it may still be writing `drawn`. The caller
    // then owns the surface.
    Drawn Wait()
    {
        SDL_WaitThread(thread, nullptr);
        thread = nullptr;
        return std::move(drawn);
    }
};

int Texture::RunAhead(void* ahead)
{
    auto* work = static_cast<Ahead*>(ahead);
    work->drawn = Draw(work->draw);
    return 0;
}

SDL_Surface* Texture::Surface() const
{
    // A running worker goes before the source, or the picture would be drawn twice. Ahead is
    // destroyed only after Wait(), as the thread works inside it.
    if (ahead_) {
        Drawn drawn = ahead_->Wait();
        ahead_.reset();
        TakeDrawn(std::move(drawn));
    } else if (!surface_ && draw_) {
        TakeDrawn(Draw(draw_));
    }
    return surface_;
}

void Texture::DrawAhead()
{
    if (surface_ || !draw_ || ahead_)
        return;
    auto work = std::make_unique<Ahead>();
    // The worker gets its own copy of the function, so it never reads the texture's members.
    work->draw = draw_;
    work->thread = SDL_CreateThread(&Texture::RunAhead, "draw-ahead", work.get());
    // Without a worker the pixels are drawn when asked for, as for any other.
    if (work->thread)
        ahead_ = std::move(work);
}

// Surface() first collects a drawing under way. The size and source remain for drawing again, but
// pointers obtained earlier from Surface() or Row() are dead once the pixels are freed.
void Texture::ReleaseRemakeablePixels()
{
    Surface();
    if (surface_ && draw_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

// The pixels must be there before the source is dropped, or nothing could make them any more.
void Texture::MarkChanged()
{
    Surface();
    draw_ = nullptr;
    ++version_;
}

Texture::~Texture()
{
    // The thread must end before its Ahead goes; the surface it made was never handed over, so it
    // is freed here.
    if (ahead_)
        SDL_FreeSurface(ahead_->Wait().surface);
    if (surface_)
        SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name)
{
    if (width <= 0 || height <= 0) {
        Log::Error("Texture " + name + ": invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Texture " + name + ": cannot create surface: " + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return std::make_shared<Texture>(surface, std::move(name));
}

Color Texture::GetPixel(int x, int row) const
{
    SDL_Surface* surface = Surface();
    if (!surface || x < 0 || row < 0 || x >= surface->w || row >= surface->h)
        return {0, 0, 0, 0};
    const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
    // RGBA32 is the byte order R, G, B, A.
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {
// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. A byte read by GetPixel
// comes back unchanged.
Uint8 Channel(float value) { return Uint8(value <= 0 ? 0 : value >= 1 ? 255 : int(value * 255.0f + 0.5f)); }
} // namespace

void Texture::SetPixel(int x, int row, Color color)
{
    // Surface() has to be the first test: it may be what fills `surface_`, which the others read.
    if (!Surface() || x < 0 || row < 0 || x >= surface_->w || row >= surface_->h)
        return;
    auto* p = static_cast<Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    p[0] = Channel(color.r), p[1] = Channel(color.g), p[2] = Channel(color.b), p[3] = Channel(color.a);
    MarkChanged();
}

std::uint8_t* Texture::Row(int row)
{
    return const_cast<std::uint8_t*>(static_cast<const Texture*>(this)->Row(row));
}

// Rows are `pitch` bytes apart, which may be more than width * 4. The version is not raised here.
const std::uint8_t* Texture::Row(int row) const
{
    SDL_Surface* surface = Surface();
    if (!surface || row < 0 || row >= surface->h)
        return nullptr;
    return static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
}

void Texture::Fill(Color color)
{
    if (!Surface())
        return;
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)));
    MarkChanged();
}

std::shared_ptr<Texture> Texture::CopyRegion(int x, int y, int width, int height, std::string name) const
{
    auto copy = Create(width, height, std::move(name));
    // An invalid size gives nullptr; a source without pixels gives a fully transparent copy.
    if (!copy || !Surface())
        return copy;
    SDL_Rect from{x, y, width, height};
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(surface_, &mode);
    // Blending would mix the pixels with the transparent copy and alter them; with none the bytes
    // are copied, alpha included. The source's own mode is put back afterwards. Parts of the
    // region outside the source are clipped and stay transparent.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, &from, copy->Surface(), nullptr);
    SDL_SetSurfaceBlendMode(surface_, mode);
    copy->MarkChanged();
    return copy;
}

std::shared_ptr<Texture> Texture::RegionOnDemand(std::weak_ptr<const Texture> source, int x, int y, int width,
                                                 int height, std::string name)
{
    return OnDemand(
        width, height,
        [source, x, y, width, height]() -> SDL_Surface* {
            SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            // The weak pointer does not keep the source alive between draws; the lock holds it for
            // this copy. Surface() may draw the source's own pixels and so change that texture,
            // which ties this function to the thread using it.
            auto from = source.lock();
            SDL_Surface* pixels = from ? from->Surface() : nullptr;
            if (copy && pixels) {
                SDL_Rect region{x, y, width, height};
                SDL_BlendMode mode;
                SDL_GetSurfaceBlendMode(pixels, &mode);
                SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(pixels, &region, copy, nullptr);
                SDL_SetSurfaceBlendMode(pixels, mode);
            } else if (copy) {
                // A blank surface instead of nullptr counts as drawn, so no load error is logged
                // for a source that is gone.
                SDL_FillRect(copy, nullptr, 0);
            }
            return copy;
        },
        std::move(name));
}

} // namespace engine
