/*
 * Reads and operates a dialog's controls through static functions that hold no state, so each call
 * looks its control up afresh by id. Item turns the id into a handle for the calls that work by
 * window handle, and ListOf goes on from that handle to the list control behind Cells and
 * Headings. TextOf and PaintedPicture ask the dialog for the control directly. Typing and clicking
 * are handed to ControlInput. PaintedPicture dispatches pending messages before it looks; the
 * other readers take the control as it stands.
 */
#pragma once
// What a person sees of a dialog's or page's controls and does to them.

#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/DisplayList.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <memory>
#include <string>
#include <vector>

class DialogInput {
public:
    // Null when the dialog has no control with this id.
    static HWND Item(const CWnd& dialog, UINT id) {
        const CWnd* item = dialog.GetDlgItem(static_cast<int>(id));
        return item != nullptr ? item->m_hWnd : nullptr;
    }
    static std::string TextOf(const CWnd& dialog, UINT id) {
        CString text;
        // A missing control gives the empty string, the same result as a control without text.
        if (const CWnd* item = dialog.GetDlgItem(static_cast<int>(id)))
            item->GetWindowText(text);
        return text.GetStdString();
    }
    static std::vector<std::string> ComboItems(const CWnd& dialog, UINT id) {
        const HWND combo = Item(dialog, id);
        std::vector<std::string> items;
        const LRESULT count = ::SendMessage(combo, CB_GETCOUNT);
        // An error count of CB_ERR (-1) ends the loop at once and gives an empty result.
        for (LRESULT index = 0; index < count; ++index) {
            // The reported length leaves out the terminating zero, so one more byte is reserved:
            // "Day" has length 3 and needs 4.
            std::string text(static_cast<std::size_t>(::SendMessage(combo, CB_GETLBTEXTLEN, index)) + 1,
                             '\0');
            ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(text.data()));
            // Copying by c_str() stops at the terminator, which keeps the spare byte out of the
            // item and lets it compare equal to a plain literal.
            items.emplace_back(text.c_str());
        }
        return items;
    }
    static void Type(const CWnd& dialog, UINT id, const std::string& text) {
        ControlInput::ReplaceText(Item(dialog, id), text);
    }
    static void Click(const CWnd& dialog, UINT id) { ControlInput::Click(Item(dialog, id)); }
    static bool Enabled(const CWnd& dialog, UINT id) { return ::IsWindowEnabled(Item(dialog, id)) != FALSE; }
    static bool Shown(const CWnd& dialog, UINT id) { return ::IsWindowVisible(Item(dialog, id)) != FALSE; }
    // A control's rectangle in screen coordinates.
    static CRect ScreenRect(const CWnd& dialog, UINT id) {
        CRect rect;
        ::GetWindowRect(Item(dialog, id), &rect);
        return rect;
    }
    // Every cell of the list control `id`, row by row.
    static std::vector<std::vector<std::string>> Cells(const CWnd& dialog, UINT id) {
        const CListCtrl& list = ListOf(dialog, id);
        // The header decides how many cells each row gets, so rows have equal length and an empty
        // cell still holds its place.
        const int columns = list.GetHeaderCtrl()->GetItemCount();
        std::vector<std::vector<std::string>> cells;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::vector<std::string>& cellsOfRow = cells.emplace_back();
            for (int column = 0; column < columns; ++column)
                cellsOfRow.push_back(list.GetItemText(row, column).GetStdString());
        }
        return cells;
    }
    // Each column's heading with its width: "Time (60)".
    static std::vector<std::string> Headings(const CWnd& dialog, UINT id) {
        const CListCtrl& list = ListOf(dialog, id);
        std::vector<std::string> headings;
        const int columns = list.GetHeaderCtrl()->GetItemCount();
        for (int column = 0; column < columns; ++column) {
            char text[128] = {};
            LVCOLUMN definition;
            // The mask selects which fields GetColumn fills; both text and cx are read below.
            definition.mask = LVCF_TEXT | LVCF_WIDTH;
            definition.pszText = text;
            // Counts the terminator too, leaving room for 127 characters of heading.
            definition.cchTextMax = sizeof text;
            list.GetColumn(column, &definition);
            headings.push_back(std::string(text) + " (" + std::to_string(definition.cx) + ")");
        }
        return headings;
    }

    // The picture the control painted last, once pending paints are done; nullptr when none.
    static std::shared_ptr<const Bitmap> PaintedPicture(const CWnd& dialog, UINT id) {
        // Must come before the display list is read, or a repaint still waiting in the queue would
        // leave the previous picture there.
        DispatchPending();
        const auto pictures =
            dialog.GetDlgItem(static_cast<int>(id))->GetDisplayList().OfKind(DisplayItemKind::Picture);
        return pictures.empty() ? nullptr : pictures.back()->picture;
    }

private:
    // The id must belong to an existing list control; a control of another type makes the
    // reference cast throw std::bad_cast.
    static const CListCtrl& ListOf(const CWnd& dialog, UINT id) {
        return dynamic_cast<const CListCtrl&>(*CWnd::FromHandle(Item(dialog, id)));
    }
};
