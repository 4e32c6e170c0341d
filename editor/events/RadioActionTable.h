#pragma once
// Which action each radio button of an event dialog stands for, both ways: saving turns the marked
// button (or none) into an action, loading turns a stored action into the button to mark.

#include "host/method/ActionType.h"

#include <initializer_list>
#include <vector>

class RadioActionTable {
public:
    // `choices`: the action of each button, in group order; `unmarked`: stored when no button is
    // marked; `otherChoice`: marked for an action no button stands for (-1: none).
    RadioActionTable(std::initializer_list<ActionType> choices, ActionType unmarked, int otherChoice);

    ActionType ActionFor(int choice) const;
    int ChoiceFor(ActionType action) const;

private:
    std::vector<ActionType> m_choices;
    ActionType m_unmarked;
    int m_otherChoice;
};
