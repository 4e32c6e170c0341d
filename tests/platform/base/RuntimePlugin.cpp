// A class that only exists while this library is loaded.
#include "platform/base/CObject.h"

class CPluginGadget : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

const CRuntimeClass CPluginGadget::runtimeClass = RuntimeClassFor<CPluginGadget, CObject>("CPluginGadget");
