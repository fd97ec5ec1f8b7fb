#pragma once
// JSON from outside (stored records, templates, bundles, settings of the
// stand-ins) parsed with a bound on its nesting: the parser recurses once per
// level, so a text of a hundred thousand "{" would end the process with a
// stack overflow before any check of ours could run.
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

class JsonNesting {
public:
    // Deeper than anything the app writes or ships, far below what the stack holds.
    static constexpr int MostLevels = 64;

    // True when no array or object of `text` lies more than `most` levels
    // deep; brackets inside strings do not count.
    static bool Within(std::string_view text, int most = MostLevels);

    // `Json::parse` without exceptions, discarded when the text nests too deep.
    template <class Json>
    static Json Parse(std::string_view text)
    {
        if (!Within(text))
            return Json(Json::value_t::discarded);
        return Json::parse(text, nullptr, false);
    }
};

} // namespace engine
