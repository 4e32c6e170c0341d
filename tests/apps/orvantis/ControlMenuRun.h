#pragma once
// Runs the host's open method as a person does: "Run &Method" chosen in the frame's control menu and
// the inject dialog answered "&Inject", with the vial and volume typed first when they are given.

#include "apps/orvantis/screen/MenuBarPicker.h"
#include "platform/testing/TestSession.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "tests/support/DialogInput.h"

#include <optional>
#include <string>

class ControlMenuRun {
public:
    struct Typed {
        std::string vialReference;
        std::string injectionVolume;
    };

    // False when the menu does not offer the command.
    static bool Run(TestSession& session, HWND frame, const std::optional<Typed>& typed = std::nullopt) {
        session.ExpectModal([typed](CWnd& dialog) {
            if (typed) {
                DialogInput::Type(dialog, IDC_INJECT_VIAL_REFERENCE, typed->vialReference);
                DialogInput::Type(dialog, IDC_INJECT_VOLUME, typed->injectionVolume);
            }
            DialogInput::Click(dialog, IDOK);
        });
        return MenuBarPicker(frame).Choose("Mirel &Control", "Run &Method");
    }
};
