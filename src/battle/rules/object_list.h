// The objects of one group, in the order they were made. The list owns them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CXModel;
class CXObj;

// Lists only grow during a frame, so the length taken here bounds a stable walk: whatever the loop's body creates is
// neither visited nor in the way.
template <class T>
class ObjectRange {
public:
    using Storage = std::vector<std::unique_ptr<CXObj>>;

    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Storage& objects, std::size_t index) : m_pObjects(&objects), m_iIndex(index) {}

        T* operator*() const { return static_cast<T*>((*m_pObjects)[m_iIndex].get()); }
        Iterator& operator++() {
            ++m_iIndex;
            return *this;
        }
        Iterator operator++(int) { return {*m_pObjects, m_iIndex++}; }
        bool operator==(const Iterator& other) const { return m_iIndex == other.m_iIndex; }

    private:
        const Storage* m_pObjects = nullptr;
        std::size_t m_iIndex = 0;
    };

    explicit ObjectRange(const Storage& objects) : m_pObjects(&objects), m_iLength(objects.size()) {}

    Iterator begin() const { return {*m_pObjects, 0}; }
    Iterator end() const { return {*m_pObjects, m_iLength}; }
    std::size_t size() const { return m_iLength; }
    bool empty() const { return m_iLength == 0; }
    T* operator[](std::size_t index) const { return *Iterator(*m_pObjects, index); }

private:
    const Storage* m_pObjects;
    std::size_t m_iLength;
};

class ObjectList {
public:
    ObjectList();
    ~ObjectList();

    // `for (CXObj* object : list)` walks up to the length the list has when the loop starts.
    auto begin() const { return As<CXObj>().begin(); }
    auto end() const { return As<CXObj>().end(); }
    std::size_t size() const { return m_vObjects.size(); }
    bool empty() const { return m_vObjects.empty(); }
    CXObj* operator[](std::size_t index) const { return m_vObjects[index].get(); }

    // The same walk, for a list known to hold only objects of one class.
    template <class T>
    ObjectRange<T> As() const {
        return ObjectRange<T>(m_vObjects);
    }

private:
    friend class CXObjManager;

    std::vector<std::unique_ptr<CXObj>> m_vObjects;
};
