#pragma once
// A table backed by a CSV text resource (read with CsvDataTools), loaded on the
// first use of either operation and kept for the object's life. A table that
// read as empty is read again on the next use.
#include "app/config/CsvDataTools.h"
#include "app/config/OrderedDictionary.h"

#include <string>
#include <vector>

template <class T>
class CsvBaseMgr {
public:
    virtual ~CsvBaseMgr() = default;

    // The resource path of the table's text.
    virtual std::string filePath() const = 0;

    // Every record, in reading order.
    std::vector<T> GetData()
    {
        Load();
        std::vector<T> records;
        records.reserve(Datas.Count());
        for (const auto& [id, record] : Datas)
            records.push_back(record);
        return records;
    }

    // The record with that id, or nullptr.
    const T* GetSingleData(int _id)
    {
        Load();
        return Datas.Find(_id);
    }

private:
    void Load()
    {
        if (Datas.Empty())
            Datas = CsvDataTools::ReadCsvData<T>(filePath());
    }

    OrderedDictionary<int, T> Datas;
};
