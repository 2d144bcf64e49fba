# JUCE's modules compiled once into one static library, linked by the application and every test.
find_package(JUCE 7.0.5 CONFIG REQUIRED)
# The framework's own Linux web streams have no TLS; its curl backend verifies HTTPS peers against
# the system's trust store.
find_package(CURL REQUIRED)

add_library(zjuce STATIC)
target_link_libraries(zjuce
    PRIVATE
        juce::juce_core
        juce::juce_cryptography
        juce::juce_data_structures
        juce::juce_events
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_lto_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS
        CURL::libcurl)

set(ZJUCE_DEFINITIONS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_XRANDR=1
    JUCE_USE_XINERAMA=1)
target_compile_definitions(zjuce PUBLIC ${ZJUCE_DEFINITIONS})

# Consumers see the module headers and settings, but never the module sources again.
target_include_directories(zjuce SYSTEM PUBLIC ${JUCE_MODULES_DIR})
target_compile_definitions(zjuce PUBLIC
    LINUX=1
    $<IF:$<CONFIG:DEBUG>,DEBUG=1 _DEBUG=1,NDEBUG=1 _NDEBUG=1>
    JUCE_MODULE_AVAILABLE_juce_core=1
    JUCE_MODULE_AVAILABLE_juce_cryptography=1
    JUCE_MODULE_AVAILABLE_juce_data_structures=1
    JUCE_MODULE_AVAILABLE_juce_events=1
    JUCE_MODULE_AVAILABLE_juce_graphics=1
    JUCE_MODULE_AVAILABLE_juce_gui_basics=1
    JUCE_MODULE_AVAILABLE_juce_gui_extra=1)
# JUCE's headers are not warning-clean under our flags
target_compile_options(zjuce PRIVATE -w)
