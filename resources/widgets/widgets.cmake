# Pictures and help pages of the side-bar widgets, compiled into luar_widgets
# under ":/Resources/". The icons are drawn as SVG here and rendered to PNG at
# build time by the rule of Resources.cmake; the help pages and their style sheet
# are copied as they are.
file(GLOB widget_icon_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icons/*.svg)
file(GLOB widget_help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help/*.html
     ${CMAKE_CURRENT_LIST_DIR}/help/*.css)

set(widget_resource_dir ${CMAKE_CURRENT_BINARY_DIR}/widget_resources)
set(widget_resource_files)
luar_render_svgs(widget_resource_files ${widget_resource_dir} ${widget_icon_sources})
luar_copy_files(widget_resource_files ${widget_resource_dir} ${widget_help_sources})

qt_add_resources(luar_widgets luar_widget_resources
  PREFIX "/Resources"
  BASE ${widget_resource_dir}
  FILES ${widget_resource_files})
