#pragma once
// The host's gradient preview: a window beside the main window with the planned run of the method
// file the host has open (GradientChartView), redrawn whenever that file is another one or has changed.
// It opens where it was last, while that is on the screen.
// A method that is not saved yet, or a file that cannot be read, is said in the chart's title.

#include "apps/orvantis/preview/MethodFollower.h"

#include <memory>

class GradientChartView;
class RememberedPlace;

class GradientPreviewWindow : public MethodFollower {
public:
    static constexpr const char* Title = "Gradient Preview";
    static constexpr const char* PlacementName = "GradientPreview";

    GradientPreviewWindow();
    ~GradientPreviewWindow() override;
    GradientPreviewWindow(const GradientPreviewWindow&) = delete;
    GradientPreviewWindow& operator=(const GradientPreviewWindow&) = delete;

    void ShowMethod(const std::string& path, int left, int top) override;
    void MethodChanged(const std::string& path) override;

    bool IsShown() const;
    GradientChartView& View() { return *m_view; }

private:
    void Load(const std::string& path);

    std::unique_ptr<GradientChartView> m_view;
    // Owned by the view.
    RememberedPlace* m_place;
};
