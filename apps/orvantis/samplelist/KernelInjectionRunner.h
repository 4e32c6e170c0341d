#pragma once
// Runs an injection as the inject dialog's Run Method does: the kernel is asked to run a method file
// named by a global atom. The operator's method file is not touched: the method as run, with the
// injection's vial and volume, is written into the injection's own results folder, and its SHA-256
// kept in the injection's record. The request goes from a posted message, so the queue never asks
// for a run while it is being told of the one before.

#include "apps/orvantis/samplelist/InjectionRunner.h"
#include "platform/window/CWnd.h"

#include <functional>
#include <string>

class KernelInjectionRunner : public CWnd, public InjectionRunner {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    using Refused = std::function<void(const std::string& why)>;
    static constexpr const char* noKernel = "The LC does not answer: the injection could not be run.";
    static constexpr const char* kernelRefused = "The LC refused to run the method.";

    // Results go under `resultsFolder`, one folder per injection.
    KernelInjectionRunner(std::string resultsFolder, Refused refused);

    void SetResultsFolder(std::string folder) { m_resultsFolder = std::move(folder); }
    // The hidden window; false when it cannot be made.
    bool Open();

    bool Start(InjectionRecord& injection, std::string& why) override;
    void Stop() override;

    // "<results>/<number> <sample>": the folder of an injection's method as run and trend files.
    std::string FolderOf(const InjectionRecord& injection) const;

protected:
    LRESULT OnRunRequest(WPARAM wParam, LPARAM lParam);

private:
    bool WriteMethodAsRun(InjectionRecord& injection, std::string& why) const;
    static LRESULT Request(UINT message, const std::string& methodFile);

    std::string m_resultsFolder;
    Refused m_refused;
    std::string m_running; // the method file asked for last
    // A run is to be asked for when the posted request comes; a stop before then cancels it.
    bool m_runAsked = false;
};
