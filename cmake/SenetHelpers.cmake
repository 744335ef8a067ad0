# senet_add_test(NAME SOURCES file... LIBS lib...)
# One QtTest executable per suite, run by CTest offscreen with the C locale
# so that nothing depends on the machine's language settings.
function(senet_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 900)
endfunction()

# A private Firebird server on loopback for the tests that go through a
# server rather than the embedded engine. CTest starts it before the first
# such test and stops it after the last.
set(SENET_TEST_SERVER_DIR ${CMAKE_BINARY_DIR}/test-firebird-server)
set(SENET_TEST_SERVER_PORT 30517 CACHE STRING "Loopback port of the tests' Firebird server")
set(SENET_TEST_SERVER_USER SYSDBA)
set(SENET_TEST_SERVER_PASSWORD quillbend)

function(senet_register_test_server)
    set(script ${PROJECT_SOURCE_DIR}/tests/server/firebird-server.sh)
    add_test(NAME firebird_server_start COMMAND ${script} start ${SENET_TEST_SERVER_DIR}
             ${SENET_TEST_SERVER_PORT} ${SENET_TEST_SERVER_USER} ${SENET_TEST_SERVER_PASSWORD})
    add_test(NAME firebird_server_stop COMMAND ${script} stop ${SENET_TEST_SERVER_DIR})
    set_tests_properties(firebird_server_start PROPERTIES FIXTURES_SETUP firebird_server)
    set_tests_properties(firebird_server_stop PROPERTIES FIXTURES_CLEANUP firebird_server)
endfunction()

# senet_add_server_test(NAME SOURCES file... LIBS lib...): a test that needs
# the server; it finds it through SENET_TEST_SERVER ("127.0.0.1/port") and the
# login in SENET_TEST_SERVER_USER / SENET_TEST_SERVER_PASSWORD.
function(senet_add_server_test name)
    senet_add_test(${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED firebird_server
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;SENET_TEST_SERVER=127.0.0.1/${SENET_TEST_SERVER_PORT};SENET_TEST_SERVER_USER=${SENET_TEST_SERVER_USER};SENET_TEST_SERVER_PASSWORD=${SENET_TEST_SERVER_PASSWORD}")
endfunction()
