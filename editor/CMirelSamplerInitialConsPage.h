#pragma once
// The autosampler method editor's "AutoSampler" page: how the sample is drawn and injected, the
// flush and wash volumes, three injection options and the sample temperature with its limit, which
// are usable only with a sample heater. While a sampler page lives the bed layout has its default
// beds and plates and the vial range is the default one; the range in force before the first live
// page is put back when the last one goes.

#include "host/framework/CGenericPropertyPage.h"
#include "host/method/SamplerInitialCons.h"

class CorvanMirelMethod;

class CMirelSamplerInitialConsPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_SamplerInitialCons";
    static constexpr int maximumDrawHeight = 40;

    CMirelSamplerInitialConsPage();
    ~CMirelSamplerInitialConsPage() override;
    CMirelSamplerInitialConsPage(const CMirelSamplerInitialConsPage&) = delete;
    CMirelSamplerInitialConsPage& operator=(const CMirelSamplerInitialConsPage&) = delete;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;
    virtual void ExchangeWithMethod(CorvanMirelMethod& method, BOOL bSaveToMethod);

private:
    void ExchangeDrawHeight(CDataExchange* exchange);

    SamplerInitialCons m_samplerCons;
};
