# Boost.Math is header-only, and Debian's headers serve the Windows and
# the WebAssembly builds as they are; but /usr/include as a whole must not
# come in, its C library's headers are Linux's. A folder of the build holds
# only a link to the boost folder.
set(TARVELLO_BOOST_HEADERS /usr/include/boost CACHE PATH "Boost's headers (Debian's libboost-math-dev)")
if(NOT EXISTS ${TARVELLO_BOOST_HEADERS}/math/special_functions/gamma.hpp)
    message(FATAL_ERROR "Boost.Math's headers are missing in ${TARVELLO_BOOST_HEADERS}: install libboost-math-dev")
endif()
set(tarvello_boost_ordner ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${tarvello_boost_ordner})
file(CREATE_LINK ${TARVELLO_BOOST_HEADERS} ${tarvello_boost_ordner}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED GLOBAL)
set_target_properties(Boost::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${tarvello_boost_ordner})
target_compile_definitions(Boost::headers INTERFACE BOOST_ALL_NO_LIB)
