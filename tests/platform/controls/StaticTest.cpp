/*
 * Paints CStatic controls and checks the items they leave in their display lists, so colours, text
 * formats, pictures and edges are compared as values and not as pixels. Painting waits for the
 * message queue, so a test dispatches pending messages, through Paint or directly, before it reads
 * a list. The host parent answers colour requests and records clicks and state changes.
 * ColouredLabel shows the other route, where the control answers the colour request itself.
 */
#include "ControlTest.h"
#include "platform/controls/CBitmap.h"
#include "platform/controls/CStatic.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/SystemColours.h"
#include "platform/testing/TestSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A label that chooses its own colours when its parent asks (reflection).
class ColouredLabel : public CStatic {
public:
    // Names the CStatic table as its base, so messages without an entry here are looked up there.
    // The table is built on first use and shared by all labels.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CStatic::GetThisMessageMap(),
                                        {
                                            OnCtlColorReflect(&ColouredLabel::CtlColor),
                                        }};
        return table;
    }
    // The override makes the lookup start at this class's table; without it CtlColor would not be
    // found.
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // A member because CtlColor gives out its handle, which is used for filling after the handler
    // has returned.
    CBrush background{RGB(255, 255, 255)};

private:
    // The returned brush fills the area and the device context colours serve the text. The text
    // background equals the brush colour, so no differing patch shows behind the letters.
    HBRUSH CtlColor(CDC* dc, UINT) {
        dc->SetTextColor(RGB(200, 0, 0));
        dc->SetBkColor(RGB(255, 255, 255));
        return background;
    }
};

class StaticTest : public ControlTest {
protected:
    void Paint(CWnd& window) {
        // Invalidate just marks the window as needing paint; the painting happens while the
        // pending messages are dispatched.
        window.Invalidate();
        session.DispatchPending();
    }
};

TEST_F(StaticTest, PaintsItsTextInTheColoursItsParentAnswers) {
    CStatic label;
    ASSERT_TRUE(label.Create("Time (mins) :", kChild | SS_LEFT, CRect(10, 10, 110, 26), &host));
    Paint(label);

    const DisplayItem* text = label.GetDisplayList().FindText("Time (mins) :");
    ASSERT_NE(text, nullptr);
    // The test sets no colours of its own, so the parent's default answer shows: window text on
    // the button face.
    EXPECT_EQ(text->textColour, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(text->bkColour, GetSysColor(COLOR_BTNFACE));
    const auto fills = label.GetDisplayList().OfKind(DisplayItemKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills.front()->colour, GetSysColor(COLOR_BTNFACE));
}

TEST_F(StaticTest, ASubclassAnswersTheColourRequestOfItsParent) {
    CStatic plain;
    // This creates the real window; label then finds it by its id, 3102, and takes over its
    // messages.
    ASSERT_TRUE(plain.Create("Flow (ul/min)", kChild | SS_LEFT, CRect(10, 10, 110, 26), &host, 3102));
    ColouredLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(3102, &host));
    Paint(label);

    const DisplayItem* text = label.GetDisplayList().FindText("Flow (ul/min)");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, RGB(200, 0, 0));
    EXPECT_EQ(text->bkColour, RGB(255, 255, 255));
    const auto fills = label.GetDisplayList().OfKind(DisplayItemKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills.front()->colour, RGB(255, 255, 255));
    // label lets go of the window before either object is destroyed, since plain created it and is
    // destroyed after label.
    label.UnsubclassWindow();
}

// Pairs the style added to kChild with the exact text format that painting must produce.
struct AlignmentCase {
    DWORD style;
    UINT format;
};

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second Test base.
class StaticAlignmentTest : public StaticTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(StaticAlignmentTest, TextIsLaidOutByItsStyle) {
    CStatic label;
    ASSERT_TRUE(label.Create("Gradient Table", kChild | GetParam().style, CRect(0, 0, 120, 16), &host));
    Paint(label);

    const DisplayItem* text = label.GetDisplayList().FindText("Gradient Table");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->format, GetParam().format);
}

// Plain left, centre and right wrap their words. SS_LEFTNOWORDWRAP and SS_CENTERIMAGE switch to a
// single line, which DT_VCENTER needs to have an effect, and SS_NOPREFIX keeps ampersands as
// ordinary characters.
INSTANTIATE_TEST_SUITE_P(Styles, StaticAlignmentTest,
                         ::testing::Values(AlignmentCase{SS_LEFT, DT_LEFT | DT_WORDBREAK},
                                           AlignmentCase{SS_CENTER, DT_CENTER | DT_WORDBREAK},
                                           AlignmentCase{SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
                                           AlignmentCase{SS_LEFTNOWORDWRAP, DT_LEFT | DT_SINGLELINE},
                                           AlignmentCase{SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX,
                                                         DT_CENTER | DT_VCENTER | DT_SINGLELINE |
                                                             DT_NOPREFIX}));

TEST_F(StaticTest, OnlyNotifyingStaticsTakeClicks) {
    CStatic notifying;
    ASSERT_TRUE(notifying.Create("lamp", kChild | SS_NOTIFY, CRect(10, 10, 60, 30), &host, 1014));
    CStatic plain;
    ASSERT_TRUE(plain.Create("label", kChild, CRect(10, 40, 60, 60), &host, 1015));

    ControlInput::Click(notifying);
    ControlInput::Click(plain);

    // Both labels are clicked, but just the one with SS_NOTIFY reports it, so a single code
    // arrives, from id 1014.
    EXPECT_THAT(host.Codes(), ElementsAre(STN_CLICKED));
    EXPECT_EQ(host.Notifications().front().id, 1014u);
}

TEST_F(StaticTest, BitmapStaticDrawsItsPicture) {
    CStatic picture;
    ASSERT_TRUE(picture.Create("", kChild | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, 20, 20), &host, 3114));
    auto bottles = std::make_shared<Bitmap>(20, 20, RGB(0, 0, 255));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromPicture(bottles));

    // SetBitmap returns the picture it replaces, and there was none before.
    EXPECT_EQ(picture.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(picture.GetBitmap(), bitmap.GetSafeHandle());
    session.DispatchPending();

    const auto pictures = picture.GetDisplayList().OfKind(DisplayItemKind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // Compares pointers: the display list refers to the very picture handed over and not to an
    // equal copy.
    EXPECT_EQ(pictures.front()->picture, bottles);
    // The picture is as large as the control, 20 by 20, so centring leaves no offset.
    EXPECT_EQ(pictures.front()->rect, CRect(0, 0, 20, 20));
    // Contains, because other aspects may be reported as well.
    EXPECT_THAT(host.StateChanges(picture), testing::Contains(AspectCode(ControlAspect::Image)));
}

TEST_F(StaticTest, FramesAreDrawnAsEdges) {
    CStatic frame;
    ASSERT_TRUE(frame.Create("", kChild | SS_ETCHEDFRAME, CRect(0, 0, 100, 50), &host, 1014));
    CStatic strip;
    ASSERT_TRUE(strip.Create("", kChild | SS_SUNKEN, CRect(0, 60, 100, 80), &host));
    session.DispatchPending();

    const auto etched = frame.GetDisplayList().OfKind(DisplayItemKind::Edge3d);
    ASSERT_EQ(etched.size(), 1u);
    // The two colours of the etched edge are the shadow first and the highlight second, which
    // gives the engraved look.
    EXPECT_EQ(etched.front()->colour, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(etched.front()->secondColour, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(strip.GetDisplayList().OfKind(DisplayItemKind::Edge3d).size(), 1u);
    EXPECT_THAT(host.Codes(), IsEmpty());
}

} // namespace
