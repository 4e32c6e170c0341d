#pragma once
// A group box drawn the classic way: an etched frame whose top line runs through the middle of
// the caption, so the controls of the box's first row sit clear of it. The interior is not filled:
// the box shows the dialog's own background.

#include <QGroupBox>

class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(QWidget* parent);

    // How far below the box's top edge its frame line runs.
    int FrameLineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFrame(QPainter& painter, int captionLeft, int captionRight) const;
};
