#pragma once
// A floating text: shown before "+1" on every tap, and its list label.
#include "app/config/BaseConfigure.h"
#include "app/config/ExcelInfo.h"
#include "app/config/PrimeKeyAttribute.h"

#include "engine/core/Fields.h"

#include <string>
#include <tuple>

class TextConfigure : public BaseConfigure {
public:
    static constexpr ExcelInfo excelInfo{"text", "Config.xlsx"};
    static constexpr PrimeKeyAttribute primeKey{"id"};

    int id = 0;                  // key
    std::string name;            // the text

    static constexpr auto Fields()
    {
        return std::tuple{engine::Field{"id", &TextConfigure::id},
                          engine::Field{"name", &TextConfigure::name}};
    }
};
