// The gold packs. They are bought through the Java part; the direct store interface stays idle on this platform.
#pragma once

#include <array>
#include <string>

#include "frame/app/singleton.h"

inline constexpr std::array<int, 6> c_iGoldPackAmount = {9000, 30000, 70000, 150000, 500000, 1000000};

constexpr bool IsGoldPack(int pack) {
    return pack >= 0 && pack < std::ssize(c_iGoldPackAmount);
}

class CXPurchasesComplete {
public:
    // Credits the current slot and saves.
    static void Set(int pack);
};

enum class StoreResult { None, Done, Failed };

class CXGameStore {
public:
    void completeTransaction(const std::string& productId);
    void failedTransaction();

    bool m_bBusy = false;
    StoreResult m_eResult = StoreResult::None;

private:
    void OnCompleteInApps(int pack) { CXPurchasesComplete::Set(pack); }
};

class CXGameInApps : public CSingleton<CXGameInApps> {
public:
    void Initialize() { m_store = {}; }

    bool IsCanUse() const { return false; }
    void RequestProduct(int index);
    bool IsUsingStoreKit() const { return m_store.m_bBusy; }

    CXGameStore m_store;
    int m_iProduct = 0;
};
