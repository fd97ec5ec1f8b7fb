#pragma once
// The app's callback types: multicast function objects with no result.
//
// A callback value holds an ordered list of targets. `a += b` appends b's
// targets, `a -= b` removes the last run of b's targets, calling it calls every
// target in order, and `Empty()` says whether any target is left. Values are
// immutable lists shared between copies, so copying is cheap and a call keeps
// working on the list it started with even when a target changes the callback
// it was called through.
//
// Removal needs identity, so every target remembers where it came from:
//   IntCallBack(&panel, &Panel::OnLoaded)  object + member function: equal to
//                                          any other value built from the same
//                                          object and method;
//   IntCallBack(&OnLoaded)                 plain function: equal per function;
//   IntCallBack([](int) {...})             lambda or other function object: a
//                                          fresh identity per construction, so
//                                          only that value (or a copy of it)
//                                          removes it.
// A target whose object is an engine::Tracked (a component, a scene object) is
// held weakly and skipped once the object is destroyed.
//
// The Family parameter keeps families apart that share a parameter list: the
// bus's own callbacks (MessageManager::CallBack) are distinct types from these.
#include "engine/core/Handle.h"

#include <any>
#include <array>
#include <cassert>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

template <class Family, class... Args>
class MulticastCallBack {
public:
    MulticastCallBack() = default;
    MulticastCallBack(std::nullptr_t) {}

    // Object + member function (const or not). The method may take its
    // parameters in any form the callback's arguments convert to.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    MulticastCallBack(T* object, Method method)
    {
        assert(object && "a callback target needs an object");
        Target target;
        target.identity = Identity::Of(object, method);
        if constexpr (std::is_base_of_v<engine::Tracked, std::remove_const_t<T>>) {
            engine::Handle<T> handle(object);
            target.invoke = [handle, method](const Args&... args) {
                if (T* alive = handle.Get())
                    std::invoke(method, alive, args...);
            };
        } else {
            target.invoke = [object, method](const Args&... args) { std::invoke(method, object, args...); };
        }
        targets = std::make_shared<const List>(List{std::move(target)});
    }

    // Plain function.
    template <class Function>
        requires std::is_function_v<Function>
    MulticastCallBack(Function* function)
    {
        assert(function && "a callback target needs a function");
        Target target;
        target.identity = Identity::Of(nullptr, function);
        target.invoke = [function](const Args&... args) { function(args...); };
        targets = std::make_shared<const List>(List{std::move(target)});
    }

    // Lambda or other function object: removable only through this value or a copy.
    template <class Functor>
        requires(!std::is_pointer_v<std::decay_t<Functor>>
                 && !std::is_same_v<std::decay_t<Functor>, MulticastCallBack>
                 && !std::is_same_v<std::decay_t<Functor>, std::nullptr_t>
                 && std::is_invocable_v<std::decay_t<Functor>&, const Args&...>)
    MulticastCallBack(Functor&& functor)
    {
        Target target;
        target.identity = Identity::Fresh();
        target.invoke = std::forward<Functor>(functor);
        targets = std::make_shared<const List>(List{std::move(target)});
    }

    // Calls every target in the order in which they were combined.
    void operator()(const Args&... args) const
    {
        if (!targets)
            return;
        std::shared_ptr<const List> running = targets;
        for (const Target& target : *running)
            target.invoke(args...);
    }

    bool Empty() const { return !targets || targets->empty(); }
    explicit operator bool() const { return !Empty(); }
    size_t Count() const { return targets ? targets->size() : 0; }

    MulticastCallBack& operator+=(const MulticastCallBack& other)
    {
        if (other.Empty())
            return *this;
        if (Empty()) {
            targets = other.targets;
            return *this;
        }
        List combined = *targets;
        combined.insert(combined.end(), other.targets->begin(), other.targets->end());
        targets = std::make_shared<const List>(std::move(combined));
        return *this;
    }

    // Removes the last occurrence of other's targets as one run; unchanged when
    // they are not there.
    MulticastCallBack& operator-=(const MulticastCallBack& other)
    {
        if (Empty() || other.Empty() || other.Count() > Count())
            return *this;
        const List& mine = *targets;
        const List& theirs = *other.targets;
        for (size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            bool same = true;
            for (size_t i = 0; i < theirs.size() && same; ++i)
                same = mine[start + i].identity == theirs[i].identity;
            if (!same)
                continue;
            List rest(mine.begin(), mine.begin() + start);
            rest.insert(rest.end(), mine.begin() + start + theirs.size(), mine.end());
            if (rest.empty())
                targets.reset();
            else
                targets = std::make_shared<const List>(std::move(rest));
            break;
        }
        return *this;
    }

    friend MulticastCallBack operator+(MulticastCallBack a, const MulticastCallBack& b) { return a += b; }
    friend MulticastCallBack operator-(MulticastCallBack a, const MulticastCallBack& b) { return a -= b; }

    // Same targets in the same order.
    friend bool operator==(const MulticastCallBack& a, const MulticastCallBack& b)
    {
        if (a.Count() != b.Count())
            return false;
        for (size_t i = 0; i < a.Count(); ++i)
            if (!((*a.targets)[i].identity == (*b.targets)[i].identity))
                return false;
        return true;
    }

private:
    struct Identity {
        const void* object = nullptr;
        std::type_index kind = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*) + sizeof(long long)> bits{};

        template <class Pointer>
        static Identity Of(const void* object, Pointer pointer)
        {
            static_assert(sizeof(Pointer) <= sizeof(bits), "pointer too large to identify");
            Identity identity;
            identity.object = object;
            identity.kind = typeid(Pointer);
            std::memcpy(identity.bits.data(), &pointer, sizeof(Pointer));
            return identity;
        }
        static Identity Fresh()
        {
            static long long nextToken = 0;
            long long token = ++nextToken;
            Identity identity;
            identity.kind = typeid(Identity);
            std::memcpy(identity.bits.data(), &token, sizeof(token));
            return identity;
        }
        bool operator==(const Identity& other) const
        {
            return object == other.object && kind == other.kind && bits == other.bits;
        }
    };
    struct Target {
        Identity identity;
        std::function<void(const Args&...)> invoke;
    };
    using List = std::vector<Target>;

    std::shared_ptr<const List> targets;
};

// Family of the app-wide callback types below.
struct AppCallBackFamily;

using CallBack = MulticastCallBack<AppCallBackFamily>;
using IntCallBack = MulticastCallBack<AppCallBackFamily, int>;
using FloatCallBack = MulticastCallBack<AppCallBackFamily, float>;
// The object is whatever the producer delivers (a byte buffer, a text, an
// audio clip); receivers std::any_cast it to what they expect.
using ObjectCallBack = MulticastCallBack<AppCallBackFamily, std::any>;
using StringCallBack = MulticastCallBack<AppCallBackFamily, std::string>;
using TwoIntCallBack = MulticastCallBack<AppCallBackFamily, int, int>;
