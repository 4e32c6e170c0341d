#pragma once
// The module's objects as the host makes them: by their run-time class names, through the platform's
// creation by name, so the host names nothing of the module at link time. Each maker answers null
// when the class is not there (the module lacks it) or is not of the kind the host needs.

#include <string>
#include <vector>

class CCommandMenu;
class CDialogBar;
class CGenericData;
class CGenericPropertyView;
class CFrameWnd;
class CRuntimeClass;

class ModuleObjects {
public:
    static constexpr const char* StatusViewClass = "CCorvanMirelStatusView";
    static constexpr const char* DialogBarClass = "CCorvanMirelStatusDialogBar";
    static constexpr const char* MethodDataClass = "CCorvanMirelViewsData";
    static constexpr const char* EditorViewClass = "CCorvanMirelView";

    struct CommandMenuName {
        const char* className;
        const char* resourceName;
    };
    static const std::vector<CommandMenuName>& CommandMenus();

    // A view class, not an object: the frame makes its views itself.
    static const CRuntimeClass* StatusViewClassIfAny();
    static CGenericData* MakeMethodData();
    // The method editor view of one instrument slot ("PUMP", "AUTOSAMPLER"), its pages built: made by
    // class name, given the slot's kind as its title, then constructed as the module's views are.
    static CGenericPropertyView* MakeEditorView(const char* kind);
    // The status dialog bar with its window in `frame`; null when it cannot be made.
    static CDialogBar* MakeStatusDialogBar(CFrameWnd& frame, int barId);
    // The command menu loaded from the menu resource of that name.
    static CCommandMenu* MakeCommandMenu(const CommandMenuName& name);
};
