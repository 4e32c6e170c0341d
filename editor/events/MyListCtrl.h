#pragma once
// The event table's list control; it adds nothing to the platform's.

#include "platform/controls/CListCtrl.h"

class MyListCtrl : public CListCtrl {};
