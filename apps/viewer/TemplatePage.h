#pragma once
// A dialog template of the resource chain in a window. A template for a child dialog (a property
// page, a form) is placed in a plain top-level frame of its size.

#include "ViewerDialog.h"
#include "ViewerPage.h"
#include "platform/resources/ResourceId.h"
#include "platform/window/CWnd.h"

#include <memory>

class TemplatePage : public ViewerPage {
public:
    explicit TemplatePage(ResourceId templateId);
    ~TemplatePage() override;

    HWND Open(std::string& error) override;

private:
    HWND OpenInFrame(const DialogTemplate& dialogTemplate, std::string& error);

    ResourceId m_templateId;
    ViewerDialog m_dialog;
    CWnd m_frame;
};
