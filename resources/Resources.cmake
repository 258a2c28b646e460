# The resource collection under ":/Resources/", built from committed sources:
# every resources/icons/NAME.svg is rendered at build time with rsvg-convert into
# NAME.png at the size the SVG declares; every file in resources/files (help pages,
# style sheet) goes in as it is; every resources/translations/luqt_LANG.ts is compiled
# with lrelease into luqt_LANG.qm. The collection is linked into the library given
# as the first argument, so every program that links it finds the files.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(luar_add_resources target)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/resources-generated)
  file(MAKE_DIRECTORY ${gen_dir})
  file(GLOB svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/*.svg)
  file(GLOB plain CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/files/*)
  set(outputs)
  foreach(svg ${svgs})
    # NAME_WLE: a name may hold a dot of its own ("filesave-2.0").
    get_filename_component(name ${svg} NAME_WLE)
    set(png ${gen_dir}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${name}.png"
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()
  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/*.ts)
  foreach(ts ${catalogues})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${gen_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling ${name}.qm"
      VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  foreach(file ${plain})
    get_filename_component(name ${file} NAME)
    set(copy ${gen_dir}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND outputs ${copy})
  endforeach()
  qt_add_resources(${target} luar_resources
    PREFIX "/Resources"
    BASE ${gen_dir}
    FILES ${outputs})
endfunction()
