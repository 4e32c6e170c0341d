/*
 * Works out the whole plan once, in the constructor, from the MethodProgram it keeps. The
 * gradient's course gives both the composition and the pump's flow, the auxiliary course gives the
 * second flow, and the events give the markers. CompositionAt asks the program again instead of
 * searching the stored points.
 */
#include "apps/preview/GradientPreview.h"

#include <algorithm>
#include <utility>

namespace {

// A is what B and C leave of 100: with B at 30 and C at 10, A is 60.
GradientPreview::Composition CompositionOf(const GradientProgram::Point& point) {
    return {point.minutes, 100.0f - point.percentB - point.percentC, point.percentB, point.percentC};
}

std::vector<GradientPreview::Flow> FlowsOf(const std::vector<GradientProgram::Point>& course) {
    std::vector<GradientPreview::Flow> flows;
    for (const GradientProgram::Point& point : course)
        flows.push_back({point.minutes, point.flow});
    return flows;
}

std::string EventText(const CCorvanMirelExternalEvent& event) {
    std::string text = event.GetEventString().GetStdString() + " " + event.GetActionString().GetStdString();
    const CString parameter = event.GetParameterString();
    if (!parameter.IsEmpty())
        text += " " + parameter.GetStdString();
    return text;
}

} // namespace

GradientPreview::GradientPreview(MethodProgram program)
    : m_program(std::move(program)) {
    const std::vector<GradientProgram::Point> course = m_program.gradient.Course(RunMinutes());
    for (const GradientProgram::Point& point : course)
        m_composition.push_back(CompositionOf(point));
    m_flow = FlowsOf(course);
    m_auxiliaryFlow = FlowsOf(m_program.auxiliary.Course(RunMinutes()));
    ReadEvents();
}

void GradientPreview::ReadEvents() {
    for (const CCorvanMirelExternalEvent& event : m_program.events.Events()) {
        // Events at the start ("Init") are carried out at once when the run starts.
        const double minutes = std::max(0.0, static_cast<double>(event.Time()));
        // Stopping at the first late event relies on Events() being in time order; an event
        // exactly at the end of the run is kept.
        if (minutes > RunMinutes())
            break;
        // Only the last marker is compared, so equal times must be neighbours. Negative times have
        // become 0 by now and share the marker of events at 0.
        if (!m_markers.empty() && m_markers.back().minutes == minutes)
            m_markers.back().label += ", " + EventText(event);
        else
            m_markers.push_back({minutes, EventText(event)});
    }
}

bool GradientPreview::UsesSolventC() const {
    return std::ranges::any_of(m_composition, [](const Composition& point) { return point.percentC > 0.0f; });
}

bool GradientPreview::UsesAuxiliaryPump() const {
    return std::ranges::any_of(m_auxiliaryFlow, [](const Flow& point) { return point.flow > 0.0f; });
}

GradientPreview::Composition GradientPreview::CompositionAt(double minutes) const {
    return CompositionOf(m_program.gradient.At(minutes));
}

// The points are enough, since the flow runs straight between them. The result is 0 when neither
// pump delivers.
float GradientPreview::HighestFlow() const {
    float highest = 0.0f;
    for (const std::vector<Flow>* course : {&m_flow, &m_auxiliaryFlow})
        for (const Flow& point : *course)
            highest = std::max(highest, point.flow);
    return highest;
}
