#pragma once
// The plate feeder's remote control: each button sends the inlet kernel one request, which it carries
// out; the dialog stays open until Close.

#include "platform/dialogs/CDialog.h"

class PlateLoaderDialog : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // Generic requests (wParam); a lift request names its action in lParam.
    static constexpr WPARAM plateExchangeRequest = 0x40006;
    static constexpr WPARAM liftRequest = 0x40007;
    enum LiftAction : LPARAM {
        unloadingLiftUnload = 0,
        unloadingLiftDone = 1,
        loadingLiftLoadUnload = 2,
        loadingLiftDone = 3,
    };

    explicit PlateLoaderDialog(CWnd* parent = nullptr);

    static void RequestPlateExchange();
    static void RequestLiftAction(LiftAction action);

protected:
    void OnPlateExchange();
    void OnUnloadingLiftUnload();
    void OnUnloadingLiftDone();
    void OnLoadingLiftLoadUnload();
    void OnLoadingLiftDone();
};
