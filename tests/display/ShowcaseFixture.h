/*
 * Gives display tests a live dialog and finds, by control id, the widget the presentation made for
 * a control, so that a test can act on the widget and check the dialog.
 */
#pragma once
// The showcase dialog shown through the presentation, and a person's mouse and keys on its widgets.

#include "QtPersonInput.h"
#include "ShowcaseDialog.h"
#include "display/QtPresentation.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class ShowcaseFixture : public ::testing::Test, protected QtPersonInput {
protected:
    ShowcaseFixture();
    ~ShowcaseFixture() override;

    QWidget* WidgetOf(int id) const { return presentation->WidgetOf(dialog.Item(id)); }
    template <class T> T* WidgetAs(int id) const { return qobject_cast<T*>(WidgetOf(id)); }
    QColor PixelAt(QWidget& widget, QPoint point) const { return widget.grab().toImage().pixelColor(point); }
    bool IsChecked(int id) const { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }

    // Declared before the dialog and the presentation, so it is built first and destroyed last.
    TestSession session;
    ShowcaseDialog dialog;
    std::unique_ptr<QtPresentation> presentation;
};
