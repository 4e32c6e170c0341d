#pragma once
// Turns dialog templates into windows: finds a template in the resource chain, converts its
// dialog units to pixels and makes every control in template (tab) order. Dialogs, form views and
// dialog bars share it.

#include "platform/base/CRect.h"
#include "platform/resources/DialogTemplate.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;

class DialogBuilder {
public:
    // The window class of dialogs made from templates without a CLASS of their own.
    static constexpr const char* dialogClassName = "#32770";

    // By name (without regard to case) or number, the current resource module first.
    static std::shared_ptr<const DialogTemplate> FindTemplate(const ResourceId& id);
    // Registers the dialog window class in the current session if it is not there yet.
    static void EnsureDialogClass();
    // The window class a template's window is made of.
    static std::string ClassNameOf(const DialogTemplate& dialogTemplate);
    // A template rectangle in pixels.
    static CRect PixelRect(const TemplateRect& rect);

    // Makes every control of the template as a child of `parent`: standard controls by window class
    // name, embedded controls through their factory with their initial properties, combo and list
    // boxes with their initial items. A control that cannot be made is left out; the answer has one
    // line for each, naming the control and why.
    static std::vector<std::string> CreateControls(CWnd& parent, const DialogTemplate& dialogTemplate);

private:
    static std::string CreateControl(CWnd& parent, const ControlTemplate& control);
    static void AddInitialItems(HWND window, const ControlTemplate& control);
};
