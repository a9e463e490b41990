# Precompiled Qt headers. Every target that reaches Qt Widgets through its
# libraries uses one precompiled header, compiled once for the whole build and
# shared through REUSE_FROM (one for the tests, with GoogleTest, one for the
# rest). The shared header holds only headers whose meaning no per-target
# macro changes: QtTest, for one, reads the test's own build folder.
# tintora_use_precompiled_headers() goes at the end of the top CMakeLists.txt,
# once every target exists. TINTORA_PCH=OFF builds without them.
option(TINTORA_PCH "Precompile the Qt headers shared by the targets" ON)

set(tintora_pch_qt_headers
  <algorithm> <functional> <memory> <optional> <string> <vector>
  <QApplication> <QClipboard> <QColor> <QCoreApplication> <QFont> <QGroupBox>
  <QGuiApplication> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent>
  <QObject> <QPainter> <QPixmap> <QPoint> <QPushButton> <QRect> <QScreen>
  <QString> <QStringList> <QTextCursor> <QTimer> <QWidget> <QWindow>)

# Every target that `target` links, directly or through the libraries' own
# interfaces, into the variable named by `out`.
function(tintora_linked_targets target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    # Imported targets of packages found in a folder below are not targets
    # here; their names still count.
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND current STREQUAL target)
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      # Generator expressions name no target this walk can follow.
      if(link AND NOT link MATCHES "^\\$<" AND NOT link MATCHES "-NOTFOUND$")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The targets of `dir` and of the folders below it.
function(tintora_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tintora_targets_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A target can share the precompiled header when it is compiled with the same
# options as the header's own target: the warnings that every target has, the
# options set for the whole build (the sanitizers) and GoogleTest's, but none
# of its own or from its other libraries (glib's -pthread, for one, defines a
# macro the header was compiled without). A package's target that is not
# visible here could bring options unseen, so only Qt's, GoogleTest's and
# X11's count as known.
function(tintora_can_share_pch target linked out)
  set(result TRUE)
  if(NOT "tintora_warnings" IN_LIST linked)
    set(result FALSE)
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  get_property(build_options DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY COMPILE_OPTIONS)
  if(options AND NOT "${options}" STREQUAL "${build_options}")
    set(result FALSE)
  endif()
  foreach(link IN LISTS linked)
    if(link STREQUAL "tintora_warnings" OR link MATCHES "^(Qt6|GTest|X11)::")
      continue()
    endif()
    if(TARGET ${link})
      get_target_property(interface_options ${link} INTERFACE_COMPILE_OPTIONS)
      if(interface_options)
        set(result FALSE)
      endif()
    elseif(link MATCHES "::")
      set(result FALSE)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(tintora_add_pch_host name)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/empty.cpp)
  target_link_libraries(${name} PRIVATE tintora_warnings Qt6::Widgets ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

function(tintora_use_precompiled_headers)
  if(NOT TINTORA_PCH)
    return()
  endif()
  tintora_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(hosts_made FALSE)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    tintora_linked_targets(${target} linked)
    if(NOT "Qt6::Widgets" IN_LIST linked)
      continue()
    endif()
    tintora_can_share_pch(${target} "${linked}" can_share)
    if(NOT can_share)
      continue()
    endif()
    if(NOT hosts_made)
      tintora_add_pch_host(tintora_pch_qt)
      target_precompile_headers(tintora_pch_qt PRIVATE ${tintora_pch_qt_headers})
      set(hosts_made TRUE)
    endif()
    # GCC 12 loses the system-header mark of the code a precompiled header
    # brings, so libstdc++'s known false -Warray-bounds and -Wstringop-overflow
    # on std::string copies then surface in the code that inlined them. The
    # clang build keeps its own bounds warnings, and AddressSanitizer checks
    # every copy at run time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    # Most targets have nothing for moc, and loading the header would cost
    # their empty moc file a second where it now costs nothing.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if("GTest::gtest" IN_LIST linked OR "GTest::GTest" IN_LIST linked)
      if(NOT TARGET tintora_pch_qt_gtest)
        find_package(GTest REQUIRED)
        tintora_add_pch_host(tintora_pch_qt_gtest GTest::gtest)
        target_precompile_headers(tintora_pch_qt_gtest PRIVATE
          ${tintora_pch_qt_headers} <gtest/gtest.h>)
      endif()
      target_precompile_headers(${target} REUSE_FROM tintora_pch_qt_gtest)
    else()
      target_precompile_headers(${target} REUSE_FROM tintora_pch_qt)
    endif()
  endforeach()
endfunction()
