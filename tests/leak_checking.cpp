// Once the graphics driver is unloaded, nothing points at its caches any more, and the leak checker would report
// them. So under the sanitizers a library stays loaded, and every leak that is reported is a real one.
//
// The runtime also follows each thread's blocks of dynamic thread-local storage, by watching them being handed out.
// For the graphics driver it notes some of them wrongly, and at exit the leak checker then crashes reading memory
// that is not there: in a few tests, and only where the folder's path puts the process's memory just so. Without the
// watching it scans no dynamic thread-local storage, which no test's memory is found through alone.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
