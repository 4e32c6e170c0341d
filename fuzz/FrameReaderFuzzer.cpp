// The byte stream of a session's connection as another process may write it: fed to the frame reader
// in the pieces the first byte's bits cut it into, it must give the same frames and the same damage as
// the whole stream fed at once, each frame of a known type and within the limit.

#include "platform/system/FrameReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// The types of the session link's stream.
constexpr std::uint16_t highestType = 4;

struct Outcome {
    std::vector<Frame> frames;
    bool damaged = false;
};

void TakeFrames(FrameReader& reader, Outcome& outcome) {
    while (reader.HasFrame()) {
        Frame frame = reader.TakeFrame();
        if (frame.type == 0 || frame.type > highestType || frame.payload.size() > FrameReader::maxPayload)
            std::abort();
        outcome.frames.push_back(std::move(frame));
    }
}

Outcome FeedInPieces(std::span<const std::uint8_t> stream, std::size_t piece) {
    FrameReader reader(highestType);
    Outcome outcome;
    for (std::size_t start = 0; start < stream.size() && !outcome.damaged; start += piece) {
        outcome.damaged = !reader.Feed(stream.subspan(start, std::min(piece, stream.size() - start)));
        TakeFrames(reader, outcome);
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    const Outcome whole = FeedInPieces(stream, stream.size() + 1);
    const Outcome pieces = FeedInPieces(stream, std::size_t{data[0]} + 1);
    if (whole.damaged != pieces.damaged || whole.frames.size() != pieces.frames.size())
        std::abort();
    for (std::size_t i = 0; i < whole.frames.size(); ++i) {
        if (whole.frames[i].type != pieces.frames[i].type ||
            whole.frames[i].payload != pieces.frames[i].payload)
            std::abort();
    }
    return 0;
}
