#pragma once
// A QComboBox whose list opens and closes only when the platform's combo box says so. The list lies
// below the field, as the classic one does. A release on an item of the open list (after a click on
// it or a drag from the field) becomes the platform combo's choice of that item; a release anywhere
// else leaves the list open; a list Qt closes by itself (Escape, a click elsewhere) is a list the
// person dismissed.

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
    void PlaceListBelowField();
    // TRUE when the release is taken: the item under it is chosen, or the list stays open.
    bool ReleaseOnList(QObject* watched, const QMouseEvent& release);

    HWND m_window;
    // Kept from the start: while the combo box is being destroyed it can no longer be asked for it.
    QObject* m_listViewport;
    QObject* m_listFrame;
    bool m_following = false;
};
