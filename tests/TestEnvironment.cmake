# Every test starts from the same environment, whatever the caller's: the variables that steer
# Qt, the desktop, the regional settings and the sanitizers are dropped or fixed, and each test
# has folders of its own (home, settings, data, cache, runtime, temporary files), emptied before
# every run, so that nothing of the user's is read or written and tests may run side by side.
#
# tve_test_environment(TEST [PLATFORM offscreen|none] [SET VAR=value...])
#   PLATFORM offscreen (the default) puts the test's windows on Qt's offscreen platform; none
#   leaves it unset, for scripts that start a virtual display of their own. SET adds variables or
#   overrides the fixed ones.
include_guard(GLOBAL)

# Each test's folders are in test-env/TEST; test-env.txt lists the tests.
file(WRITE ${CMAKE_BINARY_DIR}/test-env.txt "")

set_property(GLOBAL PROPERTY TVE_TEST_DROPPED_VARIABLES
    # where windows go and how they look
    DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_USE_PHYSICAL_DPI QT_QPA_FONTDIR QT_IM_MODULE
    QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS QT_XCB_GL_INTEGRATION
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    # what Qt prints and whether a warning ends the test
    QT_LOGGING_RULES QT_MESSAGE_PATTERN QT_FATAL_WARNINGS QT_DEBUG_PLUGINS
    # the desktop session, its bus and its browser
    DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_SESSION_DESKTOP
    DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER DEFAULT_BROWSER
    XDG_CONFIG_DIRS XDG_DATA_DIRS
    # regional settings beyond LANG and LC_ALL
    LANGUAGE LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES
    # sanitizers
    ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS)

# The run's first test: every test's folders, empty.
add_test(NAME test_environment
    COMMAND ${CMAKE_COMMAND} -DFOLDERS=${CMAKE_BINARY_DIR}/test-env
            -DNAMES=${CMAKE_BINARY_DIR}/test-env.txt
            -P ${CMAKE_CURRENT_LIST_DIR}/FreshTestFolders.cmake)
set_tests_properties(test_environment PROPERTIES FIXTURES_SETUP test_environment)

function(tve_test_environment test)
    cmake_parse_arguments(ARG "" "PLATFORM" "SET" ${ARGN})
    get_property(dropped GLOBAL PROPERTY TVE_TEST_DROPPED_VARIABLES)
    set(folder ${CMAKE_BINARY_DIR}/test-env/${test})
    file(APPEND ${CMAKE_BINARY_DIR}/test-env.txt "${test}\n")
    # (A test set up a second time gets its folders twice, which does no harm.)
    set(changes)
    foreach(variable IN LISTS dropped)
        list(APPEND changes "${variable}=unset:")
    endforeach()
    set(values
        HOME=${folder}/home XDG_CONFIG_HOME=${folder}/config XDG_DATA_HOME=${folder}/data
        XDG_CACHE_HOME=${folder}/cache XDG_STATE_HOME=${folder}/state
        XDG_RUNTIME_DIR=${folder}/runtime TMPDIR=${folder}/tmp LANG=C.UTF-8 LC_ALL=C.UTF-8)
    if(NOT ARG_PLATFORM OR ARG_PLATFORM STREQUAL "offscreen")
        list(APPEND values QT_QPA_PLATFORM=offscreen)
    endif()
    if(TVE_SANITIZE OR TVE_FUZZ)
        list(APPEND values UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
    endif()
    foreach(value IN LISTS values ARG_SET)
        # Only the first "=" ends the name.
        string(FIND "${value}" "=" end)
        string(SUBSTRING "${value}" 0 ${end} name)
        math(EXPR start "${end} + 1")
        string(SUBSTRING "${value}" ${start} -1 content)
        list(APPEND changes "${name}=set:${content}")
    endforeach()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${changes}")
    get_test_property(${test} FIXTURES_REQUIRED fixtures)
    if(NOT "test_environment" IN_LIST fixtures)
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED test_environment)
    endif()
endfunction()
