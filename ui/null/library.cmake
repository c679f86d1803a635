# The null back end: the shared window over components that keep what is done
# to them, with no toolkit, for the tests of the shared window. Built beside
# the real back end; never a program.
add_library(veldamo_ui_null STATIC
  ${veldamo_ui_shared}
  null/src/accessibility.cpp
  null/src/components.cpp
  null/src/services.cpp
)
# null/testing: the record the tests read, not part of the contract.
target_include_directories(veldamo_ui_null PUBLIC include null/include null/testing)
target_link_libraries(veldamo_ui_null PUBLIC veldamo_ui_logic veldamo_picture)
