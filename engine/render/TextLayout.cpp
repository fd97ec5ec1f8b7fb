#include "engine/render/TextLayout.h"

#include "engine/render/LineBreaker.h"

#include <optional>

namespace engine {
namespace {

// What a line shows of text[start, end): no trailing spaces or line breaks.
std::string_view Shown(std::string_view text, std::size_t start, std::size_t end)
{
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    // U+2028 LINE SEPARATOR, U+2029 PARAGRAPH SEPARATOR, U+0085 NEXT LINE
    for (std::string_view end : {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\x85"})
        if (line.ends_with(end))
            line.remove_suffix(end.size());
    return line;
}

std::size_t NextCodePoint(std::string_view text, std::size_t at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

class LineSetter {
public:
    LineSetter(std::string_view text, int wrapWidth, const TextLayout::WidthOf& widthOf)
        : text_(text), wrapWidth_(wrapWidth), widthOf_(widthOf)
    {
    }

    std::vector<TextLine> Run()
    {
        for (const BreakOpportunity& opportunity : LineBreaker::Opportunities(text_)) {
            Take(opportunity.offset);
            if (opportunity.mandatory)
                End(opportunity.offset);
        }
        if (start_ < text_.size())
            End(text_.size());
        return std::move(lines_);
    }

private:
    bool Fits(int width) const { return wrapWidth_ <= 0 || width <= wrapWidth_; }

    // Adds text up to `end` to the line, ending the line first where it would not fit.
    void Take(std::size_t end)
    {
        if (wrapWidth_ <= 0) {
            fit_ = {end, -1}; // measured when the line ends
            return;
        }
        while (end > start_) {
            int width = widthOf_(Shown(text_, start_, end));
            if (Fits(width)) {
                fit_ = {end, width};
                return;
            }
            if (fit_)
                End(fit_->end);
            else
                Cut(end);
        }
    }

    // Nothing since the line's start fits: the line ends inside the word, where
    // it is full, preferring a place the typesetter's rules allow.
    void Cut(std::size_t end)
    {
        std::size_t best = NextCodePoint(text_, start_), allowed = 0;
        for (std::size_t at = best; at < end; at = NextCodePoint(text_, at)) {
            if (!Fits(widthOf_(Shown(text_, start_, at))))
                break;
            best = at;
            if (LineBreaker::MayEndLineAt(text_, at))
                allowed = at;
        }
        End(allowed > start_ ? allowed : best);
    }

    void End(std::size_t end)
    {
        std::string_view shown = Shown(text_, start_, end);
        lines_.push_back({std::string(shown), fit_ && fit_->end == end && fit_->width >= 0 ? fit_->width : widthOf_(shown)});
        start_ = end;
        fit_.reset();
    }

    struct Fit {
        std::size_t end;
        int width;   // -1: not measured
    };
    std::string_view text_;
    int wrapWidth_;
    const TextLayout::WidthOf& widthOf_;
    std::vector<TextLine> lines_;
    std::size_t start_ = 0;
    std::optional<Fit> fit_;   // the furthest break of this line that fits
};

} // namespace

std::vector<TextLine> TextLayout::Lines(std::string_view utf8, int wrapWidth, const WidthOf& widthOf)
{
    return LineSetter(utf8, wrapWidth, widthOf).Run();
}

} // namespace engine
