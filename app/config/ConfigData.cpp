/*
 * Receives the configuration tables and answers lookups by id. Init registers one callback per
 * table with ConfigManager; each callback hands its table to Fill, which rebuilds that table's
 * dictionary and array, and the getters then search the dictionary through Lookup. Init must run
 * before lookups can find anything.
 */
#include "app/config/ConfigData.h"

#include "app/config/ConfigManager.h"
#include "app/data/UserDataManager.h"

#include "engine/core/Log.h"

namespace {

template <class T>
using Dictionary = std::unordered_map<int, std::shared_ptr<const T>>;

// The table's int-keyed rows into a new dictionary and array, in file order.
template <class T>
void Fill(const std::shared_ptr<const ConfigTable<T>>& table, std::unique_ptr<Dictionary<T>>& dic,
          std::vector<std::shared_ptr<const T>>& arr)
{
    // Both containers are built aside and moved in at the end, so the members keep their former
    // contents until the new ones are complete.
    auto filled = std::make_unique<Dictionary<T>>();
    std::vector<std::shared_ptr<const T>> records;
    records.reserve(table ? table->Count() : 0);
    // A null table counts as an empty one and still replaces the old rows. Rows whose key is not a
    // 32-bit integer are left out of both containers, so the dictionary and the array cover the
    // same rows.
    if (table)
        for (const auto& [key, record] : *table)
            if (const std::int32_t* id = std::get_if<std::int32_t>(&key)) {
                (*filled)[*id] = record;
                // The array shares the record with the dictionary; no row is copied.
                records.push_back(record);
            }
    // Replacing the containers releases their hold on the old records, so a raw pointer from an
    // earlier lookup may no longer be valid.
    dic = std::move(filled);
    arr = std::move(records);
}

// Returns a pointer the dictionary still owns. The table name serves only the log message.
template <class T>
const T* Lookup(const std::unique_ptr<Dictionary<T>>& dic, int id, const char* table)
{
    // The dictionary is null until the table's first callback; that case falls through to the same
    // log line and nullptr as an unknown id.
    if (dic)
        if (auto found = dic->find(id); found != dic->end())
            return found->second.get();
    engine::Log::Error(std::string("the id is not in the ") + table + " table " + std::to_string(id));
    return nullptr;
}

} // namespace

void ConfigData::Init()
{
    ConfigManager& manager = ConfigManager::Instance();
    engine::Handle<ConfigData> self(this);
    // Each callback reaches this object through a handle: a table that arrives
    // after the object is gone is dropped.
    auto bind = [self](auto method) {
        // The inner lambda is generic because each callback receives a different table type; the
        // member pointer passed to bind decides which handler gets it.
        return [self, method](const auto& dic) {
            if (ConfigData* data = self.Get())
                (data->*method)(dic);
        };
    };
    manager.RegisterConfigCallBack<FishConfigure>(bind(&ConfigData::OnHandleConfigCallBack));
    manager.RegisterConfigCallBack<SoundConfig>(bind(&ConfigData::OnHandleSoundCallBack));
    manager.RegisterConfigCallBack<PrayConfigure>(bind(&ConfigData::OnHandlePrayConfigCallBack));
    manager.RegisterConfigCallBack<TextConfigure>(bind(&ConfigData::OnHandleTextCallBack));
    manager.RegisterConfigCallBack<ConfucianConfig>(bind(&ConfigData::OnHandleConfucianCallBack));
    manager.RegisterConfigCallBack<SceneConfig>(bind(&ConfigData::OnHandleSceneCallBack));
}

void ConfigData::Dispose()
{
    if (fishDic)
        fishDic->clear();
}

void ConfigData::OnHandleConfigCallBack(const std::shared_ptr<const ConfigTable<FishConfigure>>& dic) { Fill(dic, fishDic, fishDataArr); }
void ConfigData::OnHandleSoundCallBack(const std::shared_ptr<const ConfigTable<SoundConfig>>& dic) { Fill(dic, soundDic, soundArr); }
void ConfigData::OnHandlePrayConfigCallBack(const std::shared_ptr<const ConfigTable<PrayConfigure>>& dic) { Fill(dic, prayDic, prayArr); }
void ConfigData::OnHandleTextCallBack(const std::shared_ptr<const ConfigTable<TextConfigure>>& dic) { Fill(dic, textDic, textArr); }
void ConfigData::OnHandleConfucianCallBack(const std::shared_ptr<const ConfigTable<ConfucianConfig>>& dic) { Fill(dic, confucianDic, confucianArr); }
void ConfigData::OnHandleSceneCallBack(const std::shared_ptr<const ConfigTable<SceneConfig>>& dic) { Fill(dic, sceneDic, sceneArr); }

const FishConfigure* ConfigData::GetFishConfigure(int id) const { return Lookup(fishDic, id, "fish"); }
const PrayConfigure* ConfigData::GetPrayConfigure(int id) const { return Lookup(prayDic, id, "pray"); }
const ConfucianConfig* ConfigData::GetConfucian(int id) const { return Lookup(confucianDic, id, "confucian"); }

std::string ConfigData::GetMusicPath() const
{
    // The chosen id is read on each call, so a changed choice takes effect the next time the path
    // is asked for.
    const SoundConfig* sound = Lookup(soundDic, UserDataManager::Instance().MusicId(), "sound");
    return sound ? sound->path : std::string();
}

std::string ConfigData::GetText(int id) const
{
    const TextConfigure* text = Lookup(textDic, id, "text");
    return text ? text->name : std::string();
}

bool ConfigData::IsInlocal(int id) const
{
    const ConfucianConfig* confucian = Lookup(confucianDic, id, "confucian");
    // An unknown id answers false, the same as a row whose local is not 1; only the logged error
    // separates them.
    return confucian && confucian->local == 1;
}

std::string ConfigData::GetScene(int id) const
{
    const SceneConfig* scene = Lookup(sceneDic, id, "scene");
    // The path is returned as a copy, so it stays usable after the table is replaced.
    return scene ? scene->path : std::string();
}
