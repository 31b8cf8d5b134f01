// Owns every object on the battlefield, in one list for each group. It updates and draws them once a frame and deletes
// the destroyed ones only after the frame has been drawn.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/rules/object_list.h"
#include "frame/app/singleton.h"

class CXObjManager : public CSingleton<CXObjManager> {
public:
    static constexpr int c_iListCount = 10;

    ~CXObjManager();

    // Stable walks: `for (CXModel* model : CXObjManager::Models(group))`. Only the two sides' lists hold models.
    static ObjectRange<CXObj> Objects(int group) { return Get().m_listObj[group].As<CXObj>(); }
    static ObjectRange<CXModel> Models(int group) { return Get().m_listObj[group].As<CXModel>(); }

    // Appends a new object to the list of its group. An object of no known group is dropped, and the answer is null.
    CXObj* Add(std::unique_ptr<CXObj> object);

    void OnTransform();
    void OnRendering();
    bool IsClipping(const CXObj* object, float margin) const;

    // The deferred delete: ask during the frame, and the object goes when the frame has been drawn.
    void OBM_SendDelObjMsg(CXObj* object);
    void OBM_MessageProc();
    void Release();

    std::array<ObjectList, c_iListCount> m_listObj;  // The object lists, by group.

private:
    void UpdateList(int group);
    bool IsSorted(int group, const CXObj* object) const;
    void DrawUnclipped(int group, float margin) const;
    void DrawOverlays() const;

    std::vector<CXObj*> m_vDeleteQueue;
};
