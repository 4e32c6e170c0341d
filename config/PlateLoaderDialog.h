#pragma once
// The plate feeder's remote control: each button sends the inlet kernel one request, which it carries
// out; the dialog stays open until Close.

#include "host/inlet/InletKernelRequests.h"
#include "platform/dialogs/CDialog.h"

class PlateLoaderDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    explicit PlateLoaderDialog(CWnd* parent = nullptr);

    static void RequestPlateExchange();
    static void RequestLiftAction(InletKernelRequests::LiftActionCode action);

protected:
    void OnPlateExchange();
    void OnUnloadingLiftUnload();
    void OnUnloadingLiftDone();
    void OnLoadingLiftLoadUnload();
    void OnLoadingLiftDone();
};
