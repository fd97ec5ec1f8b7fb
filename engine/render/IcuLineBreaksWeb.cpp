#include "engine/render/UnicodeLineBreaks.h"

namespace engine {

// The browser's build carries no ICU; the plain rules break its lines (the
// desktop's tests hold them to ICU's breaks on every text the app shows).
std::optional<std::vector<BreakOpportunity>> UnicodeLineBreaks::ByIcu(std::string_view) { return std::nullopt; }

} // namespace engine
