#pragma once
// A QComboBox whose list opens and closes only when the platform's combo box says so. A click on
// an item of the open list becomes the platform combo's choice of that item; a list Qt closes by
// itself (Escape, a click elsewhere) is a list the person dismissed.

#include "platform/base/Types.h"

#include <QComboBox>

class PlatformComboBox : public QComboBox {
public:
    PlatformComboBox(HWND window, QWidget* parent);

    // Opens or closes the list as the platform has it.
    void ShowDropped(bool dropped);

    void showPopup() override;
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPlatformDropped() const;

    HWND m_window;
    // Kept from the start: while the combo box is being destroyed it can no longer be asked for it.
    QObject* m_listViewport;
    bool m_following = false;
};
