#pragma once
// A control bar made from a dialog template: its controls as in a dialog, its default size the
// template's, its data exchange and embedded-control events like a dialog's. Controls whose ids
// have an update rule in the frame's command route follow it; the others are left alone.

#include "platform/dialogs/CDataExchange.h"
#include "platform/dialogs/CEmbeddedEventSink.h"
#include "platform/frames/CControlBar.h"
#include "platform/resources/ResourceId.h"

#include <string>
#include <vector>

class CDialogBar : public CControlBar, public CEmbeddedEventSink {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The template's size in pixels, once created.
    CSize m_sizeDefault;

    using CWnd::Create;
    // A visible child bar of `parent` with the control id `id`; `style` holds its bar style
    // (CBRS_TOP, CBRS_LEFT, ...). FALSE when the template is unknown or the window cannot be made.
    virtual BOOL Create(CWnd* parent, const ResourceId& templateId, UINT style, UINT id);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    virtual void DoDataExchange(CDataExchange* exchange);
    // FALSE when a value was refused or there is no window.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    const ResourceId& GetTemplateId() const { return m_template; }
    // One line for each control of the template that could not be made.
    const std::vector<std::string>& GetCreationProblems() const { return m_creationProblems; }

protected:
    LRESULT OnEmbeddedEvent(WPARAM, LPARAM event);

private:
    ResourceId m_template;
    std::vector<std::string> m_creationProblems;
};
