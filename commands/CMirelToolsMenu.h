#pragma once
// The instrument's second command menu, "Mi&rel Tools": communications, user configuration, plate
// generator, bed layout, plate feeder and diagnostics. Built like the control menu, with the same
// status copy and operations; it runs no method, pump or lamp command. Found again by its resource
// name "MirelToolsMenu".

#include "commands/CMirelCommandMenu.h"
#include "config/ConfigurationStore.h"

class CORVANMIREL_EXPORT CMirelToolsMenu : public CMirelCommandMenu {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr const char* kCaption = "Mi&rel Tools";
    static constexpr const char* kResourceName = "MirelToolsMenu";

    CMirelToolsMenu();
    explicit CMirelToolsMenu(CString caption);
    explicit CMirelToolsMenu(CWnd* owner);
    ~CMirelToolsMenu() override;

protected:
    void OnToolsFeederPlate();
    void OnUpdateToolsFeederPlate(CCmdUI* element);
    // Tells the inlet kernel when the layout was changed.
    void OnToolsBedLayout();

    // Read once, when the menu is made.
    BOOL m_bPlateFeederFitted = GetPlateFeederConfig() != 0 ? TRUE : FALSE;
};
