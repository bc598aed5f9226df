// Linked into the program only in the sanitizer build. ASAN_OPTIONS and LSAN_OPTIONS from the
// environment still override these defaults.

// GLib and GTK are built without frame pointers, so the fast unwinder's allocation stacks end at
// g_malloc, and a leak suppression that names the library above it can never match. The full
// unwind at every allocation costs the sanitizer build about a second of start-up.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

// A clean quit prints nothing, even when a suppression matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
