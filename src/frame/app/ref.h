// A reference that does not own its object and reads as null once the object is gone.
#pragma once

#include <cstddef>

class RefLink;

// Base of everything that a Ref may point at. The references to one object form a list through themselves, so taking
// one allocates nothing and reading one is a plain pointer load.
class Referable {
public:
    Referable() = default;
    // A copy is another object: the references stay with the first.
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }

protected:
    ~Referable();

private:
    friend class RefLink;
    RefLink* m_pFirstRef = nullptr;
};

class RefLink {
protected:
    RefLink() = default;
    RefLink(const RefLink& other) { PointAt(other.m_pTarget); }
    RefLink& operator=(const RefLink& other) {
        PointAt(other.m_pTarget);
        return *this;
    }
    ~RefLink() { PointAt(nullptr); }

    void PointAt(Referable* target);

    Referable* m_pTarget = nullptr;

private:
    friend class Referable;
    RefLink* m_pPrevious = nullptr;
    RefLink* m_pNext = nullptr;
};

template <class T>
class Ref : private RefLink {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { *this = object; }

    Ref& operator=(T* object) {
        PointAt(object);
        m_bWasSet = object != nullptr;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        PointAt(nullptr);
        m_bWasSet = false;
        return *this;
    }

    T* Get() const { return static_cast<T*>(m_pTarget); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    // Tells an object that has been deleted from one that was never given.
    bool IsGone() const { return m_bWasSet && !m_pTarget; }

private:
    bool m_bWasSet = false;
};
