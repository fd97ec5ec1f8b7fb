#pragma once
// The six configuration tables as the screens use them: per table an id-keyed
// dictionary and an array of the same records in file order. Init asks the
// configuration manager for all six (fish, sound, pray, text, confucian, scene,
// in that order); each table's callback replaces its dictionary and array at
// once. Until then a table is empty: arrays are empty, lookups answer nullptr
// or an empty text, and a lookup of an id that is not there logs it.
#include "app/config/ConfigTable.h"
#include "app/config/ConfucianConfig.h"
#include "app/config/FishConfigure.h"
#include "app/config/PrayConfigure.h"
#include "app/config/SceneConfig.h"
#include "app/config/SoundConfig.h"
#include "app/config/TextConfigure.h"
#include "app/core/Singleton.h"

#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ConfigData : public Singleton<ConfigData>, public engine::Tracked {
    friend class Singleton<ConfigData>;

public:
    template <class T>
    using Records = std::vector<std::shared_ptr<const T>>;

    void Init() override;
    // Clears the fish dictionary.
    void Dispose() override;

    const FishConfigure* GetFishConfigure(int id) const;
    // `path` of the knock sound the user chose (MusicId).
    std::string GetMusicPath() const;
    const PrayConfigure* GetPrayConfigure(int id) const;
    // `name` of the floating text.
    std::string GetText(int id) const;
    const ConfucianConfig* GetConfucian(int id) const;
    // Whether the scripture's recording ships in the installation data (`local` is 1).
    bool IsInlocal(int id) const;
    // `path` of the background scene.
    std::string GetScene(int id) const;

    const Records<FishConfigure>& FishDataArr() const { return fishDataArr; }
    const Records<SoundConfig>& SoundArr() const { return soundArr; }
    const Records<PrayConfigure>& PrayArr() const { return prayArr; }
    const Records<TextConfigure>& TextArr() const { return textArr; }
    const Records<ConfucianConfig>& ConfucianArr() const { return confucianArr; }
    const Records<SceneConfig>& SceneArr() const { return sceneArr; }

private:
    ConfigData() = default;

    void OnHandleConfigCallBack(const std::shared_ptr<const ConfigTable<FishConfigure>>& dic);
    void OnHandleSoundCallBack(const std::shared_ptr<const ConfigTable<SoundConfig>>& dic);
    void OnHandlePrayConfigCallBack(const std::shared_ptr<const ConfigTable<PrayConfigure>>& dic);
    void OnHandleTextCallBack(const std::shared_ptr<const ConfigTable<TextConfigure>>& dic);
    void OnHandleConfucianCallBack(const std::shared_ptr<const ConfigTable<ConfucianConfig>>& dic);
    void OnHandleSceneCallBack(const std::shared_ptr<const ConfigTable<SceneConfig>>& dic);

    template <class T>
    using Dictionary = std::unordered_map<int, std::shared_ptr<const T>>;

    std::unique_ptr<Dictionary<FishConfigure>> fishDic;
    std::unique_ptr<Dictionary<SoundConfig>> soundDic;
    std::unique_ptr<Dictionary<PrayConfigure>> prayDic;
    std::unique_ptr<Dictionary<TextConfigure>> textDic;
    std::unique_ptr<Dictionary<ConfucianConfig>> confucianDic;
    std::unique_ptr<Dictionary<SceneConfig>> sceneDic;
    Records<FishConfigure> fishDataArr;
    Records<SoundConfig> soundArr;
    Records<PrayConfigure> prayArr;
    Records<TextConfigure> textArr;
    Records<ConfucianConfig> confucianArr;
    Records<SceneConfig> sceneArr;
};
