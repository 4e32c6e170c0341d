#include "config/PlateLoaderDialog.h"

#include "host/inlet/InletKernelMessages.h"
#include "module/InletKernelRequest.h"
#include "platform/window/MessageEntries.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

const CRuntimeClass PlateLoaderDialog::runtimeClass =
    RuntimeClassFor<PlateLoaderDialog, CDialog>("PlateLoaderDialog");

// The table is built once, on the first call. Its link to CDialog's table lets commands not listed
// here reach the base class, so it must stay.
const MessageTable& PlateLoaderDialog::GetThisMessageMap() {
    static const MessageTable table{
        &CDialog::GetThisMessageMap(),
        {
            OnCommand(IDC_FEEDER_PLATE_EXCHANGE, &PlateLoaderDialog::OnPlateExchange),
            OnCommand(IDC_FEEDER_UNLOADING_UNLOAD, &PlateLoaderDialog::OnUnloadingLiftUnload),
            OnCommand(IDC_FEEDER_UNLOADING_DONE, &PlateLoaderDialog::OnUnloadingLiftDone),
            OnCommand(IDC_FEEDER_LOADING_LOAD, &PlateLoaderDialog::OnLoadingLiftLoadUnload),
            OnCommand(IDC_FEEDER_LOADING_DONE, &PlateLoaderDialog::OnLoadingLiftDone),
        }};
    return table;
}

PlateLoaderDialog::PlateLoaderDialog(CWnd* parent)
    : CDialog(IDD_PLATE_FEEDER, parent) {}

void PlateLoaderDialog::RequestPlateExchange() {
    SendInletKernelRequest(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::PlateExchange, 0);
}

void PlateLoaderDialog::RequestLiftAction(InletKernelRequests::LiftActionCode action) {
    // The first parameter says that a lift is meant, the second which lift and what to do.
    SendInletKernelRequest(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::LiftAction, action);
}

void PlateLoaderDialog::OnPlateExchange() {
    RequestPlateExchange();
}

void PlateLoaderDialog::OnUnloadingLiftUnload() {
    RequestLiftAction(InletKernelRequests::UnloadingLiftUnload);
}

void PlateLoaderDialog::OnUnloadingLiftDone() {
    RequestLiftAction(InletKernelRequests::UnloadingLiftDone);
}

void PlateLoaderDialog::OnLoadingLiftLoadUnload() {
    RequestLiftAction(InletKernelRequests::LoadingLiftLoadUnload);
}

void PlateLoaderDialog::OnLoadingLiftDone() {
    RequestLiftAction(InletKernelRequests::LoadingLiftDone);
}
