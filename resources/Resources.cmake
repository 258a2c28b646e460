# The resource collections under ":/Resources/", built from committed sources.
# Every SVG icon is rendered at build time with rsvg-convert into NAME.png at the
# size the SVG declares, by one rule for both collections; every
# resources/translations/luqt_LANG.ts is compiled with lrelease into luqt_LANG.qm.
# luar_add_resources links the program's collection into the library given as its
# argument, so every program that links it finds the files.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Appends to OUT_VAR the PNG rendered into GEN_DIR from each SVG given.
function(luar_render_svgs out_var gen_dir)
  set(outputs ${${out_var}})
  foreach(svg ${ARGN})
    # NAME_WLE: a name may hold a dot of its own ("filesave-2.0").
    get_filename_component(name ${svg} NAME_WLE)
    set(png ${gen_dir}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_dir}
      COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${name}.png"
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# Appends to OUT_VAR a copy in GEN_DIR of each file given, as it is.
function(luar_copy_files out_var gen_dir)
  set(outputs ${${out_var}})
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    set(copy ${gen_dir}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND outputs ${copy})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

function(luar_add_resources target)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/resources-generated)
  file(MAKE_DIRECTORY ${gen_dir})
  file(GLOB svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/*.svg)
  set(outputs)
  luar_render_svgs(outputs ${gen_dir} ${svgs})
  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/*.ts)
  foreach(ts ${catalogues})
    get_filename_component(name ${ts} NAME_WLE)
    set(qm ${gen_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling ${name}.qm"
      VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  qt_add_resources(${target} luar_resources
    PREFIX "/Resources"
    BASE ${gen_dir}
    FILES ${outputs})
endfunction()
