#pragma once
// The printed form of a method: every part under its own heading, values with their units.

class CGenericPrint;
class CorvanMirelMethod;

class MethodReport {
public:
    static constexpr const char* title = "Corvan Mirel LC Method";

    static void Print(const CorvanMirelMethod& method, CGenericPrint& printer);
};
