// The game's seven screens.
#pragma once

enum class ViewID { None, Battle, Logo, Title, Scenario, Map, MapMini, Shop };

class CSRenderUIMapFrame {
public:
    static inline ViewID m_iViewOld = ViewID::None;  // The screen before the last change.
};
