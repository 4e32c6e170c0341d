/*
 * Translates between button indexes and actions by position in the choice list, with separate
 * fallbacks for an index out of range and an action not listed.
 */
#include "editor/events/RadioActionTable.h"

#include <algorithm>

RadioActionTable::RadioActionTable(std::initializer_list<ActionType> choices, ActionType unmarked,
                                   int otherChoice)
    : m_choices(choices)
    , m_unmarked(unmarked)
    , m_otherChoice(otherChoice) {}

ActionType RadioActionTable::ActionFor(int choice) const {
    if (choice < 0 || choice >= static_cast<int>(m_choices.size()))
        return m_unmarked;
    return m_choices[static_cast<std::size_t>(choice)];
}

int RadioActionTable::ChoiceFor(ActionType action) const {
    // The first match wins, so a repeated action would load as its earliest button.
    const auto found = std::find(m_choices.begin(), m_choices.end(), action);
    if (found == m_choices.end())
        return m_otherChoice;
    return static_cast<int>(found - m_choices.begin());
}
