// Base of the managers that exist at most once. A screen creates the ones it needs and destroys them when it is left.
#pragma once

#include <cassert>
#include <memory>

template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    // Replaces any existing instance.
    static T& Create() {
        Destroy();
        ms_pOwner = std::make_unique<T>();
        return Get();
    }
    static void Destroy() { ms_pOwner.reset(); }

    // For callers that may run on a screen without this manager.
    static T* Find() { return static_cast<T*>(ms_pSingleton); }
    static T& Get() {
        assert(ms_pSingleton);
        return *Find();
    }

protected:
    // Registering here lets a manager's constructor call code that looks the manager up.
    CSingleton() { ms_pSingleton = this; }
    ~CSingleton() { ms_pSingleton = nullptr; }

private:
    static inline CSingleton* ms_pSingleton = nullptr;
    static inline std::unique_ptr<T> ms_pOwner;
};
