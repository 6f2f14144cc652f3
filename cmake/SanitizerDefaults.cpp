// Linked into every program of the sanitizer build, so that each behaves the same however it is started.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

/// System libraries that keep memory until exit. Nothing of ours belongs in this list.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:swrast_dri\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Keeps the graphics driver loaded. Once it is unloaded, what it held looks leaked and has no name to
/// suppress.
int dlclose(void* /*library*/) {
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier)
