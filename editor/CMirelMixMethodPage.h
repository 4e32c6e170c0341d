#pragma once
// The autosampler method editor's "Mix Method" page: a delay and a number of mixing cycles, and
// the positions and volumes of two reagents.

#include "host/framework/CGenericPropertyPage.h"
#include "host/method/MixMethod.h"

class CorvanMirelMethod;

class CMirelMixMethodPage : public CGenericPropertyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_MixMethod";

    CMirelMixMethodPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL DoDocDataExchange(BOOL bSaveToDocument) override;
    virtual void ExchangeWithMethod(CorvanMirelMethod& method, BOOL bSaveToMethod);

private:
    MixMethod m_mixMethod;
};
