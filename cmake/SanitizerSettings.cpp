// Linked into every program. The graphics driver and the session bus keep memory until the process ends.
#if __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The suppressions go by library name, so the libraries must still be loaded at exit.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
