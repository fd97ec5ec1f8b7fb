// The table decoder on any bytes: a table of every key type and of a record
// with every field kind, read through the table-file rule. It may refuse the
// bytes, never misbehave, and every refusal says why.
#include "app/config/ConfucianConfig.h"
#include "app/config/FishConfigure.h"
#include "app/config/TableFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Everything {
    std::string key;
    std::int32_t number = 0;
    std::int16_t small = 0;
    float single = 0;
    double wide = 0;
    bool flag = false;
    std::uint8_t octet = 0;
    std::optional<std::vector<std::int32_t>> numbers;
    std::vector<float> singles;
    std::vector<double> wides;
    std::vector<std::string> texts;
    std::vector<std::uint8_t> raw;
    std::vector<bool> flags;
    static constexpr PrimeKeyAttribute primeKey{"key"};
    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"key", &Everything::key},       engine::Field{"number", &Everything::number},
                          engine::Field{"small", &Everything::small},   engine::Field{"single", &Everything::single},
                          engine::Field{"wide", &Everything::wide},     engine::Field{"flag", &Everything::flag},
                          engine::Field{"octet", &Everything::octet},   engine::Field{"numbers", &Everything::numbers},
                          engine::Field{"singles", &Everything::singles}, engine::Field{"wides", &Everything::wides},
                          engine::Field{"texts", &Everything::texts},   engine::Field{"raw", &Everything::raw},
                          engine::Field{"flags", &Everything::flags}};
    }
};

struct ByteKeyed {
    std::uint8_t slot = 0;
    std::string name;
    static constexpr PrimeKeyAttribute primeKey{"slot"};
    static constexpr auto Fields() { return std::tuple{engine::Field{"slot", &ByteKeyed::slot}, engine::Field{"name", &ByteKeyed::name}}; }
};

template <class T>
void Decode(std::span<const std::uint8_t> bytes)
{
    std::string error;
    auto table = TableFile::Read<T>(bytes, error);
    if (!table && error.empty())
        std::abort(); // a refusal always says why
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);
    Decode<FishConfigure>(bytes);
    Decode<ConfucianConfig>(bytes);
    Decode<Everything>(bytes);
    Decode<ByteKeyed>(bytes);

    // A table written from decoded rows reads back as the same rows. (The rows
    // of outside data may carry keys other than their ids; written rows are
    // keyed by their ids, so the comparison starts from a written table.)
    std::string error;
    auto rewrite = [&](const ConfigTable<FishConfigure>& table) {
        std::vector<FishConfigure> rows;
        for (const auto& [key, record] : table)
            rows.push_back(*record);
        std::vector<std::uint8_t> written;
        if (!TableFile::Write(rows, written, error))
            std::abort();
        return written;
    };
    if (auto fish = TableFile::Read<FishConfigure>(bytes, error)) {
        std::vector<std::uint8_t> once = rewrite(*fish);
        auto read = TableFile::Read<FishConfigure>(once, error);
        if (!read)
            std::abort();
        std::vector<std::uint8_t> twice = rewrite(*read);
        auto again = TableFile::Read<FishConfigure>(twice, error);
        if (!again || rewrite(*again) != twice)
            std::abort();
    }
    return 0;
}
