// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The sanitizer runtime's settings, linked into every program of the
// sanitizer build, so each one has them however it is started (CTest, an
// end-to-end script, by hand). ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS
// still override them.

// intercept_tls_get_addr=0: clang 14's runtime guesses the extent of each
// dynamic TLS block from the header glibc 2.19 to 2.24 put before it. Newer
// glibc allocates the blocks with malloc, and a block 16 bytes past a page
// start makes the guess read ASan's own chunk header instead: the leak check
// at exit then scans from an address near 0x1000 and dies ("Tracer caught
// signal 11"). Without the interception nothing is lost: such blocks are heap
// chunks reached through the thread's DTV, so the leak check still walks them.
//
// abort_on_error keeps its default here, off: an error ends the program with
// status 1 after the sanitizer's report. (An abort would bring in Qt Test's
// crash handler, which has gdb print the stack once more.)
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Leaks inside system libraries that the program cannot free: D-Bus keeps its
// connection buffers, fontconfig its caches, until the process ends; on
// Wayland, libwayland-client its proxies and Mesa's EGL its driver's set-up.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libwayland-client.so\n"
           "leak:libEGL_mesa.so\n";
}
