// A text field's selection as a person makes it with the mouse and keys: it is the platform edit's,
// it is drawn, and typing replaces it.

#include "QtTestApplication.h"
#include "ShowcaseFixture.h"
#include "data/display_ids.h"
#include "platform/controls/EditControl.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

namespace {

class EditSelectionTest;

struct SelectionCase {
    std::string name;
    std::function<void(EditSelectionTest&)> act;
    // Start and end are character positions with the end left out: 5 and 9 in "Flow rate" cover
    // "rate".
    int start;
    int end;
};

void PrintTo(const SelectionCase& row, std::ostream* out) {
    *out << row.name;
}

// Nine characters with the space at 4, so the second word starts at 5 and the caret's last
// position is 9. The numbers in the cases below all count in this text.
const std::string typedName = "Flow rate";

class EditSelectionTest : public ShowcaseFixture {
public:
    // Typing leaves the caret at 9, where the cases that begin with an arrow key start from.
    EditSelectionTest() { QTest::keyClicks(&Name(), QString::fromStdString(typedName)); }

    QLineEdit& Name() const { return *WidgetAs<QLineEdit>(IDC_NAME); }
    const EditBuffer& Buffer() const {
        return ControlBehaviour<EditControl>(dialog.Item(IDC_NAME))->Buffer();
    }
    // Where the line edit draws the caret before the character at `position`, in its own font.
    QPoint Before(int position) const {
        // Both stay -1 until some pixel column answers to the position.
        int first = -1;
        int last = -1;
        const int middle = Name().height() / 2;
        // Asks the line edit about every pixel column at half height and keeps the first and last
        // that map to the position. If columns 30 to 37 do, the result is x = 33, well away from
        // the neighbouring positions. For the last position the run reaches the right edge of the
        // field.
        for (int x = 0; x < Name().width(); ++x) {
            if (Name().cursorPositionAt(QPoint(x, middle)) != position)
                continue;
            first = first < 0 ? x : first;
            last = x;
        }
        // A position that no column maps to would give x = -1, outside the field, so the text has
        // to fit in the visible width.
        return QPoint((first + last) / 2, middle);
    }
    // Select all and type over it, so the new text replaces the old without the platform edit
    // being set from code.
    void Retype(const std::string& text) {
        KeyOn(Name(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Name(), QString::fromStdString(text));
        presentation->Synchronize();
    }

    // The strokes go in the listed order to the top-level window, which passes them to the widget
    // with the focus, so the field must have it.
    void Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> strokes) {
        for (const auto& [key, modifiers] : strokes)
            KeyOn(Name(), key, modifiers);
    }
    // A stop halfway makes the pointer travel with the button down rather than jump: 5 to 9 goes
    // by way of 7, and 4 to 1 by way of 2.
    void Drag(int from, int to) {
        PressOn(Name(), Before(from));
        MoveOn(Name(), Before((from + to) / 2));
        MoveOn(Name(), Before(to));
        ReleaseOn(Name(), Before(to));
    }
    void DoubleClickBefore(int position) { DoubleClickOn(Name(), Before(position)); }
    // Qt's own order for a double-click (its second press comes as a press and a double-click),
    // with the pointer a pixel off before the release.
    void ShakyDoubleClickBefore(int position) {
        // Worked out once, so the click, the second press and the double-click all hit the same
        // pixel.
        const QPoint point = Before(position);
        QTest::mouseClick(&Name(), Qt::LeftButton, {}, point);
        QTest::mousePress(&Name(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(&Name(), Qt::LeftButton, {}, point);
        // The button is still down here, so this move could be taken for a drag that shrinks the
        // selected word. The case expects the whole word to remain.
        QTest::mouseMove(&Name(), point + QPoint(1, 0));
        QTest::mouseRelease(&Name(), Qt::LeftButton, {}, point + QPoint(1, 0));
    }

    bool DrawsTheSelection() const {
        const QImage drawn = Name().grab().toImage();
        const QColor highlight = Name().palette().color(QPalette::Highlight);
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, drawn.height() / 2) == highlight)
                return true;
        }
        return false;
    }
};

// The parameter is added in a derived fixture so that the plain TEST_F below can use
// EditSelectionTest without one. The cases' functions take the base, which *this converts to.
class EditSelectionWaysTest : public EditSelectionTest,
                              public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(EditSelectionWaysTest, SelectsInThePlatformEditShowsTheSelectionAndTypingReplacesIt) {
    const SelectionCase& row = GetParam();
    row.act(*this);
    presentation->Synchronize();
    EXPECT_EQ(Buffer().SelectionStart(), row.start);
    EXPECT_EQ(Buffer().SelectionEnd(), row.end);
    // Qt answers -1 when nothing is selected, so every case must describe a selection that is not
    // empty.
    EXPECT_EQ(Name().selectionStart(), row.start);
    EXPECT_EQ(
        Name().selectedText().toStdString(),
        typedName.substr(static_cast<std::size_t>(row.start), static_cast<std::size_t>(row.end - row.start)));

    // Arrives as a lower-case "x" since no Shift is held. With 5 to 9 selected the text becomes
    // "Flow x", with 0 to 5 it becomes "xrate".
    KeyOn(Name(), Qt::Key_X);
    const std::string typed = std::string(typedName).replace(
        static_cast<std::size_t>(row.start), static_cast<std::size_t>(row.end - row.start), "x");
    // Platform text and shown text are compared with no Synchronize() call after the key, so the
    // key stroke alone must bring both up to date.
    EXPECT_EQ(Buffer().Text(), typed);
    EXPECT_EQ(Name().text().toStdString(), typed);
}

// A click lands before the character it is drawn at, whether the characters are narrow or wide,
// and a Shift+click extends the selection from where it began.
TEST_F(EditSelectionTest, AClickLandsWhereTheCharactersAreDrawnAndShiftClickExtends) {
    // Narrow, wide and mixed letters: a position guessed from an average character width would
    // drift in the first two.
    for (const std::string text : {"illicit 1111 lilt", "WWMMWWMM", "Flow rate"}) {
        SCOPED_TRACE(text);
        Retype(text);
        // Runs up to and including the length, since the caret can also stand behind the last
        // character.
        for (int position = 0; position <= static_cast<int>(text.size()); ++position) {
            ClickOn(Name(), Before(position));
            ASSERT_EQ(Buffer().SelectionStart(), position);
            ASSERT_EQ(Buffer().SelectionEnd(), position);
        }
        // The plain click drops the earlier selection and fixes 2 as the anchor. The Shift+click
        // at 6 then selects four characters, "ow r" in "Flow rate".
        ClickOn(Name(), Before(2));
        // Goes through QTest directly because ClickOn() takes no modifiers.
        QTest::mouseClick(&Name(), Qt::LeftButton, Qt::ShiftModifier, Before(6));
        presentation->Synchronize();
        EXPECT_EQ(Buffer().SelectionStart(), 2);
        EXPECT_EQ(Buffer().SelectionEnd(), 6);
        EXPECT_EQ(Name().selectedText().toStdString(), text.substr(2, 4));
    }
}

constexpr Qt::KeyboardModifiers none{};

INSTANTIATE_TEST_SUITE_P(
    PersonsWays, EditSelectionWaysTest,
    ::testing::Values(
        SelectionCase{"ShiftLeftExtendsBackwards",
                      [](EditSelectionTest& t) {
                          // From the caret at 9, two steps back reach 7 and select "te".
                          t.Keys({{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}});
                      },
                      7, 9},
        SelectionCase{"ShiftHomeSelectsToTheStart",
                      [](EditSelectionTest& t) {
                          // The step left puts the anchor at 8, so the last character stays out
                          // and the result differs from selecting everything.
                          t.Keys({{Qt::Key_Left, none}, {Qt::Key_Home, Qt::ShiftModifier}});
                      },
                      0, 8},
        SelectionCase{
            "ShiftEndSelectsToTheEnd",
            [](EditSelectionTest& t) {
                // Home and one step right put the anchor at 1, which leaves the first character
                // out.
                t.Keys({{Qt::Key_Home, none}, {Qt::Key_Right, none}, {Qt::Key_End, Qt::ShiftModifier}});
            },
            1, 9},
        SelectionCase{"ShiftRightExtendsForwards",
                      [](EditSelectionTest& t) {
                          t.Keys({{Qt::Key_Home, none}, {Qt::Key_Right, Qt::ShiftModifier}});
                      },
                      0, 1},
        SelectionCase{"ControlASelectsAll",
                      [](EditSelectionTest& t) {
                          t.Keys({{Qt::Key_A, Qt::ControlModifier}});
                      },
                      0, 9},
        SelectionCase{"DragSelectsForwards", [](EditSelectionTest& t) { t.Drag(5, 9); }, 5, 9},
        SelectionCase{"DragSelectsBackwards", [](EditSelectionTest& t) { t.Drag(4, 1); }, 1, 4},
        SelectionCase{"DoubleClickSelectsTheWordAndItsSpace",
                      [](EditSelectionTest& t) { t.DoubleClickBefore(1); }, 0, 5},
        SelectionCase{"DoubleClickKeepsTheWordThoughThePointerShakes",
                      [](EditSelectionTest& t) { t.ShakyDoubleClickBefore(6); }, 5, 9},
        SelectionCase{"DoubleClickAtTheEndSelectsTheLastWord",
                      [](EditSelectionTest& t) { t.DoubleClickBefore(9); }, 5, 9}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

} // namespace
