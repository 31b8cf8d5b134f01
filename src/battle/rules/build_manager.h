// The economy of both sides: food grows with time and pays for production, supply limits the living units.
#pragma once

#include <array>

#include "frame/app/singleton.h"

class CXEquipIcon;
class CXObj;

enum class Resource { Food, Supply };
// Paying food subtracts and a refund adds; a finished unit adds one to the supply used.
enum class BuildOp { Add = 1, Subtract = -1 };

struct FoodAccount {
    int current = 0;
    int maximum = 0;
    int period = 0;  // Frames for each point of food.
};

struct SupplyAccount {
    int used = 0;
    int cap = 0;
    int level = 0;
    int depots = 0;
};

class CXBuildManagerinGame : public CSingleton<CXBuildManagerinGame> {
public:
    CXBuildManagerinGame();

    void OnTranslate();
    void OnRender2D();

    // Whether the icon's side can afford it. The player is told why not.
    bool IsEnableCreateEquipList(const CXEquipIcon* icon, Resource which) const;
    void SetBuildParameter(BuildOp op, Resource which, const CXEquipIcon* icon);

    // A supply depot's crate, and the food that a killed enemy gives.
    void AddFood(const CXObj* depot, int amount);
    void AddFoodUnit(const CXObj* dead, int amount);

    // A depot of the group's side was finished, or destroyed.
    void AddSupplyBuilding(int group);
    void SubSupplyBuilding(int group);
    void SubSupplyAfterDestroy(int createID);

    // Bring the food maximum and period, and the supply cap and the supply used, up to date.
    void GetFoodIncrease();
    void GetSupplyIncrease();

    static int GetSideGroupFromGroup(int group);
    static int GetSideGroupFromID(int createID);

    // By side: 0 the player, 1 the enemy.
    std::array<FoodAccount, 2> m_food;
    std::array<SupplyAccount, 2> m_supply;

private:
    void MoveFoodIncrease();
    void GainFood(int side, int amount);

    int m_iFrame = 0;
};
