#pragma once
// Makes a window a child built from a dialog template, as form views and dialog bars are: the
// window of the template's class, then every control of the template inside it.

#include "platform/base/CRect.h"
#include "platform/resources/DialogTemplate.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;

class TemplateChildWindow {
public:
    struct Result {
        // Null when the template is unknown or the window could not be made.
        std::shared_ptr<const DialogTemplate> dialogTemplate;
        // One line for each control of the template that could not be made.
        std::vector<std::string> problems;
    };

    // `rect` null: the template's own size at the parent's top-left corner.
    static Result Create(CWnd& window, const ResourceId& templateId, DWORD style, const RECT* rect,
                         CWnd* parent, UINT id, LPVOID createParam = nullptr);
    // The template's size in pixels.
    static CSize SizeOf(const DialogTemplate& dialogTemplate);
};
