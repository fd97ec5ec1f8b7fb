/*
 * Holds the part of the bus that needs no payload types: names are admitted, looked up and dropped
 * here, while the header's templates store and call the typed listeners.
 */
#include "app/core/MessageManager.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

bool MessageManager::IsExist(const std::string& messageName)
{
    return MessageDic().contains(messageName);
}

void MessageManager::ClearAllMessage()
{
    MessageDic().clear();
}

bool MessageManager::OnAddListener(const std::string& messageName, const std::type_info& callBackType)
{
    engine::StateResets::Add(&MessageDic(), [] { ClearAllMessage(); });
    const std::any& value = MessageDic()[messageName];
    // An entry without a value accepts any callback type, so a name is bound to one type only
    // while it has listeners.
    if (value.has_value() && value.type() != callBackType) {
        LogError("the messageName is exist", messageName);
        return false;
    }
    return true;
}

void MessageManager::OnRemoveCallBack(const std::string& callBakcName)
{
    auto entry = MessageDic().find(callBakcName);
    if (entry != MessageDic().end() && !entry->second.has_value())
        MessageDic().erase(entry);
}

void MessageManager::LogError(const char* text, const std::string& messageName)
{
    engine::Log::Error(std::string(text) + messageName);
}
