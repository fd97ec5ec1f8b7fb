#pragma once
// The process-wide bus of named messages. Listeners register a callback under a
// name; a broadcast of the name runs every listener of it at once, in the order
// they were added, with up to three payload values.
//
// The bus has its own callback family, MessageManager::CallBack<Args...>:
// CallBack<> carries no payload, CallBack<T>, CallBack<T, U> and
// CallBack<T, U, V> carry one to three. A name's listeners and its broadcasts
// must use exactly the same type arguments; the registry keeps each name's
// listeners as one combined value whose type is checked at every use.
//
//   MessageManager::AddListener("OnHandleTipMessage",
//       MessageManager::CallBack<std::string>(this, &TipPanel::OnHandleTipMessage));
//   MessageManager::BroadMessage<std::string>("OnHandleTipMessage", text);
//
// Broadcast type arguments are always written out, never deduced, so a literal
// cannot silently pick another type ("abc" is no std::string, 0.5 no float).
// Main thread only.
#include "app/core/CallBack.h"

#include <any>
#include <string>
#include <type_traits>
#include <unordered_map>

class MessageManager {
public:
    struct BusFamily;
    template <class... Args>
    using CallBack = MulticastCallBack<BusFamily, Args...>;

    // A bus callback from an object and a member function, its payload types
    // taken from the method's parameters with references and const dropped.
    template <class T, class C, class... Params>
    static CallBack<std::decay_t<Params>...> Bind(T* object, void (C::*method)(Params...))
    {
        return CallBack<std::decay_t<Params>...>(object, method);
    }
    template <class T, class C, class... Params>
    static CallBack<std::decay_t<Params>...> Bind(T* object, void (C::*method)(Params...) const)
    {
        return CallBack<std::decay_t<Params>...>(object, method);
    }

    template <class... Args>
    static void AddListener(const std::string& messageName, const CallBack<Args...>& callBack)
    {
        static_assert(sizeof...(Args) <= 3, "bus messages carry at most three values");
        if (!OnAddListener(messageName, typeid(CallBack<Args...>)))
            return;
        std::any& value = MessageDic()[messageName];
        if (callBack.Empty()) {
            OnRemoveCallBack(messageName);
            return;
        }
        if (auto* existing = std::any_cast<CallBack<Args...>>(&value))
            *existing += callBack;
        else
            value = callBack;
    }

    template <class... Args>
    static void RemoveListener(const std::string& messageName, const CallBack<Args...>& callBack)
    {
        static_assert(sizeof...(Args) <= 3, "bus messages carry at most three values");
        auto entry = MessageDic().find(messageName);
        if (entry == MessageDic().end()) {
            if constexpr (sizeof...(Args) <= 1)
                LogError("the message name is not exist", messageName);
            else if constexpr (sizeof...(Args) == 2)
                LogError("the message name is not exist ", messageName);
            return;
        }
        // A value of another type cannot hold this callback: nothing to remove.
        if (auto* existing = std::any_cast<CallBack<Args...>>(&entry->second)) {
            *existing -= callBack;
            if (existing->Empty())
                entry->second.reset();
        }
        OnRemoveCallBack(messageName);
    }

    static void BroadMessage(const std::string& messageName) { Broad<>(messageName); }
    template <class T>
    static void BroadMessage(const std::string& messageName, std::type_identity_t<T> t)
    {
        Broad<T>(messageName, t);
    }
    template <class T, class U>
    static void BroadMessage(const std::string& messageName, std::type_identity_t<T> t, std::type_identity_t<U> u)
    {
        Broad<T, U>(messageName, t, u);
    }
    template <class T, class U, class V>
    static void BroadMessage(const std::string& messageName, std::type_identity_t<T> t, std::type_identity_t<U> u,
                             std::type_identity_t<V> v)
    {
        Broad<T, U, V>(messageName, t, u, v);
    }

    static bool IsExist(const std::string& messageName);
    static void ClearAllMessage();

private:
    // Admission check of AddListener: creates an empty entry for a new name and
    // refuses a callback type other than that of the name's listeners.
    static bool OnAddListener(const std::string& messageName, const std::type_info& callBackType);
    // Deletes the entry once its last listener is gone.
    static void OnRemoveCallBack(const std::string& callBakcName);
    static void LogError(const char* text, const std::string& messageName);

    template <class... Args>
    static void Broad(const std::string& messageName, const Args&... args)
    {
        auto entry = MessageDic().find(messageName);
        if (entry == MessageDic().end()) {
            LogError("the message name is not exist", messageName);
            return;
        }
        const auto* value = std::any_cast<CallBack<Args...>>(&entry->second);
        if (!value || value->Empty()) {
            LogError("the call Back is null, the callBack type is not same", messageName);
            return;
        }
        // A copy, so listeners may add, remove or clear while they run.
        CallBack<Args...> listeners = *value;
        listeners(args...);
    }

    using Registry = std::unordered_map<std::string, std::any>;
    // Message name → all its listeners combined; an empty std::any is an entry
    // without listeners. Created on first use.
    static Registry& MessageDic()
    {
        static Registry messageDic;
        return messageDic;
    }
};
