# Writes the desktop entry and the AppStream metainfo with the translations of
# the given Qt translation files, at build time (cmake -P). Qt's tools write
# neither format, gettext's msgfmt writes both: each .ts becomes a .po file
# (lconvert), split by context into one for the desktop entry and one for the
# metainfo, and msgfmt fills the English templates from them. A text without a
# finished translation is left out, so its English stays: lconvert marks an
# unfinished translation fuzzy, which msgfmt skips, as lrelease skips it in the
# program.
#
# Variables (-D):
#   TS_FILES          the translation files, tintora_<language>.ts, joined by "|"
#   DESKTOP_TEMPLATE  the English desktop entry
#   METAINFO_TEMPLATE the English metainfo
#   DESKTOP_OUTPUT, METAINFO_OUTPUT  the files to write
#   WORK_DIR          a folder of the script's own for the .po files
#   ITS_DIR           the folder holding its/, the metainfo's translation rules
#   LCONVERT, MSGGREP, MSGFMT  the tools

foreach(variable TS_FILES DESKTOP_TEMPLATE METAINFO_TEMPLATE DESKTOP_OUTPUT METAINFO_OUTPUT
                 WORK_DIR ITS_DIR LCONVERT MSGGREP MSGFMT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "TranslateDesktopFiles.cmake needs -D${variable}")
  endif()
endforeach()

# run(<what> <output variable> COMMAND ...): execute_process that stops the
# build when any command of the pipe fails, and leaves the last one's output in
# the variable.
function(run what output)
  execute_process(${ARGN} RESULTS_VARIABLE results OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${what} failed (${results}): ${errors}")
    endif()
  endforeach()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# The translations of one context, as a .po file without contexts: msgfmt
# looks texts up by themselves, and lconvert gives each the context of the .ts
# ("DesktopEntry|"). Within one context a text is there once, so taking the
# context away leaves no two alike.
function(write_context_po ts context po)
  run("lconvert ${ts}" messages
    COMMAND ${LCONVERT} -no-obsolete -i ${ts} -of po -o -
    COMMAND ${MSGGREP} --msgctxt -e "^${context}|$")
  string(REGEX REPLACE "\nmsgctxt \"[^\n]*\n" "\n" messages "${messages}")
  file(WRITE ${po} "${messages}")
endfunction()

set(desktop_po_dir ${WORK_DIR}/desktop)
set(metainfo_po_dir ${WORK_DIR}/metainfo)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${desktop_po_dir} ${metainfo_po_dir})

string(REPLACE "|" ";" ts_files "${TS_FILES}")
set(languages "")
foreach(ts IN LISTS ts_files)
  # The language comes from the file's name, as the desktop entry's and the
  # metainfo's language tags write it (pt_BR, zh_CN).
  get_filename_component(name ${ts} NAME)
  if(NOT name MATCHES "^[a-z]+_([a-z][a-z][a-z]?(_[A-Z][A-Z])?)\\.ts$")
    message(FATAL_ERROR "${ts}: not named <name>_<language>.ts")
  endif()
  set(language ${CMAKE_MATCH_1})
  list(APPEND languages ${language})
  write_context_po(${ts} DesktopEntry ${desktop_po_dir}/${language}.po)
  write_context_po(${ts} Metainfo ${metainfo_po_dir}/${language}.po)
endforeach()

# msgfmt takes the languages from LINGUAS, one a line.
list(JOIN languages "\n" linguas)
file(WRITE ${desktop_po_dir}/LINGUAS "${linguas}\n")
file(WRITE ${metainfo_po_dir}/LINGUAS "${linguas}\n")

# msgfmt translates the keys Name, GenericName, Comment and Keywords, in every
# group (the actions' names too); Keywords as one text, the whole list.
run("msgfmt --desktop" unused
  COMMAND ${MSGFMT} --desktop --template=${DESKTOP_TEMPLATE} -d ${desktop_po_dir} -o ${DESKTOP_OUTPUT})
# The project's rules by their name: the system may hold other rules for
# metainfo files, which translate more of it.
run("msgfmt --xml" unused
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${ITS_DIR}
          ${MSGFMT} --xml -L TintoraMetainfo
          --template=${METAINFO_TEMPLATE} -d ${metainfo_po_dir} -o ${METAINFO_OUTPUT})
