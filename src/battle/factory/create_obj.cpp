/*
 * Turns a create ID into a battle object, or into the look of its kind. The first lookup folds the
 * five catalogue tables into one static array of row pointers; after that a lookup is a range
 * check and an array read. SetEx builds an object and stamps its ID on it, while Set and SetGroup
 * go on to pass it to the object manager. An ID without a row comes out as null or nullopt.
 */
#include "battle/factory/create_obj.h"

#include <array>
#include <variant>

#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/rules/object_manager.h"

namespace {

using Row =
    std::variant<const FighterKind*, const BuildingKind*, const SceneryKind*, const ShotKind*, const EffectKind*>;
using RowIndex = std::array<std::optional<Row>, c_iLastCreateID - c_iFirstCreateID + 1>;

RowIndex IndexRows() {
    RowIndex index;
    // The table arrives by value but the index keeps the addresses of its rows, so the catalogue
    // must hand out views of storage that outlives the index.
    const auto enter = [&index](auto table) {
        for (const auto& kind : table) index[kind.id - c_iFirstCreateID] = &kind;
    };
    enter(FighterKinds());
    enter(BuildingKinds());
    enter(SceneryKinds());
    enter(ShotKinds());
    enter(EffectKinds());
    return index;
}

std::optional<Row> FindRow(int createID) {
    static const RowIndex index = IndexRows();
    if (createID < c_iFirstCreateID || createID > c_iLastCreateID) return std::nullopt;
    return index[createID - c_iFirstCreateID];
}

}  // namespace

std::optional<KindLook> FindKindLook(int createID) {
    const auto row = FindRow(createID);
    if (!row) return std::nullopt;
    return std::visit([](const auto* kind) { return kind->Look(); }, *row);
}

void ApplyLook(CXObj& object, const KindLook& look) {
    object.m_iGroup = look.group;
    object.m_vScale = {look.scale.x, look.scale.y, look.scale.z};
    object.m_body = look.body;
    if (look.sprite) object.Create2D(*look.sprite);
    if (look.motion) object.SetMotion(*look.motion);
}

CXObj* CXCreateObj::Set(int createID) {
    return AddList(SetEx(createID));
}

CXObj* CXCreateObj::SetGroup(int createID, int group) {
    auto object = SetEx(createID);
    // The group has to change before AddList, because the manager lists the object by group.
    if (object) object->m_iGroup = group;
    return AddList(std::move(object));
}

std::unique_ptr<CXObj> CXCreateObj::SetEx(int createID) {
    const auto row = FindRow(createID);
    if (!row) return nullptr;
    auto object = std::visit([](const auto* kind) { return kind->Build(); }, *row);
    object->m_iCreateID = createID;
    return object;
}

CXObj* CXCreateObj::AddList(std::unique_ptr<CXObj> object) {
    return object ? CXObjManager::Get().Add(std::move(object)) : nullptr;
}
