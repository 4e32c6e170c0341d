#pragma once
// The window classes of the standard controls ("Static", "Button", "Edit", "ComboBox", "ListBox",
// "SysListView32", "SysHeader32", "SysTabControl32"), registered in the current window session.
// Creating a window of one of them makes its behaviour object; dialogs create template controls by
// these names. Register may be called any number of times; the wrappers' Create calls it.

class ControlClasses {
public:
    static void Register();
};
