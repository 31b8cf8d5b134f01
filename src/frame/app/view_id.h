// The game's seven screens.
#pragma once

enum class ViewID { None, Battle, Logo, Title, Scenario, Map, MapMini, Shop };
