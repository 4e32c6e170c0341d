// A library with the module's entry points whose start-up fails, as a broken module's would.

extern "C" {
__attribute__((visibility("default"))) int CorvanMirelStartup(void) {
    return 0;
}
__attribute__((visibility("default"))) void CorvanMirelShutdown(void) {}
}
