#pragma once
// Ids of the host's audit dialogs (OrvantisAudit.rc).

#define IDC_SAVE_REASON 1001
