#pragma once
// Sets a text in lines of a given width: each line as full as it can be,
// ending only where LineBreaker allows; a word longer than a whole line is cut
// where the line is full. Widths come from a function, so measuring and
// drawing go through the same lines, and nothing is rasterised to measure.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;   // without the line feed or the spaces it ended with
    int width = 0;      // as the width function tells it
};

class TextLayout {
public:
    using WidthOf = std::function<int(std::string_view)>;

    // The lines of `utf8` no wider than `wrapWidth` (0 or less: break only at
    // line feeds). A line feed at the very end adds no line; two in a row keep
    // an empty line between them. Empty text has no lines.
    static std::vector<TextLine> Lines(std::string_view utf8, int wrapWidth, const WidthOf& widthOf);
};

} // namespace engine
