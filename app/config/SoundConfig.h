#pragma once
// A knock sound: its label in the music list and the sound played on every tap.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class SoundConfig : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"sound", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key
    std::string name;            // list label
    std::string path;            // sound under "Audio/" in the built-in resources

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &SoundConfig::id},
                          engine::Field{"name", &SoundConfig::name},
                          engine::Field{"path", &SoundConfig::path}};
    }
};
