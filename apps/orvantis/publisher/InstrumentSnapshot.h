#pragma once
// What the lab is told of one instrument at one moment: the values of the instrument status record
// the host received, with the error and not-ready states and texts as the host's shared-status items
// give them (as the status view shows them). Units are the record's: ml/min, psi, °C, minutes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct InstrumentSnapshot {
    struct State {
        int word = 0; // 0 unknown, 1 good, 2 fault
        std::string text;
        bool operator==(const State&) const = default;
    };

    bool running = false;
    bool postRunning = false;
    bool injectCycle = false;
    bool runActive = false;
    bool purgePrime = false;
    float runMinutes = 0.0f;
    bool pumpOn = false;
    float flow = 0.0f;
    float auxFlow = 0.0f;
    float percentA = 100.0f;
    float percentB = 0.0f;
    float percentC = 0.0f;
    float percentD = 0.0f;
    float pressure = 0.0f;
    float auxPressure = 0.0f;
    float columnTemperature = 0.0f;
    float sampleTemperature = 0.0f;
    int ventValve = 0;
    int solventSelectValve = 1;
    int injectorValve = 1;
    int streamSelectValve = 1;
    int divertValve = 1;
    bool lamp = false;
    int dadScan = 0;
    std::string statusText;
    State error;
    State notReady;

    // The record's bytes as they crossed from the inlet kernel; nothing when the block is too short.
    // Texts end at their terminator or at the end of their field.
    static std::optional<InstrumentSnapshot> FromRecord(std::span<const std::uint8_t> record);
    // The error and not-ready states from the host's shared-status items; a text only with a fault.
    void ReadSharedStates();

    // A run in any of the forms the instrument reports.
    bool InRun() const { return running || postRunning || injectCycle || runActive; }
    // A communication error, as the status view tells it apart.
    bool CommunicationLost() const;
    // An error other than a communication error.
    bool Faulted() const { return error.word == 2 && !CommunicationLost(); }
};
