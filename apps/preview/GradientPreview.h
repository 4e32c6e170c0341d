#pragma once
// The planned course of a method's run as the simulated LC runs it: the solvent composition and the
// pump's and the auxiliary pump's flows from the injection to the end of the run, and the timed events
// as markers. It reads the method as the LC does (MethodProgram), so a run follows it; only the pumps'
// flow ramps lag behind it.

#include "apps/inletkernel/MethodProgram.h"

#include <string>
#include <vector>

class GradientPreview {
public:
    struct Composition {
        double minutes = 0.0;
        float percentA = 100.0f;
        float percentB = 0.0f;
        float percentC = 0.0f;
    };
    struct Flow {
        double minutes = 0.0;
        float flow = 0.0f; // µl/min
    };
    // Events due at the same time share one marker; their texts are joined.
    struct Marker {
        double minutes = 0.0;
        std::string label;
    };

    explicit GradientPreview(MethodProgram program);

    double RunMinutes() const { return m_program.runMinutes; }
    // The points the values pass through, in time order from 0 to RunMinutes: straight lines between
    // them are the plan at every time.
    const std::vector<Composition>& CompositionCourse() const { return m_composition; }
    const std::vector<Flow>& FlowCourse() const { return m_flow; }
    const std::vector<Flow>& AuxiliaryFlowCourse() const { return m_auxiliaryFlow; }
    // The events the run carries out, in time order; those timed after its end never happen.
    const std::vector<Marker>& Markers() const { return m_markers; }
    bool UsesSolventC() const;
    bool UsesAuxiliaryPump() const;

    Composition CompositionAt(double minutes) const;
    float FlowAt(double minutes) const { return m_program.gradient.At(minutes).flow; }
    float AuxiliaryFlowAt(double minutes) const { return m_program.auxiliary.At(minutes).flow; }
    float HighestFlow() const;

private:
    void ReadEvents();

    MethodProgram m_program;
    std::vector<Composition> m_composition;
    std::vector<Flow> m_flow;
    std::vector<Flow> m_auxiliaryFlow;
    std::vector<Marker> m_markers;
};
