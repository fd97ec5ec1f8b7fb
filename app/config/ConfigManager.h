#pragma once
// Loads the configuration tables: for a record type it reads the type's table
// file "Configs/<Sheet>.bytes" from the installation data through the asset
// loader, decodes it (TableFile) and hands the decoded table to the callbacks
// registered for the type; a table already decoded is handed over at once.
//
// A table that cannot be had stays absent and its callbacks are not called: a
// failed download shows the loader's error text as a tip; an empty file logs
// "the file is null" and a malformed one logs why, naming the table. The other
// tables load regardless.
#include "app/config/BaseConfigure.h"
#include "app/config/ConfigTable.h"
#include "app/config/TableFile.h"
#include "app/config/TypeName.h"
#include "app/core/CallBack.h"
#include "app/core/Singleton.h"
#include "app/resources/ObjectType.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

class ConfigManager : public Singleton<ConfigManager>, public engine::Tracked {
    friend class Singleton<ConfigManager>;

public:
    // The tip of a table that cannot be read; the details go to the log.
    static constexpr const char* TableFailedTip = "数据加载失败，请重新打开应用";
    template <class T>
    using TableCallBack = std::function<void(const std::shared_ptr<const ConfigTable<T>>&)>;

    void Init() override { configDic.clear(); }
    void Dispose() override { configDic.clear(); }

    // Asks for table T; `callBack` receives the decoded table, at once when it
    // is already loaded, else from the frame loop once its file has arrived.
    template <class T>
    void RegisterConfigCallBack(TableCallBack<T> callBack)
    {
        if constexpr (!std::is_base_of_v<BaseConfigure, T>) {
            engine::Log::Error("the class is not base Configure" + TypeName<T>());
        } else {
            if (auto table = GetTable<T>()) {
                if (callBack)
                    callBack(table);
                return;
            }
            LoadFile<T>(std::move(callBack));
        }
    }

    // The decoded table of T, or nullptr while it is not loaded.
    template <class T>
    std::shared_ptr<const ConfigTable<T>> GetTable() const
    {
        auto found = configDic.find(std::type_index(typeid(T)));
        return found == configDic.end() ? nullptr : std::static_pointer_cast<const ConfigTable<T>>(found->second);
    }

    // "{installation data}/Configs/<sheet>.bytes"
    static std::string TableUrl(std::string_view excelName);

private:
    ConfigManager() = default;

    template <class T>
    void LoadFile(TableCallBack<T> callBack)
    {
        engine::Handle<ConfigManager> self(this);
        DownLoadBytes<T>(T::excelInfo.Sheet, CallBack([self, callBack] {
            ConfigManager* manager = self.Get();
            if (!manager)
                return;
            // Only a stored table goes out; an absent one was logged already.
            if (auto table = manager->GetTable<T>(); table && callBack)
                callBack(table);
        }));
    }

    template <class T>
    void DownLoadBytes(std::string_view excelName, const CallBack& callBack)
    {
        engine::Handle<ConfigManager> self(this);
        ObjectCallBack completion([self, callBack](const std::any& data) {
            ConfigManager* manager = self.Get();
            if (!manager)
                return;
            const BytesObject* bytes = std::any_cast<BytesObject>(&data);
            manager->SetConfigData<T>(bytes ? *bytes : nullptr);
            if (callBack)
                callBack();
        });
        Request(TableUrl(excelName), completion, StringCallBack(&ConfigManager::ShowTip));
    }

    template <class T>
    void SetConfigData(const BytesObject& arr)
    {
        if (!arr || arr->empty()) {
            engine::Log::Error("the file is null" + TypeName<T>());
            return;
        }
        std::string error;
        auto table = TableFile::Read<T>(*arr, error);
        if (!table) {
            engine::Log::Error("the config file is broken: Configs/" + std::string(T::excelInfo.Sheet) + ".bytes, " + error);
            return;
        }
        configDic[std::type_index(typeid(T))] = table;
    }

    static void Request(const std::string& url, const ObjectCallBack& completion, const StringCallBack& failure);
    static void ShowTip(const std::string& text);

    std::unordered_map<std::type_index, std::shared_ptr<const void>> configDic;
};
