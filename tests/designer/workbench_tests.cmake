# The template, printing, picture export and the balancing aid.
add_executable(designer_workbench_test workbench_test.cpp)
set_target_properties(designer_workbench_test PROPERTIES AUTOMOC ON)
target_link_libraries(designer_workbench_test PRIVATE quellar_designer_fixture)
quellar_warnings(designer_workbench_test)
add_test(NAME designer.workbench COMMAND designer_workbench_test)
set_tests_properties(designer.workbench PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C"
                     TIMEOUT 120)
