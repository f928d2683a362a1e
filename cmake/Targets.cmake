# Helpers for defining targets. Sources are found by glob, so a new file needs no edit here.

# Precompiles headers once; a target uses them with target_precompile_headers(... REUSE_FROM name).
function(morvek_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span>
                            <string> <string_view> <unordered_map> <utility> <variant> <vector> ${arg_HEADERS})
endfunction()

set(MORVEK_QT Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
morvek_precompiled(pch_core)
morvek_precompiled(pch_qt LIBRARIES ${MORVEK_QT}
  HEADERS <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
          <QListWidget> <QMainWindow> <QMenu> <QPainter> <QPushButton> <QTimer>)

# The static library morvek_<folder>. Only the sources whose path matches qt_sources can see Qt.
function(morvek_folder folder qt_sources)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  set(with_qt ${sources})
  list(FILTER with_qt INCLUDE REGEX ${qt_sources})
  list(FILTER sources EXCLUDE REGEX ${qt_sources})

  add_library(morvek_${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(morvek_${folder} REUSE_FROM pch_core)
  if(with_qt)
    add_library(morvek_${folder}_qt OBJECT ${with_qt})
    target_link_libraries(morvek_${folder}_qt PRIVATE ${MORVEK_QT})
    target_precompile_headers(morvek_${folder}_qt REUSE_FROM pch_qt)
    target_sources(morvek_${folder} PRIVATE $<TARGET_OBJECTS:morvek_${folder}_qt>)
  endif()
endfunction()

# The target <name>, which makes files of the program directory. The other arguments are those of add_custom_command.
function(morvek_data_files name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUT;COMMAND;DEPENDS")
  add_custom_command(${ARGN} VERBATIM)
  add_custom_target(${name} DEPENDS ${arg_OUTPUT})
  add_dependencies(morvek_data ${name})
endfunction()
