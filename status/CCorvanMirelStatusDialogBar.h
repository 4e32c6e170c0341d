#pragma once
// The narrow status bar docked in the host frame: once a second it reads the status block and the
// shared-status items and repaints its value fields (run time, flows, pressures, solvent
// percentages, the acquisition's retention time) and its lamps. Six templates: binary, ternary or
// auxiliary pump by the gradient mode, each with or without the acquisition section (the host's
// acquisition program "DummyMS" means an LC-only system). A click on a red lamp explains it.

#include "host/framework/CStaticImage.h"
#include "host/framework/CStatusDialogBarBase.h"
#include "module/ModuleExport.h"
#include "status/CColorStaticST.h"
#include "status/CIndicator.h"
#include "status/StatusFieldSet.h"

#include <array>
#include <memory>

class CORVANMIREL_EXPORT CCorvanMirelStatusDialogBar : public CStatusDialogBarBase {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }
    static const EventTable& GetThisEventMap();
    const EventTable& GetEventMap() const override { return GetThisEventMap(); }

    static constexpr UINT_PTR kPollTimer = 2000;
    static constexpr UINT kPollPeriod = 1000;

    CCorvanMirelStatusDialogBar();
    ~CCorvanMirelStatusDialogBar() override;

    void SetStatusDlgRedraw(CRect* rect) override;
    void SetStatusDlgRedraw(BOOL redraw) override { m_bRedrawWanted = redraw; }
    void SetParentSizing(BOOL sizing) override { m_bParentSizing = sizing; }
    using CStatusDialogBarBase::Create;
    BOOL Create(CFrameWnd* frame, int barId, int, CPoint) override;
    // The gradient mode is no longer the one the bar was built for.
    BOOL HasConfigChanged() override;

    // One poll of the shared status and a repaint of the value fields; always TRUE.
    BOOL TransferStatusData();
    void DoDataExchange(CDataExchange* exchange) override;

    BOOL IsLcOnly() const { return m_bLcOnly; }
    BOOL IsRedrawWanted() const { return m_bRedrawWanted; }
    BOOL IsRectangleExceeded() const { return m_bRectExceeded; }
    // The picture placed over placeholder `index` (0 to 8), null when the template has no such place.
    const CStaticImage* GetPicture(std::size_t index) const;

protected:
    void OnTimer(UINT_PTR id);
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnClickIndicatorError();
    void OnClickIndicatorNotready();

private:
    static const char* TemplateFor(int gradientMode, BOOL lcOnly);
    static BOOL HostHasNoMassSpectrometer();
    void FormatTexts();
    void AttachLabels();
    void PlacePictures();
    void CreateStaticImage(CStaticImage& picture, UINT placeholderId, UINT bitmapId, UINT captionId,
                           COLORREF background, BOOL withCursor, BOOL last);
    const CString* TextOfField(int controlId) const;
    void ExplainOnRequest(int stateWord, const CString& text) const;

    float m_fRunTime = 0.0f;
    float m_fFlow = 0.0f;
    float m_fAuxFlow = 0.0f;
    float m_fPressure = 0.0f;
    float m_fAuxPressure = 0.0f;
    float m_fPercentA = 0.0f;
    float m_fPercentB = 0.0f;
    float m_fPercentC = 0.0f;
    float m_fRetentionTime = 0.0f;
    std::array<CIndicator, 6> m_lamps; // 0 error, 2 ready, 5 operate; the others are not bound
    CString m_strRunTime;
    CString m_strFlow;
    CString m_strAuxFlow;
    CString m_strPressure;
    CString m_strAuxPressure;
    CString m_strPercentA;
    CString m_strPercentB;
    CString m_strPercentC;
    CString m_strRetentionTime;
    int m_nGradientMode = 0;
    BOOL m_bLcOnly = FALSE;
    int m_nErrorState = 0;
    int m_nNotReadyState = 0;
    int m_nOperateColour = 0;
    CString m_strErrorText;
    CString m_strNotReadyText;
    BOOL m_bParentSizing = FALSE;
    CFrameWnd* m_pFrame = nullptr;
    CSize m_sizeFloating;
    CSize m_sizeDocked;
    UINT_PTR m_nTimerId = 0;
    BOOL m_bTimerRunning = FALSE;
    BOOL m_bRectExceeded = FALSE;
    BOOL m_bRedrawWanted = FALSE;
    std::array<std::unique_ptr<CColorStaticST>, 8> m_labels;
    std::array<std::unique_ptr<CStaticImage>, 9> m_pictures;
    // Repainted on every poll, in this order.
    static StatusFieldSet ValueFields();
    StatusFieldSet m_valueFields = ValueFields();
};
