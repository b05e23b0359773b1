# Lists the tests of BUILD that carry none of LABELS and fails when there is one.
#   cmake -DCTEST=ctest -DBUILD=build "-DLABELS=unit;studio" -P check_labels.cmake
list(JOIN LABELS "|" alternatives)
execute_process(COMMAND ${CTEST} --test-dir ${BUILD} -N -LE "^(${alternatives})$"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
if(unlabelled)
  list(JOIN unlabelled "\n  " names)
  message(FATAL_ERROR "Tests without one of the labels ${LABELS}:\n  ${names}")
endif()
