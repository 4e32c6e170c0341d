// Writes the seeds of the fuzz targets whose inputs are made by the code itself rather than found in
// the test data: method files, document files, status blocks, registry files and the frames of the
// session's connections.
//
//     fuzz_seeds <folder>      makes <folder>/<target>/... for those targets

#include "config/ConfigurationStore.h"
#include "host/framework/DocumentFileFormat.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodFileFormat.h"
#include "platform/system/FrameReader.h"
#include "platform/system/Registry.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WireMessage.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CInletSystemStatus.h"
#include "tests/host/method/ChangedMethod.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Creates the missing folders on the way and replaces a seed left by an earlier run. The stream
// inserts a std::string by its length, so zero bytes in the binary seeds reach the file, and
// binary mode keeps them untranslated.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Throws when the method cannot be written. Nothing in this program catches that, so the run ends
// there instead of leaving an empty seed.
std::string MethodText(const CorvanMirelMethod& method) {
    std::string text;
    CString error;
    if (!MethodFileFormat::Write(method, text, error))
        throw std::runtime_error("cannot write a method: " + std::string(error));
    return text;
}

// The two method texts are used twice: alone as method files, and as stored objects inside the
// document containers, because the document target reads each part's text as a method too. The
// CNotes part is plain text with a line break, not a written method.
void WriteMethodSeeds(const fs::path& folder) {
    const std::string fresh = MethodText(CorvanMirelMethod());
    const std::string changed = MethodText(ChangedMethod());
    WriteFile(folder / "method_file" / "new.json", fresh);
    WriteFile(folder / "method_file" / "changed.json", changed);
    WriteFile(
        folder / "document_file" / "two_objects",
        DocumentFileFormat::Write({{"CCorvanMirelViewsData", changed}, {"CNotes", "a note\nof two lines"}}));
    WriteFile(folder / "document_file" / "one_object",
              DocumentFileFormat::Write({{"CCorvanMirelViewsData", fresh}}));
}

// Puts the message byte in front of the record's wire bytes. The byte is added by count, since
// '\0' given as a C string would add nothing.
template <class Record> std::string Block(char message, const Record& record) {
    const auto wire = record.ToWire();
    return std::string(1, message) + std::string(wire.begin(), wire.end());
}

void WriteStatusSeeds(const fs::path& folder) {
    CCorvanMirelStatus running;
    running.running = 1;
    running.error = 2;
    running.notReady = 1;
    running.SetErrorInfo("Pump overpressure");
    running.SetStatusInfo("Running");
    running.flow = 0.3f;
    running.auxFlow = 0.05f;
    running.pressure = 2500.0f;
    running.solventSelectValve = 3;
    running.injectorValve = 0;
    running.columnTemperature = 35.0f;
    CInletSystemStatus system;
    system.GetNotReady() = 2;
    system.SetNotReadyInfo("Door open");
    system.GetFlow() = 0.2f;
    // The first byte chooses the message (StatusRecordFuzzer.cpp).
    WriteFile(folder / "status_record" / "instrument", Block('\0', running));
    // A default-constructed record, beside the filled one above. The target takes the first byte
    // modulo 4, so 0, 1 and 2 choose the three record messages; 3 would take the message number
    // from two more bytes.
    WriteFile(folder / "status_record" / "instrument_direct", Block('\1', CCorvanMirelStatus()));
    WriteFile(folder / "status_record" / "system", Block('\2', system));
}

void WriteRegistrySeeds(const fs::path& folder) {
    const fs::path path = folder / "registry_file" / "configured.sqlite3";
    fs::create_directories(path.parent_path());
    // SQLite would open an existing file and keep its old content, so the seed starts from none. A
    // missing file is no error here.
    fs::remove(path);
    // From here until the backend is taken out, the configuration setters write into the seed
    // file.
    Registry::Install(std::make_unique<SqliteRegistryBackend>(path.string()));
    SetGradientMode(4);
    SetUserConfiguration("100", 1.5f, 2.5f, 3.5f);
    SetCommsConfiguration(7, 2);
    Registry::Current().WriteValue(RegistryHive::CurrentUser, *RegistryPath::Parse("Software\\Orvantis"),
                                   "Binary", RegistryValue(RegistryValue::Bytes{1, 2, 3}));
    Registry::Install(nullptr);
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A send or post payload as the session link writes it.
std::string MessagePayload(std::uint32_t id, UINT message, WPARAM wParam, LPARAM lParam) {
    WireWriter writer;
    writer.U32(id);
    // The handle needs more than 32 bits: its upper half is 0x12345, its lower half 7.
    WireMessage::Write(writer, HandleFromValue(0x1234500000007), message, wParam, lParam);
    return Bytes(writer.Get());
}

std::string Frame(std::uint16_t type, const std::string& payload) {
    return Bytes(
        FrameReader::Encode(type, {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}));
}

void WriteSessionLinkSeeds(const fs::path& folder) {
    std::string record = "a status record";
    COPYDATASTRUCT copyData;
    copyData.dwData = 0xC123;
    // 15 bytes, without the terminating zero.
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = record.data();
    const std::string send = MessagePayload(7, WM_USER + 1, 2, 40);
    // The lParam is the address of copyData, which points into record, so both must live until the
    // payload is written.
    const std::string copy =
        MessagePayload(8, WM_COPYDATA, 0x1234500000001, reinterpret_cast<LPARAM>(&copyData));
    const std::string post = MessagePayload(0, WM_CLOSE, 0, 0);
    WireWriter answer;
    // Answers the send above: the same id, 7, then a 64-bit result.
    answer.U32(7).U64(42);
    WriteFile(folder / "wire_message" / "send", send);
    WriteFile(folder / "wire_message" / "copy_data", copy);
    WriteFile(folder / "wire_message" / "post", post);
    // The first byte sets the pieces the stream is fed in (FrameReaderFuzzer.cpp).
    WriteFile(folder / "frame_reader" / "session",
              "\x05" + Frame(WireMessage::SendFrame, send) + Frame(WireMessage::SendFrame, copy) +
                  Frame(WireMessage::PostFrame, post) + Frame(WireMessage::AnswerFrame, Bytes(answer.Get())));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // The registry functions must never reach the user's own file.
    setenv("ORVANTIS_REGISTRY", (folder / "unused.sqlite3").c_str(), 1);
    // The writers fill separate subfolders, so their order is free, but the registry path must be
    // set before them.
    WriteMethodSeeds(folder);
    WriteStatusSeeds(folder);
    WriteRegistrySeeds(folder);
    WriteSessionLinkSeeds(folder);
    return 0;
}
