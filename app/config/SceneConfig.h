#pragma once
// A background scene: its list label and the background picture.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class SceneConfig : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"scene", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key
    std::string name;            // list label
    std::string path;            // background resource path

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &SceneConfig::id},
                          engine::Field{"name", &SceneConfig::name},
                          engine::Field{"path", &SceneConfig::path}};
    }
};
