/*
 * Defines the runtime class that ties the abstract status menu to CCommandMenu.
 */
#include "status/CStatusCommandMenu.h"

const CRuntimeClass CStatusCommandMenu::runtimeClass =
    RuntimeClassFor<CStatusCommandMenu, CCommandMenu>("CStatusCommandMenu");
