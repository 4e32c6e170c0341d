/*
 * Sends one command's update query through the target and reads back the answer.
 */
#include "platform/frames/CTestCmdUI.h"

#include "platform/window/CCmdTarget.h"

BOOL CTestCmdUI::IsCommandEnabled(CCmdTarget* target, UINT id) {
    CTestCmdUI probe(id);
    target->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.m_bEnabled;
}
