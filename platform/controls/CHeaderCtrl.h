#pragma once
// The wrapper of a header control (the column headers of a report-view list). The behaviour is the
// "SysHeader32" class's.

#include "platform/controls/ControlStructures.h"
#include "platform/window/CWnd.h"

class CHeaderCtrl : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    int GetItemCount() const;
    BOOL GetItem(int index, HDITEM* item) const;
    BOOL SetItem(int index, HDITEM* item);
    int InsertItem(int index, HDITEM* item);
    BOOL DeleteItem(int index);
    BOOL GetItemRect(int index, LPRECT rect) const;
};
