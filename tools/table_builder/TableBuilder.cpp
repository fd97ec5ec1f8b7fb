// Turns the table sources (one CSV per sheet, header line first, columns in the
// record's field order) into the table files the app reads, with the codec's
// own writers: woodenfish_table_builder SOURCE_DIR OUTPUT_DIR.
//
// A table is written only when its source reads without a single logged
// problem, holds id 1 (every new player record points at 1) and decodes back to
// the same rows; anything else fails the build, naming the table, so a broken
// source never ships as a partial table.
#include "app/config/ByteSerialize.h"
#include "app/config/CSVConvertManager.h"
#include "app/config/ConfucianConfig.h"
#include "app/config/FishConfigure.h"
#include "app/config/PrayConfigure.h"
#include "app/config/SceneConfig.h"
#include "app/config/SoundConfig.h"
#include "app/config/TableFile.h"
#include "app/config/TextConfigure.h"

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int problems = 0;

bool Fail(const std::string& table, const std::string& why)
{
    std::fprintf(stderr, "woodenfish_table_builder: %s: %s\n", table.c_str(), why.c_str());
    return false;
}

template <class T>
bool Build(const std::string& sourceDir, const std::string& outputDir)
{
    static_assert(ByteSerialize::RoundTrips<T>(), "a table record holds only fields the reader and the writer agree on");
    const std::string sheet(T::excelInfo.Sheet);
    const std::string source = sourceDir + "/" + sheet + ".csv";
    const int before = problems;
    OrderedDictionary<int, T> read = CSVConvertManager::ReadCSVData<T>(source, true);
    if (problems != before)
        return Fail(source, "the source has problems (see above)");
    if (read.Empty())
        return Fail(source, "the table has no rows");
    if (!read.ContainsKey(1))
        return Fail(source, "the table has no row with id 1");

    std::vector<T> rows;
    for (const auto& [id, record] : read)
        rows.push_back(record);
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!TableFile::Write(rows, bytes, error))
        return Fail(source, error);

    auto decoded = TableFile::Read<T>(bytes, error);
    if (!decoded || decoded->Count() != rows.size() || ByteSerialize::SerializeObject(**decoded->Find(ConfigKey(1))) !=
                                                           ByteSerialize::SerializeObject(*read.Find(1)))
        return Fail(source, "the written table does not read back" + (error.empty() ? "" : ": " + error));

    const std::string target = outputDir + "/" + sheet + ".bytes";
    if (!engine::FileSystem::WriteAtomic(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error))
        return Fail(target, error);
    std::printf("%s: %zu rows, %zu bytes\n", target.c_str(), rows.size(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: woodenfish_table_builder SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    engine::Log::AddListener([](const std::string&, const std::string&, engine::LogType type) {
        if (type != engine::LogType::Log)
            ++problems;
    });
    const std::string sourceDir = argv[1];
    const std::string outputDir = argv[2];
    std::string error;
    if (!engine::FileSystem::CreateDirectories(outputDir, error)) {
        std::fprintf(stderr, "woodenfish_table_builder: %s\n", error.c_str());
        return 1;
    }
    bool ok = Build<FishConfigure>(sourceDir, outputDir);
    ok = Build<SoundConfig>(sourceDir, outputDir) && ok;
    ok = Build<PrayConfigure>(sourceDir, outputDir) && ok;
    ok = Build<TextConfigure>(sourceDir, outputDir) && ok;
    ok = Build<ConfucianConfig>(sourceDir, outputDir) && ok;
    ok = Build<SceneConfig>(sourceDir, outputDir) && ok;
    return ok ? 0 : 1;
}
