/*
 * Keeps a PlatformComboBox in step with the ComboBoxControl behind the window, which holds the
 * real items, selection, text and drop state. RefreshState goes through editability, rows, current
 * index, text and open list in that order, because an earlier step can overwrite what a later one
 * sets. Aspect 0 stands for a full refresh; the index and the text are set again for every aspect.
 */
#include "display/ComboBoxView.h"

#include "display/EditView.h"
#include "display/InputForwarder.h"
#include "display/PlatformColours.h"
#include "display/PlatformComboBox.h"
#include "platform/controls/ComboBoxControl.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

PlatformComboBox* MakeCombo(HWND window, QWidget* parent) {
    auto* combo = new PlatformComboBox(window, parent);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setInsertPolicy(QComboBox::NoInsert);
    new InputForwarder(window, *combo);
    return combo;
}

} // namespace

ComboBoxView::ComboBoxView(HWND window, QWidget* parent)
    : WindowView(window, MakeCombo(window, parent)) {}

PlatformComboBox* ComboBoxView::Combo() const {
    return static_cast<PlatformComboBox*>(Widget());
}

void ComboBoxView::RefreshText() {
    PlatformComboBox* combo = Combo();
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(Window());
    if (combo != nullptr && control != nullptr && combo->lineEdit() != nullptr)
        EditView::ShowBuffer(*combo->lineEdit(), control->Field());
}

void ComboBoxView::RefreshState(int aspect) {
    PlatformComboBox* combo = Combo();
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(Window());
    if (combo == nullptr || control == nullptr)
        return;
    // Turning editing on gives the combo a new line edit, so the passive setup has to be applied
    // here and not once in MakeCombo.
    if (combo->isEditable() != control->HasEditField()) {
        const QSignalBlocker blocker(combo);
        combo->setEditable(control->HasEditField());
        if (combo->lineEdit() != nullptr)
            EditView::MakePassive(*combo->lineEdit(), Window());
    }
    if (aspect == 0 || aspect == AspectCode(ControlAspect::Items))
        RefreshItems();
    {
        // Rebuilding the rows moves the current index, so it is set after them.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(control->CurrentSelection());
    }
    // Setting the index of an editable combo writes that row's text into the line edit; the
    // control's own text must therefore come afterwards.
    RefreshText();
    if (aspect == 0 || aspect == AspectCode(ControlAspect::DropDown))
        combo->ShowDropped(control->IsDropped() && combo->isVisible());
}

void ComboBoxView::RefreshItems() {
    PlatformComboBox* combo = Combo();
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(Window());
    const QSignalBlocker blocker(combo);
    combo->clear();
    const StringItemList& items = control->Items();
    for (int i = 0; i < items.Count(); ++i)
        combo->addItem(ToQString(items.At(i).text));
}
