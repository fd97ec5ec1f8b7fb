// CSVConvertManager on any text, read as a file.
#include "app/config/CSVConvertManager.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

// One field each of whole number, text and fraction, so the reader's conversion of all three meets
// arbitrary cells.
struct Row {
    int id = 0;
    std::string name;
    float weight = 0;
    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &Row::id}, engine::Field{"name", &Row::name}, engine::Field{"weight", &Row::weight}};
    }
};

const std::string& File()
{
    // Made once per process, and each input overwrites the same file. If no folder can be made,
    // the file goes straight into /tmp.
    static const std::string file = [] {
        engine::Log::SetStderrSink(false);
        std::string pattern = "/tmp/woodenfish-fuzz-XXXXXX";
        return (mkdtemp(pattern.data()) ? pattern : std::string("/tmp")) + "/table.csv";
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the table is read.
    std::ofstream(File(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    auto table = CSVConvertManager::ReadCSVData<Row>(File(), true);
    for (const auto& [id, row] : table)
        if (row.id != id)
            std::abort();
    return 0;
}
