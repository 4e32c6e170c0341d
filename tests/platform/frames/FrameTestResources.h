#pragma once
// The resources the frame tests use, held in the resource chain for as long as the object lives:
// a menu bar, a toolbar with its pictures, command prompts, and templates for a dialog bar and a
// form view.

#include "platform/resources/ResourceModuleRegistration.h"

namespace frames_test {

// Commands of the menu "TestMenu" and the toolbar "TestBar".
inline constexpr unsigned kFlow = 3001;        // "&Flow On", prompt and tooltip in the string table
inline constexpr unsigned kLamp = 3002;        // "&Lamp On", prompt and tooltip
inline constexpr unsigned kOrphan = 3003;      // no rule, no handler
inline constexpr unsigned kHandledOnly = 3004; // a handler, no rule
inline constexpr unsigned kDeep = 3005;        // in a nested popup
inline constexpr unsigned kBarButton = 4001;   // a push button of the dialog bar template
inline constexpr unsigned kFormEdit = 4101;    // the edit field of the form view template

// The toolbar pictures: 16 x 15 each, one colour per picture on the transparent grey.
inline constexpr int kPictureWidth = 16;
inline constexpr int kPictureHeight = 15;

class FrameTestResources {
public:
    FrameTestResources();

private:
    ResourceModuleRegistration m_registration;
};

} // namespace frames_test
