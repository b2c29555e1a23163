#ifdef __SANITIZE_ADDRESS__

/// The software rasteriser loses track of some of its own compiled shaders, which is not ours to mend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}

#endif
