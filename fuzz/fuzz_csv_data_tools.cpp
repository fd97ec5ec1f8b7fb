// CsvDataTools on any text, as a resource of a temporary resources folder.
#include "app/config/CsvDataTools.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

// Fields() lists each member under its column name, the double included, so the reader meets that
// type as well.
struct Row {
    int id = 0;
    std::string name;
    float weight = 0;
    int count = 0;
    double unsupported = 0;
    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &Row::id}, engine::Field{"name", &Row::name}, engine::Field{"weight", &Row::weight},
                          engine::Field{"count", &Row::count}, engine::Field{"unsupported", &Row::unsupported}};
    }
};

const std::string& Folder()
{
    // The first call also points the resources path at the new folder, so Folder() has to run
    // before anything is read by resource name. Later calls only return the stored path.
    static const std::string folder = [] {
        std::string pattern = "/tmp/woodenfish-fuzz-XXXXXX";
        std::string made = mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        engine::Paths::SetResourcesPath(made);
        engine::Log::SetStderrSink(false);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = Folder() + "/table.csv";
    // Closing the temporary stream here writes the bytes out before they are read back.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    auto table = CsvDataTools::ReadCsvData<Row>("table");
    for (const auto& [id, row] : table)
        if (row.id != id && row.id != 0)
            std::abort(); // column 0 fills the id field with the key, or fails for both
    return 0;
}
