# The browser build (the web preset, emscripten): the same sources, with
# wasm exceptions (the engine throws at its error boundary), the browser's
# own entry in place of main.cpp, and a page that preloads the assets.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A sequence's await hands control straight to the next coroutine, which
# clang 14 compiles as a wasm tail call.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Its libc++ keeps coroutines under std::experimental (engine/core/compat.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(cw_web_configure)
  set(web ${PROJECT_SOURCE_DIR}/tools/web)
  # The page carries its own messages in every language inside it, so they
  # show even when the game's files cannot be fetched.
  file(READ ${web}/shell.html shell)
  file(READ ${web}/page_texts.json page_texts)
  string(REPLACE "/* page texts */{}" "${page_texts}" shell "${shell}")
  file(WRITE ${PROJECT_BINARY_DIR}/shell.html "${shell}")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${web}/shell.html ${web}/page_texts.json)
  set_property(TARGET cosmetics-workshop PROPERTY SOURCES
    ${PROJECT_SOURCE_DIR}/app/web/web_main.cpp ${PROJECT_SOURCE_DIR}/app/web/web_input.cpp
    ${PROJECT_SOURCE_DIR}/app/web/web_canvas.cpp)
  set_target_properties(cosmetics-workshop PROPERTIES SUFFIX ".html")
  target_link_options(cosmetics-workshop PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -sENVIRONMENT=web
    # The tests read the game's own screenshots from its files.
    -sEXPORTED_RUNTIME_METHODS=FS
    # The HTML minifier of this emscripten crashes above -O0.
    -sMINIFY_HTML=0
    # SDL's audio resumes the context on the first touch through these.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    -lidbfs.js
    --pre-js ${web}/pre.js
    --shell-file ${PROJECT_BINARY_DIR}/shell.html
    --preload-file ${PROJECT_SOURCE_DIR}/assets@/assets)
  # The build named by its content, the offline worker and the icons (pack.mjs).
  set_property(TARGET cosmetics-workshop APPEND PROPERTY LINK_DEPENDS
    ${web}/pre.js ${web}/shell.html ${web}/page_texts.json ${web}/library_funcs.json)
  # The build named by its content, the offline worker and the icons
  # (pack.mjs rewrites the page, then writes build.json last).
  find_program(CW_NODE NAMES node nodejs REQUIRED)
  file(GLOB icons CONFIGURE_DEPENDS ${web}/icons/*)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/build.json
    COMMAND ${CW_NODE} ${web}/pack.mjs ${CMAKE_BINARY_DIR}
    DEPENDS cosmetics-workshop $<TARGET_FILE:cosmetics-workshop> ${web}/pack.mjs ${web}/sw.js
            ${web}/manifest.webmanifest ${icons}
    VERBATIM)
  add_custom_target(cosmetics-workshop-web ALL DEPENDS ${CMAKE_BINARY_DIR}/build.json)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL cw_web_configure)
