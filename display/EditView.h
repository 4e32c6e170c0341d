#pragma once
// A one-line edit as a QLineEdit showing the platform edit's text, caret and selection, read-only
// state and alignment. Typing and clicks go to the platform edit, which changes its text and
// notifies its parent; the line edit only shows the result.

#include "display/WindowView.h"

#include <optional>

class EditBuffer;
class QLineEdit;

class EditView : public WindowView {
public:
    EditView(HWND window, QWidget* parent);

    void RefreshText() override;
    void RefreshState(int aspect) override;

    // Shows the buffer's text, caret and selection in `edit` without any signal.
    static void ShowBuffer(QLineEdit& edit, const EditBuffer& buffer);
    // A line edit that never edits itself: keys, clicks and drops go to `window` instead.
    static void MakePassive(QLineEdit& edit, HWND window);
    // The character a client point of the edit falls before, as the line edit lays out its text in
    // its own font: the point a person clicks is where the characters are drawn.
    static std::optional<int> CharacterAt(const QWidget* widget, CPoint client);

private:
    QLineEdit* Edit() const;
};
