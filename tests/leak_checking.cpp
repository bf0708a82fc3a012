// Once the graphics driver is unloaded, nothing points at its caches any more, and the leak checker would report
// them. So under the sanitizers a library stays loaded, and every leak that is reported is a real one.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
