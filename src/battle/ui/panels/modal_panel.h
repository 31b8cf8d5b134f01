// What the message box, the pause menu and the options panel share: each keeps the screen's other input shut out for
// two frames after it closes, so that the touch that closed it reaches nothing beneath.
#pragma once

class ModalPanel {
public:
    // Open or still closing: the panel is drawn and the screen takes no other input.
    bool IsShown() const { return m_bEnable || m_iClose != 0; }

    bool m_bEnable = false;
    int m_iClose = 0;  // close-down counter: 1, 2, then 0

protected:
    void Close() {
        m_bEnable = false;
        m_iClose = 1;
    }
    void MoveClose() {
        if (m_iClose != 0 && ++m_iClose > 2) m_iClose = 0;
    }
};

// The message box or the options panel is open or closing.
bool IsModalPanelShown();
