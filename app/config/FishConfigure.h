#pragma once
// A wooden-fish look: the sprites of the fish and of its outline in the "Fish" atlas.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class FishConfigure : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"fish", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key
    std::string name;            // shown name
    std::string icon;            // sprite of the fish in the "Fish" atlas
    std::string lineIcon;        // sprite of its outline in the "Fish" atlas

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &FishConfigure::id},
                          engine::Field{"name", &FishConfigure::name},
                          engine::Field{"icon", &FishConfigure::icon},
                          engine::Field{"lineIcon", &FishConfigure::lineIcon}};
    }
};
