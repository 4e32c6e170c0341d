/*
 * Gives the Samples menu its command ids and its items, so that the menu and the code handling its
 * commands share one set of numbers.
 */
#pragma once
// The command ids of the main window's Samples menu.

#include "platform/base/Types.h"

#include <array>
#include <utility>

namespace SampleListCommands {

// The ids run without a gap from Show to MoveRowDown, which is what lets First and Last stand for
// all of them.
inline constexpr UINT Show = 32870;
inline constexpr UINT New = 32871;
inline constexpr UINT Open = 32872;
inline constexpr UINT Save = 32873;
inline constexpr UINT SaveAs = 32874;
inline constexpr UINT ImportCsv = 32875;
inline constexpr UINT ExportCsv = 32876;
inline constexpr UINT Run = 32877;
inline constexpr UINT Pause = 32878;
inline constexpr UINT Resume = 32879;
inline constexpr UINT Abort = 32880;
inline constexpr UINT DeleteRow = 32881;
inline constexpr UINT MoveRowUp = 32882;
inline constexpr UINT MoveRowDown = 32883;
// The whole range, for the frame's routing.
inline constexpr UINT First = Show;
// An id added after MoveRowDown has to become Last, or it falls outside the range.
inline constexpr UINT Last = MoveRowDown;

// An ampersand here and in the items marks the access key. The array below has a fixed size: an
// added item needs a larger one, and a size beyond the items listed would leave {0, nullptr}
// entries, which count as separators.
inline constexpr const char* MenuCaption = "&Samples";
// The menu's items in order; 0 is a separator.
inline constexpr std::array<std::pair<UINT, const char*>, 17> MenuItems{{
    {Show, "Sample &List"},
    {0, nullptr},
    {New, "&New Sample List"},
    {Open, "&Open Sample List..."},
    {Save, "&Save Sample List"},
    {SaveAs, "Save Sample List &As..."},
    {ImportCsv, "&Import CSV..."},
    {ExportCsv, "&Export CSV..."},
    {0, nullptr},
    {DeleteRow, "&Delete Row"},
    {MoveRowUp, "Move Row U&p"},
    {MoveRowDown, "Move Row Do&wn"},
    {0, nullptr},
    {Run, "&Run Sample List"},
    {Pause, "&Pause After This Injection"},
    {Resume, "Res&ume"},
    {Abort, "A&bort..."},
}};

} // namespace SampleListCommands
