#pragma once
// A scripture: its list label and title, its text and recording, and where the recording is.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class ConfucianConfig : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"confucian", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key, also the recording's number
    std::string name;            // list label and title
    std::string path;            // text file stem under "Book/"
    int local = 0;               // 1: the recording ships in the installation data

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &ConfucianConfig::id},
                          engine::Field{"name", &ConfucianConfig::name},
                          engine::Field{"path", &ConfucianConfig::path},
                          engine::Field{"local", &ConfucianConfig::local}};
    }
};
