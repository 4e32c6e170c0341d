#pragma once
// The showcase dialog shown through the presentation, and a person's mouse and keys on its widgets as
// the windowing system hands them over: to the top-level window under the pointer, so an open popup
// list takes them as it would from a real pointer.

#include "ShowcaseDialog.h"
#include "display/QtPresentation.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class ShowcaseFixture : public ::testing::Test {
protected:
    ShowcaseFixture();
    ~ShowcaseFixture() override;

    QWidget* WidgetOf(int id) const { return presentation->WidgetOf(dialog.Item(id)); }
    template <class T> T* WidgetAs(int id) const { return qobject_cast<T*>(WidgetOf(id)); }
    QColor PixelAt(QWidget& widget, QPoint point) const { return widget.grab().toImage().pixelColor(point); }
    bool IsChecked(int id) const { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }

    static void PressOn(QWidget& widget, QPoint local);
    static void MoveOn(QWidget& widget, QPoint local);
    static void ReleaseOn(QWidget& widget, QPoint local);
    static void ClickOn(QWidget& widget, QPoint local);
    static void DoubleClickOn(QWidget& widget, QPoint local);
    static void KeyOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    TestSession session;
    ShowcaseDialog dialog;
    std::unique_ptr<QtPresentation> presentation;
};
