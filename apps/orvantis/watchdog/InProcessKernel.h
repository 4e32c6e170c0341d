#pragma once
// The simulated kernel inside the host's process (the scripted session's, on its virtual clock): it has ended
// when its window is gone, and starts again by opening its window anew (the LC keeps its state).

#include "apps/orvantis/watchdog/KernelProcess.h"

class InletKernelWindow;

class InProcessKernel : public KernelProcess {
public:
    explicit InProcessKernel(InletKernelWindow& kernel);

    bool Start(std::string& error) override;
    bool HasEnded() override;
    void Kill() override;
    std::string Describe() const override;

private:
    InletKernelWindow& m_kernel;
};
