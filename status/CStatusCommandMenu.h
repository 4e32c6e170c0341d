#pragma once
// A command menu that follows the instrument's status: the status view hands it every record it
// shows (SetStatus). The control menu and the tools menu derive from it; the status view finds them
// through the host frame by their resource names and talks to them only through this class.

#include "host/framework/CCommandMenu.h"
#include "module/ModuleExport.h"
#include "status/CCorvanMirelStatus.h"

class CORVANMIREL_EXPORT CStatusCommandMenu : public CCommandMenu {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CCommandMenu::CCommandMenu;
    ~CStatusCommandMenu() override = default;

    // The menu keeps its own copy of what it needs; `record` is only read during the call.
    virtual void SetStatus(const CCorvanMirelStatus& record) = 0;
};
