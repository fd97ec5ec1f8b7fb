#pragma once
#include <cstddef>

namespace engine {

struct BreakOpportunity {
    std::size_t offset = 0;   // UTF-8 byte offset a line may end at (the next line starts here)
    bool mandatory = false;   // after a line feed: the line must end here
};

} // namespace engine
