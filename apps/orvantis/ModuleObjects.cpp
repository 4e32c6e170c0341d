#include "apps/orvantis/ModuleObjects.h"

#include "host/framework/CCommandMenu.h"
#include "host/framework/CGenericData.h"
#include "host/framework/CGenericPropertyView.h"
#include "host/framework/CStatusDialogBarBase.h"
#include "platform/base/CRuntimeClass.h"
#include "platform/frames/CView.h"

namespace {

// The object of the class named, when it is a T; deleted otherwise.
template <class T> T* MakeKindOf(const char* className) {
    CObject* made = CRuntimeClass::CreateObject(className);
    T* typed = DynamicDowncast<T>(made);
    if (typed == nullptr)
        delete made;
    return typed;
}

} // namespace

const std::vector<ModuleObjects::CommandMenuName>& ModuleObjects::CommandMenus() {
    static const std::vector<CommandMenuName> menus{
        {"CMirelControlMenu", "MirelControlMenu"},
        {"CMirelToolsMenu", "MirelToolsMenu"},
    };
    return menus;
}

const CRuntimeClass* ModuleObjects::StatusViewClassIfAny() {
    const CRuntimeClass* found = CRuntimeClass::FromName(StatusViewClass);
    return found != nullptr && found->IsDerivedFrom(&CView::runtimeClass) ? found : nullptr;
}

CGenericData* ModuleObjects::MakeMethodData() {
    return MakeKindOf<CGenericData>(MethodDataClass);
}

CGenericPropertyView* ModuleObjects::MakeEditorView(const char* kind) {
    CGenericPropertyView* view = MakeKindOf<CGenericPropertyView>(EditorViewClass);
    if (view == nullptr)
        return nullptr;
    view->m_strTitle = kind;
    view->CommonConstruct(nullptr, WS_CHILD | WS_VISIBLE);
    return view;
}

CDialogBar* ModuleObjects::MakeStatusDialogBar(CFrameWnd& frame, int barId) {
    // The class reports the platform's dialog bar as its base; that it is a status dialog bar is what
    // its name promises.
    auto* made = MakeKindOf<CDialogBar>(DialogBarClass);
    if (made == nullptr)
        return nullptr;
    auto* bar = static_cast<CStatusDialogBarBase*>(made);
    if (!bar->Create(&frame, barId, 0, CPoint(0, 0))) {
        delete bar;
        return nullptr;
    }
    return bar;
}

CCommandMenu* ModuleObjects::MakeCommandMenu(const CommandMenuName& name) {
    auto* menu = MakeKindOf<CCommandMenu>(name.className);
    if (menu == nullptr)
        return nullptr;
    // Menus that load their resource when constructed have items already.
    if (menu->GetMenuItemCount() <= 0 && !menu->LoadCommandMenu(name.resourceName)) {
        delete menu;
        return nullptr;
    }
    if (menu->GetResourceName().IsEmpty())
        menu->SetResourceName(name.resourceName);
    return menu;
}
