/*
 * Numbers the dialog templates and their controls. Templates count from 300, while controls sit in
 * blocks starting at 2001, 2101, 2201 and 2301, so a block can grow without running into the next.
 */
#pragma once
// Ids of the dialog test resources; dialogs.rc and the tests include this same header.

inline constexpr int IDD_EVERY_CONTROL = 300;
inline constexpr int IDD_PANEL = 301;
inline constexpr int IDD_TAB_ORDER = 302;
inline constexpr int IDD_SOLVENTS = 303;

// An id must stay unique within its dialog, since the tests find a control by its id alone.
inline constexpr int IDC_COUNT = 2001;
inline constexpr int IDC_VOLUME = 2002;
inline constexpr int IDC_NAME = 2003;
inline constexpr int IDC_HEATER = 2004;
inline constexpr int IDC_A1 = 2005;
inline constexpr int IDC_A2 = 2006;
inline constexpr int IDC_A3 = 2007;
inline constexpr int IDC_PORT = 2008;
inline constexpr int IDC_SPEED = 2009;
inline constexpr int IDC_TABLE = 2010;
inline constexpr int IDC_TABS = 2011;
inline constexpr int IDC_LAMP = 2012;
inline constexpr int IDC_APPLY = 2013;
inline constexpr int IDC_LABEL = 2014;

inline constexpr int IDC_ON = 2101;
inline constexpr int IDC_OFF = 2102;
inline constexpr int IDC_WIDTH = 2103;
inline constexpr int IDC_NO_CHANGE = 2104;

inline constexpr int IDC_FIRST = 2201;
inline constexpr int IDC_DISABLED = 2202;
inline constexpr int IDC_HIDDEN = 2203;
inline constexpr int IDC_NO_TABSTOP = 2204;
inline constexpr int IDC_LAST = 2205;

inline constexpr int IDC_SOLVENT_LIST = 2301;
inline constexpr int IDC_PICKED = 2302;
