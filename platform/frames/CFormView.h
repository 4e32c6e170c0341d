#pragma once
// A view made from a dialog template: its controls as in a dialog, data exchange (moved into the
// controls at OnInitialUpdate), Tab moving through its controls, and embedded-control events.

#include "platform/dialogs/CEmbeddedEventSink.h"
#include "platform/frames/CView.h"
#include "platform/resources/ResourceId.h"

#include <string>
#include <vector>

class CFormView : public CView, public CEmbeddedEventSink {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    explicit CFormView(const ResourceId& templateId);

    // The window of the template's class at `rect`, then the template's controls. `className`
    // and `windowName` are not used. FALSE when the template is unknown.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                LPVOID createParam = nullptr) override;

    const ResourceId& GetTemplateId() const { return m_template; }
    // The template's size in pixels, once created.
    CSize GetTemplateSize() const { return m_templateSize; }
    const std::vector<std::string>& GetCreationProblems() const { return m_creationProblems; }

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    CFormView() = default;
    void SetTemplateId(const ResourceId& templateId) { m_template = templateId; }
    LRESULT OnEmbeddedEvent(WPARAM, LPARAM event);

private:
    ResourceId m_template;
    CSize m_templateSize;
    std::vector<std::string> m_creationProblems;
};
