find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(tests)
add_sources(tests tests/engine tests/app tests/world tests/combat tests/screens tests/content)
target_link_libraries(tests PRIVATE harness GTest::gtest_main)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
