/*
 * Shows a platform button as a Qt widget. The style picks the widget class once, at construction;
 * afterwards RefreshText and RefreshState copy the text and state from the platform's control to
 * the widget. The control remains the owner of the state, and an InputForwarder is attached to the
 * widget for its input.
 */
#include "display/ButtonView.h"

#include "display/DisplayListPainter.h"
#include "display/GroupBoxWidget.h"
#include "display/InputForwarder.h"
#include "display/PlatformColours.h"
#include "platform/controls/ButtonControl.h"
#include "platform/resources/WindowStyles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QWidget* MakeButton(DWORD type, QWidget* parent) {
    switch (type) {
    case BS_GROUPBOX:
        return new GroupBoxWidget(parent);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new QCheckBox(parent);
        // Only the three-state types may show the partial mark; a plain check box moves between
        // two states.
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(parent);
        // The platform keeps radio groups; Qt must not uncheck anything by itself.
        radio->setAutoExclusive(false);
        return radio;
    }
    // Types not listed above, the default push button among them, become push buttons.
    default: {
        auto* button = new QPushButton(parent);
        // Qt would otherwise let a push button in a dialog become the default by itself;
        // RefreshState sets the default from the control.
        button->setAutoDefault(false);
        return button;
    }
    }
}

QWidget* MakeWidget(HWND window, DWORD style, QWidget* parent) {
    QWidget* widget = MakeButton(style & BS_TYPEMASK, parent);
    widget->setFocusPolicy(Qt::StrongFocus);
    new InputForwarder(window, *widget);
    return widget;
}

Qt::CheckState CheckStateOf(UINT check) {
    if (check == BST_CHECKED)
        return Qt::Checked;
    return check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

ButtonView::ButtonView(HWND window, DWORD style, QWidget* parent)
    : WindowView(window, MakeWidget(window, style, parent)) {}

// Null for a group box, which is no QAbstractButton: RefreshText gives it a title instead, and
// RefreshState leaves it alone.
QAbstractButton* ButtonView::Button() const {
    return qobject_cast<QAbstractButton*>(Widget());
}

void ButtonView::RefreshText() {
    const QString text = ToQString(Text());
    if (auto* box = qobject_cast<QGroupBox*>(Widget()))
        box->setTitle(text);
    else if (QAbstractButton* button = Button())
        button->setText(text);
}

void ButtonView::RefreshState(int) {
    QAbstractButton* button = Button();
    const ButtonControl* control = ControlBehaviour<ButtonControl>(Window());
    if (button == nullptr || control == nullptr)
        return;
    // The setters below would emit toggled signals; blocking them keeps a change that came from
    // the control from looking like a new one.
    const QSignalBlocker blocker(button);
    // Check boxes are handled first because setChecked knows only on and off and would lose the
    // indeterminate state.
    if (auto* box = qobject_cast<QCheckBox*>(button))
        box->setCheckState(CheckStateOf(control->Check()));
    else if (control->IsCheckable())
        button->setChecked(control->Check() == BST_CHECKED);
    button->setDown(control->IsPushed());
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setDefault(control->IsDefault());
        if (control->Picture() != nullptr) {
            const QPixmap pixmap = QPixmap::fromImage(DisplayListPainter::ToImage(*control->Picture()));
            push->setIcon(QIcon(pixmap));
            // Qt scales an icon down to the button's icon size, so that size is set to the
            // picture's own.
            push->setIconSize(pixmap.size());
        }
    }
}
