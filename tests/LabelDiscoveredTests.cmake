# Labels every test that gtest_discover_tests finds in TARGET with each of the labels that follow.
#
# A list handed to gtest_discover_tests(... PROPERTIES LABELS "a;b") is flattened on its way into the
# generated script, leaving the label "a" and a stray property "b". The discovery keeps the names it
# found in TARGET_TESTS, and a script that ctest reads after it labels those.
function(tonvista_label_discovered_tests target)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
    file(WRITE "${script}"
        "if(${target}_TESTS)\n"
        "    set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${ARGN}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
