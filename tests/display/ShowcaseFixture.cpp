#include "ShowcaseFixture.h"

#include "data/display_ids.h"

#include <QTest>
#include <QWindow>

namespace {

QWindow& TopLevelOf(const QWidget& widget) {
    return *widget.window()->windowHandle();
}

QPoint InTopLevel(const QWidget& widget, QPoint local) {
    return widget.mapTo(widget.window(), local);
}

} // namespace

ShowcaseFixture::ShowcaseFixture() {
    presentation = std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
    EXPECT_TRUE(dialog.Create(IDD_SHOWCASE));
    presentation->Synchronize();
}

ShowcaseFixture::~ShowcaseFixture() {
    if (dialog.GetSafeHwnd() != nullptr)
        dialog.DestroyWindow();
    presentation.reset();
}

void ShowcaseFixture::PressOn(QWidget& widget, QPoint local) {
    QTest::mousePress(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void ShowcaseFixture::MoveOn(QWidget& widget, QPoint local) {
    QTest::mouseMove(&TopLevelOf(widget), InTopLevel(widget, local));
}

void ShowcaseFixture::ReleaseOn(QWidget& widget, QPoint local) {
    QTest::mouseRelease(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void ShowcaseFixture::ClickOn(QWidget& widget, QPoint local) {
    PressOn(widget, local);
    ReleaseOn(widget, local);
}

void ShowcaseFixture::DoubleClickOn(QWidget& widget, QPoint local) {
    QTest::mouseDClick(&TopLevelOf(widget), Qt::LeftButton, {}, InTopLevel(widget, local));
}

void ShowcaseFixture::KeyOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&TopLevelOf(widget), key, modifiers);
}
