// Every dialog template of the module and of the host's components, shown through the
// presentation: the text of each static, check box and radio button fits its rectangle in the font
// the presentation draws it with.

#include "display/QtPresentation.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/WindowStyles.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowRecord.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Made by add_resource_script from resources/CorvanMirel.rc, linked in with the module.
std::shared_ptr<const ResourceModule> CorvanMirelResources();

namespace {

// A template as the viewer and the host show it: a child template (a page, a bar) in a plain frame.
class ShownTemplate {
public:
    explicit ShownTemplate(const DialogTemplate& dialogTemplate) {
        if ((dialogTemplate.style & WS_CHILD) == 0) {
            EXPECT_TRUE(m_dialog.CreateIndirect(dialogTemplate, nullptr));
            return;
        }
        const CRect size = DialogBuilder::PixelRect(
            TemplateRect{0, 0, dialogTemplate.rect.width, dialogTemplate.rect.height});
        EXPECT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPED | WS_CAPTION, size, nullptr, 0));
        EXPECT_TRUE(m_dialog.CreateIndirect(dialogTemplate, &m_frame));
    }
    ~ShownTemplate() {
        if (m_dialog.GetSafeHwnd() != nullptr)
            m_dialog.DestroyWindow();
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }
    ShownTemplate(const ShownTemplate&) = delete;
    ShownTemplate& operator=(const ShownTemplate&) = delete;

    HWND Dialog() const { return m_dialog.GetSafeHwnd(); }

private:
    CWnd m_frame;
    CDialog m_dialog;
};

// "\"Sample (°C) :\" needs 60 x 26 pixels, has 66 x 13" when the label cannot show it whole (here
// it broke into two lines in a rectangle one line high).
std::string LabelMisfit(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return {};
    const QRect room = label.contentsRect();
    const int flags = label.alignment().toInt() | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label.font()).boundingRect(room, flags, label.text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    std::ostringstream out;
    out << '"' << label.text().toStdString() << "\" needs " << needed.width() << " x " << needed.height()
        << " pixels, has " << room.width() << " x " << room.height();
    return out.str();
}

// The same for a check box or radio button, whose box and text must fit side by side.
std::string ChoiceMisfit(const QAbstractButton& choice) {
    const QSize needed = choice.sizeHint();
    if (choice.text().isEmpty() || needed.width() <= choice.width())
        return {};
    std::ostringstream out;
    out << '"' << choice.text().toStdString() << "\" needs " << needed.width() << " pixels, has "
        << choice.width();
    return out.str();
}

std::string Misfit(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return LabelMisfit(*label);
    if (const auto* choice = qobject_cast<const QAbstractButton*>(&widget); choice && choice->isCheckable())
        return ChoiceMisfit(*choice);
    return {};
}

std::shared_ptr<const ResourceModule> ModuleNamed(const std::string& name) {
    return name == "CorvanMirel" ? CorvanMirelResources() : ResourceChain::FindModule(name);
}

class TemplateTextFitTest : public ::testing::TestWithParam<const char*> {
protected:
    TemplateTextFitTest() {
        presentation =
            std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
    }
    ~TemplateTextFitTest() override { presentation.reset(); }

    // The statics, check boxes and radio buttons of the shown dialog whose text does not fit, each
    // as "id: what".
    std::vector<std::string> Misfits(HWND dialog) const {
        std::vector<std::string> misfits;
        const WindowRecord* record = session.Session().Windows().Find(dialog);
        if (record == nullptr)
            return misfits;
        for (HWND child : record->children) {
            const QWidget* widget = presentation->WidgetOf(child);
            const WindowRecord* control = session.Session().Windows().Find(child);
            if (widget == nullptr || control == nullptr)
                continue;
            if (const std::string misfit = Misfit(*widget); !misfit.empty())
                misfits.push_back(std::to_string(control->id) + ": " + misfit);
        }
        return misfits;
    }

    mutable TestSession session;
    std::unique_ptr<QtPresentation> presentation;
};

TEST_P(TemplateTextFitTest, EveryStaticsAndChoicesTextFitsItsRectangle) {
    const std::shared_ptr<const ResourceModule> module = ModuleNamed(GetParam());
    ASSERT_NE(module, nullptr) << "no resource module " << GetParam();
    ASSERT_FALSE(module->Script().Dialogs().empty());
    for (const DialogTemplate& dialogTemplate : module->Script().Dialogs()) {
        SCOPED_TRACE(dialogTemplate.id.ToString());
        const ShownTemplate shown(dialogTemplate);
        ASSERT_NE(shown.Dialog(), nullptr);
        presentation->Synchronize();
        for (const std::string& misfit : Misfits(shown.Dialog()))
            ADD_FAILURE() << misfit;
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, TemplateTextFitTest,
                         ::testing::Values("CorvanMirel", "HostFramework", "InletUtilities", "BedLayout"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace
