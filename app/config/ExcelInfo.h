#pragma once
// Names the table of a record class: `Sheet` is the table's name and the base
// name of its file (Configs/<Sheet>.bytes); `WorkBook` names the source
// workbook and is not used at run time. A record carries it as
//   static constexpr ExcelInfo excelInfo{"fish", "Config.xlsx"};
#include <string_view>

struct ExcelInfo {
    std::string_view Sheet;
    std::string_view WorkBook;
};
