# A relocatable installation, for find_package(kpl) and pkg-config.
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kpl)

install(TARGETS kpls kplcore EXPORT kpl)
install(DIRECTORY include/kpl TYPE INCLUDE)
install(EXPORT kpl NAMESPACE kpl:: FILE kplConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(kplConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kplConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_includedir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/kpls.pc.in kpls.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kpls.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
