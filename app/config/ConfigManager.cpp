/*
 * The record-type-independent end of table loading: it builds the file's URL, starts the download
 * and reports its failure, keeping the asset loader and tip headers out of the templates' header.
 */
#include "app/config/ConfigManager.h"

#include "app/core/AppConstant.h"
#include "app/core/TipNotice.h"
#include "app/resources/AssetBundleManager.h"

std::string ConfigManager::TableUrl(std::string_view excelName)
{
    // Sheet "fish" gives "Configs/fish.bytes" after the base; no separator is inserted, so the
    // base must end with one.
    return AppConstant::StreamingAsset() + "Configs/" + std::string(excelName) + ".bytes";
}

void ConfigManager::Request(const std::string& url, const ObjectCallBack& completion, const StringCallBack& failure)
{
    // The type must stay Bytes: the completion casts to BytesObject, and any other content is
    // logged as a null file.
    AssetBundleManager::Instance().DownLoadAsset(url, ObjectType::Bytes, completion, nullptr, failure);
}

void ConfigManager::ShowTip(const std::string& text)
{
    TipNotice::ShowFailure(TableFailedTip, "a table cannot be read: " + text);
}
