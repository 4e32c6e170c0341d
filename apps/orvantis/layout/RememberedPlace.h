#pragma once
// Where one of the host's own Qt windows was, kept from one run to the next (WindowPlacementStore,
// under the window's name): kept whenever the window is hidden or closed, and given back when it is
// opened again, if it still lies wholly on the screen's available part.

#include <QObject>
#include <string>

class QWidget;

class RememberedPlace : public QObject {
public:
    RememberedPlace(QWidget& window, std::string name);

    // Puts the window where it was; false (the window untouched) when no fitting place is stored.
    bool Restore();
    void Remember() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::string m_name;
};
