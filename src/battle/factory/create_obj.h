// The one place where battle objects come into being. The maker places what it gets, and gives a combatant its
// statistics with CXBalanceData::SetData.
#pragma once

#include <cassert>
#include <memory>

class CXObj;

class CXCreateObj {
public:
    CXCreateObj() = delete;

    // The new object, at the end of its group's list; null for a create ID that builds nothing.
    static CXObj* Set(int createID);
    // The same, into another group than the catalogue's.
    static CXObj* SetGroup(int createID, int group);

    // For makers that know the class of the kind they ask for.
    template <class T>
    static T* Set(int createID) {
        return As<T>(Set(createID));
    }
    template <class T>
    static T* SetGroup(int createID, int group) {
        return As<T>(SetGroup(createID, group));
    }

    // Builds an object without putting it on the field.
    static std::unique_ptr<CXObj> SetEx(int createID);

private:
    static CXObj* AddList(std::unique_ptr<CXObj> object);

    template <class T>
    static T* As(CXObj* object) {
        assert(!object || dynamic_cast<T*>(object));
        return static_cast<T*>(object);
    }
};
