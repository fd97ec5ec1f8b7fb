#pragma once
// A prayer object of the prayer screen.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class PrayConfigure : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"pray", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key
    std::string name;            // shown name
    std::string prayIcon;        // picture under "Pray/"
    std::string titleIcon;       // title picture under "Pray/"
    int costValue = 0;           // merit per offering

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &PrayConfigure::id},
                          engine::Field{"name", &PrayConfigure::name},
                          engine::Field{"prayIcon", &PrayConfigure::prayIcon},
                          engine::Field{"titleIcon", &PrayConfigure::titleIcon},
                          engine::Field{"costValue", &PrayConfigure::costValue}};
    }
};
