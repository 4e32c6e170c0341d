#include "apps/orvantis/samplelist/InjectionRecord.h"

const char* InjectionRecord::ResultName(Result result) {
    switch (result) {
    case Result::Pending:
        return "pending";
    case Result::Running:
        return "running";
    case Result::Done:
        return "done";
    case Result::Stopped:
        return "stopped";
    case Result::Aborted:
        return "aborted";
    case Result::Skipped:
        return "skipped";
    }
    return "";
}
