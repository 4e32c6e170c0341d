#pragma once
// An LC method: its six parts, reached through the public pointers in this order. The method owns
// the parts; copies are deep and equality compares part by part.

#include "host/method/CCorvanMirelExternalEventTable.h"
#include "host/method/MixMethod.h"
#include "host/method/PumpGradient.h"
#include "host/method/PumpInitialCons.h"
#include "host/method/SamplerInitialCons.h"

class CArchiveS;
class CGenericPrint;

class CorvanMirelMethod {
public:
    PumpInitialCons* const pumpInitialCons = &m_pumpInitialCons;
    PumpGradient* const pumpGradient = &m_pumpGradient;       // the gradient timetable
    PumpGradient* const auxPumpGradient = &m_auxPumpGradient; // the auxiliary pump C flow timetable
    MixMethod* const mixMethod = &m_mixMethod;
    CCorvanMirelExternalEventTable* const eventTable = &m_eventTable; // the timed events
    SamplerInitialCons* const samplerInitialCons = &m_samplerInitialCons;

    CorvanMirelMethod() = default;
    CorvanMirelMethod(const CorvanMirelMethod& other);
    CorvanMirelMethod& operator=(const CorvanMirelMethod& other);
    virtual ~CorvanMirelMethod() = default;

    bool operator==(const CorvanMirelMethod& other) const;

    // A readable report of the whole method.
    virtual void Print(CGenericPrint* printer) const;
    // Stores the method into the archive's text, or loads it from there. Nonzero on success; a load
    // that fails leaves the method as it was. On failure LastError() and the archive say why.
    virtual BOOL Serialize(CArchiveS& archive);

    // Nonzero when the file was read into the method; otherwise the method is unchanged.
    int GetMethodFromDiskFile(const CString& path);
    // Nonzero when the method was stored whole; an old file is replaced only by a complete new one.
    int SaveMethodToDiskFile(const CString& path) const;

    // Why the last load or store failed.
    const CString& LastError() const { return m_lastError; }

private:
    PumpInitialCons m_pumpInitialCons;
    PumpGradient m_pumpGradient;
    PumpGradient m_auxPumpGradient;
    MixMethod m_mixMethod;
    CCorvanMirelExternalEventTable m_eventTable;
    SamplerInitialCons m_samplerInitialCons;
    mutable CString m_lastError;
};
