#pragma once
// Weak references to engine objects. Anything that may outlive what it points at
// (a tween, a timer, a download completion, a bus listener) holds a Handle, which
// reads as empty once the object is destroyed instead of dangling.
#include <memory>

namespace engine {

// Base of every object that can be referred to by a Handle. Copying gives the copy
// a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : life_(std::make_shared<char>(0)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    bool IsAlive() const { return life_ != nullptr; }

protected:
    // Ends the life: every Handle to this object reads as empty from now on.
    void EndLife() { life_.reset(); }

private:
    template <class T> friend class Handle;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object)
    {
        if (object && object->life_) {
            life_ = object->life_;
            object_ = object;
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : life_(other.life_), object_(other.object_) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U> friend class Handle;
    std::weak_ptr<char> life_;
    T* object_ = nullptr;
};

} // namespace engine
