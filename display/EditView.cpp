#include "display/EditView.h"

#include "display/InputForwarder.h"
#include "display/PlatformColours.h"
#include "platform/controls/EditControl.h"
#include "platform/resources/WindowStyles.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

QLineEdit* MakeEdit(HWND window, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    EditView::MakePassive(*edit, window);
    return edit;
}

Qt::Alignment EditAlignmentOf(DWORD style) {
    if ((style & ES_CENTER) != 0)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if ((style & ES_RIGHT) != 0)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

EditView::EditView(HWND window, QWidget* parent)
    : WindowView(window, MakeEdit(window, parent)) {}

void EditView::MakePassive(QLineEdit& edit, HWND window) {
    edit.setContextMenuPolicy(Qt::NoContextMenu);
    edit.setAcceptDrops(false);
    edit.setDragEnabled(false);
    edit.setFocusPolicy(Qt::StrongFocus);
    new InputForwarder(window, edit, InputForwarder::All);
}

void EditView::ShowBuffer(QLineEdit& edit, const EditBuffer& buffer) {
    const QSignalBlocker blocker(&edit);
    const QString text = ToQString(buffer.Text());
    // setText drops the selection and moves the caret to the end, so it runs only for a changed
    // text, and the caret or selection is set after it.
    if (edit.text() != text)
        edit.setText(text);
    const int start = buffer.SelectionStart();
    const int end = buffer.SelectionEnd();
    // Equal ends mean a bare caret. A start of 2 and an end of 5 select three characters.
    if (start == end)
        edit.setCursorPosition(start);
    else
        edit.setSelection(start, end - start);
}

std::optional<int> EditView::CharacterAt(const QWidget* widget, CPoint client) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (edit == nullptr)
        return std::nullopt;
    // Client points are the widget's own: platform windows have no frame of their own.
    return const_cast<QLineEdit*>(edit)->cursorPositionAt(QPoint(client.x, client.y));
}

QLineEdit* EditView::Edit() const {
    return static_cast<QLineEdit*>(Widget());
}

void EditView::RefreshText() {
    if (const EditControl* control = ControlBehaviour<EditControl>(Window()); control && Edit())
        ShowBuffer(*Edit(), control->Buffer());
}

// The aspect is ignored: every setting is read again from the control and the window style.
void EditView::RefreshState(int) {
    QLineEdit* edit = Edit();
    const EditControl* control = ControlBehaviour<EditControl>(Window());
    if (edit == nullptr || control == nullptr)
        return;
    const DWORD style = Style();
    edit->setReadOnly(control->IsReadOnly());
    edit->setAlignment(EditAlignmentOf(style));
    edit->setEchoMode((style & ES_PASSWORD) != 0 ? QLineEdit::Password : QLineEdit::Normal);
    edit->setFrame((style & WS_BORDER) != 0);
    ShowBuffer(*edit, control->Buffer());
}
