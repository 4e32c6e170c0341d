#pragma once
// How a status report tells that the LC cannot be reached: a fault whose error text carries
// "Communication Error", as the module's status view tells it apart. Such a report says nothing of
// the run or of the other faults: nothing is known of them while the link is down.

#include <string_view>

namespace CommunicationError {

inline constexpr std::string_view Marker = "Communication Error";
inline constexpr int FaultState = 2;

inline bool Is(int errorState, std::string_view errorText) {
    return errorState == FaultState && errorText.find(Marker) != std::string_view::npos;
}

} // namespace CommunicationError
