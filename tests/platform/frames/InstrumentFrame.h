#pragma once
// A frame with the test menu and update rules that follow a small instrument state, as a command
// menu's do: the flow command's text and check follow the pump, the lamp command is enabled only
// with a lamp, the deep command is checked on request, the dialog bar's button is enabled on request.

#include "FrameTestResources.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/CFrameWnd.h"

#include <vector>

class InstrumentFrame : public CFrameWnd {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // A visible frame with the menu "TestMenu" (deleted with its window).
    static InstrumentFrame* Make();

    bool pumpOn = false;
    bool lampFitted = true;
    bool deepChecked = false;
    bool barButtonEnabled = true;
    // The commands carried out, in order.
    std::vector<UINT> executed;

private:
    void OnFlow() { executed.push_back(frames_test::kFlow); }
    void OnLamp() { executed.push_back(frames_test::kLamp); }
    void OnHandledOnly() { executed.push_back(frames_test::kHandledOnly); }
    void OnDeep() { executed.push_back(frames_test::kDeep); }
    void OnUpdateFlow(CCmdUI* element);
    void OnUpdateLamp(CCmdUI* element);
    void OnUpdateDeep(CCmdUI* element);
    void OnUpdateBarButton(CCmdUI* element) { element->Enable(barButtonEnabled); }
};
