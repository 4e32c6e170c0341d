/*
 * Maps each configuration item to a registry path and reads or writes it there. The small helpers
 * build the paths and convert the types, so the public functions mostly name a value and its
 * default. Reads follow one pattern: the variable is given its default first and the registry
 * replaces it only when a value is found.
 */
#include "config/ConfigurationStore.h"

#include "host/inlet/HostRegistry.h"

namespace {

constexpr const char* ConfigurationKey = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration";
constexpr const char* CommsKey = "Inlets\\InletKernel\\CorvanMirelControl\\Communications";
constexpr const char* GpibCommsKey = "Inlets\\InletKernel\\GPIBComms";
constexpr const char* CommsInstrumentKey = "PUMP";
constexpr const char* DetectorInstrumentKey = "DETECTOR";

constexpr int DefaultGradientMode = 3;
constexpr int DefaultDetectorGpibAddress = 1;

CString ConfigurationPath(const char* valueName) {
    return CString(ConfigurationKey) + "\\" + valueName;
}

CString CommPortPath() {
    return CString(CommsKey) + "\\Comm Port";
}

CString PumpGpibAddressPath() {
    // The first argument has no effect on the result; the instrument key alone selects the path.
    return GetGpibAddressPath("CorvanMirel", CommsInstrumentKey);
}

int ReadFlag(const char* valueName) {
    int value = 0;
    ReadRegistryPath(ConfigurationPath(valueName), value);
    return value;
}

// Volumes are kept as doubles; the dialogs work in single precision.
float ReadVolume(const char* valueName, float defaultVolume) {
    // Widening a float to double and narrowing it again is exact, so a volume such as 2.4f comes
    // back as the same float.
    double value = defaultVolume;
    ReadRegistryPath(ConfigurationPath(valueName), value);
    return static_cast<float>(value);
}

void WriteVolume(const char* valueName, float volume) {
    WriteRegistryPath(ConfigurationPath(valueName), static_cast<double>(volume));
}

} // namespace

int GetGradientMode() {
    const CString path = ConfigurationPath("Gradient");
    int mode = DefaultGradientMode;
    // This read can write: a missing mode is stored at once, so the registry afterwards holds the
    // 3 that callers were given.
    if (!ReadRegistryPath(path, mode))
        WriteRegistryPath(path, mode);
    return mode;
}

void SetGradientMode(int mode) {
    WriteRegistryPath(ConfigurationPath("Gradient"), mode);
}

int GetSampleHeaterConfig() {
    // The name contains a further level, so this flag lies under Configuration\Gradient, not
    // directly under Configuration like the other flags.
    return ReadFlag("Gradient\\SampleHeater");
}

int GetPlateFeederConfig() {
    return ReadFlag("RoboticPlateFeeder");
}

int GetMicroDumperConfig() {
    return ReadFlag("MicroDumper");
}

void GetUserConfiguration(CString& syringeSize, float& loopVolume, float& bufferVolume,
                          float& needleTubingVolume) {
    syringeSize = UserConfigurationDefaults::syringeSize;
    ReadRegistryPath(ConfigurationPath("Syringe Size"), syringeSize);
    loopVolume = ReadVolume("Loop Volume", UserConfigurationDefaults::loopVolume);
    bufferVolume = ReadVolume("Buffer Volume", UserConfigurationDefaults::bufferVolume);
    needleTubingVolume = ReadVolume("Needle Tubing Volume", UserConfigurationDefaults::needleTubingVolume);
}

void SetUserConfiguration(const CString& syringeSize, float loopVolume, float bufferVolume,
                          float needleTubingVolume) {
    WriteRegistryPath(ConfigurationPath("Syringe Size"), static_cast<LPCTSTR>(syringeSize));
    WriteVolume("Loop Volume", loopVolume);
    WriteVolume("Buffer Volume", bufferVolume);
    WriteVolume("Needle Tubing Volume", needleTubingVolume);
}

// No defaults are set here, so callers must initialise both variables before the call.
void GetCommsConfiguration(int& gpibAddress, int& commPort) {
    ReadRegistryPath(PumpGpibAddressPath(), gpibAddress);
    ReadRegistryPath(CommPortPath(), commPort);
}

void SetCommsConfiguration(int gpibAddress, int commPort) {
    WriteRegistryPath(PumpGpibAddressPath(), gpibAddress);
    WriteRegistryPath(CommPortPath(), commPort);
}

int GetDetectorGpibAddress() {
    int address = DefaultDetectorGpibAddress;
    ReadRegistryPath(GetGpibAddressPath("CorvanMirel", DetectorInstrumentKey), address);
    return address;
}

CString GetGpibAddressPath(const CString&, const CString& instrumentKey) {
    // An empty key would otherwise give a path with an empty level in it. "PUMP" gives
    // "Inlets\InletKernel\GPIBComms\PUMP\Address".
    if (instrumentKey.IsEmpty())
        return CString();
    return CString(GpibCommsKey) + "\\" + instrumentKey + "\\Address";
}

void StripQuotes(CString& text) {
    if (!text.IsEmpty() && text[0] == '"')
        text.Delete(0);
    // Emptiness is tested again because the first removal may have taken the only character: a
    // lone quote becomes empty text, and the index would then be -1.
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '"')
        text.Delete(text.GetLength() - 1);
}
