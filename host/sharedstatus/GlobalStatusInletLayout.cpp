/*
 * Declares the inlet block's items by walking the Declarations table in order, so whoever calls it
 * gets the same sequence.
 */
#include "host/sharedstatus/GlobalStatusInletLayout.h"

BOOL GlobalStatusInletLayout::Declare(CShareMem& block) {
    for (const Declaration& declaration : Declarations) {
        BOOL declared = FALSE;
        switch (declaration.kind) {
        case CShareMem::ItemKind::Integer:
            declared = block.CreateInteger(declaration.item);
            break;
        case CShareMem::ItemKind::Float:
            declared = block.CreateFloat(declaration.item);
            break;
        case CShareMem::ItemKind::String:
            declared = block.CreateString(declaration.item, TextSize);
            break;
        }
        // A kind without a case above leaves `declared` FALSE and ends the loop like a refusal.
        if (!declared)
            return FALSE;
    }
    return TRUE;
}
