/*
 * Asks the two panels that can lie over the pause menu.
 */
#include "battle/ui/panels/modal_panel.h"

#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pop_up.h"

bool IsModalPanelShown() {
    return CXRenderPopUp::Get().IsShown() || CXRenderOption::Get().IsShown();
}
