/*
 * Connects the test commands to handlers that log them and to update rules that read the frame's
 * public flags. A test sets a flag, lets an update run, and looks at the resulting menu or button
 * state.
 */
#include "InstrumentFrame.h"

#include "platform/frames/CommandUIEntries.h"

using namespace frames_test;

const MessageTable& InstrumentFrame::GetThisMessageMap() {
    // Built once, on the first call, and linked to the base class's table. kHandledOnly has a
    // handler but no update rule, and kOrphan is left out altogether, so tests can compare both
    // cases.
    static const MessageTable table{&CFrameWnd::GetThisMessageMap(),
                                    {
                                        OnCommand(kFlow, &InstrumentFrame::OnFlow),
                                        OnUpdateCommand(kFlow, &InstrumentFrame::OnUpdateFlow),
                                        OnCommand(kLamp, &InstrumentFrame::OnLamp),
                                        OnUpdateCommand(kLamp, &InstrumentFrame::OnUpdateLamp),
                                        OnCommand(kHandledOnly, &InstrumentFrame::OnHandledOnly),
                                        OnCommand(kDeep, &InstrumentFrame::OnDeep),
                                        OnUpdateCommand(kDeep, &InstrumentFrame::OnUpdateDeep),
                                        OnUpdateCommand(kBarButton, &InstrumentFrame::OnUpdateBarButton),
                                    }};
    return table;
}

InstrumentFrame* InstrumentFrame::Make() {
    auto* frame = new InstrumentFrame;
    frame->Create(nullptr, "Instrument", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr,
                  "TestMenu");
    return frame;
}

void InstrumentFrame::OnUpdateFlow(CCmdUI* element) {
    // The text names the next action while the check shows the present state: a running pump gives
    // a checked "&Flow Off".
    element->SetText(pumpOn ? "&Flow Off" : "&Flow On");
    element->SetCheck(pumpOn ? 1 : 0);
}

void InstrumentFrame::OnUpdateLamp(CCmdUI* element) {
    element->Enable(lampFitted);
}

void InstrumentFrame::OnUpdateDeep(CCmdUI* element) {
    element->SetRadio(deepChecked);
}
