# Pictures and help pages of the side-bar widgets, compiled into luar_widgets
# under ":/Resources/". The icons are drawn as SVG here and rendered to PNG at
# build time; the help pages and their style sheet are copied as they are.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB widget_icon_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icons/*.svg)
file(GLOB widget_help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help/*.html
     ${CMAKE_CURRENT_LIST_DIR}/help/*.css)

set(widget_resource_dir ${CMAKE_CURRENT_BINARY_DIR}/widget_resources)
set(widget_resource_files)
foreach(svg ${widget_icon_sources})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${widget_resource_dir}/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${widget_resource_dir}
    COMMAND ${RSVG_CONVERT} ${svg} -o ${png}
    DEPENDS ${svg}
    COMMENT "Rendering ${name}.png"
    VERBATIM)
  list(APPEND widget_resource_files ${png})
endforeach()
foreach(html ${widget_help_sources})
  get_filename_component(name ${html} NAME)
  set(out ${widget_resource_dir}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${html} ${out}
    DEPENDS ${html}
    VERBATIM)
  list(APPEND widget_resource_files ${out})
endforeach()

qt_add_resources(luar_widgets luar_widget_resources
  PREFIX "/Resources"
  BASE ${widget_resource_dir}
  FILES ${widget_resource_files})
