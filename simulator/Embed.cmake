# Writes the source file OUTPUT, which defines sim::settingsFiles() with the names and texts of FILES.

set(entries "")
foreach(path IN LISTS FILES)
  get_filename_component(name ${path} NAME)
  file(READ ${path} text)
  string(APPEND entries "    {\"${name}\", R\"xml(${text})xml\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"simulator/InitialSettings.h\"\n\n"
  "std::vector<sim::SettingsFile> sim::settingsFiles() {\n  return {\n${entries}  };\n}\n")
