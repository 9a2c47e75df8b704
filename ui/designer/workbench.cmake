# From the screen to the workbench: the printable template, printing, picture
# export and the balancing aid, in the designer's library.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport Svg)
target_sources(quellar_designer PRIVATE
  paper_size.cpp
  template_layout.cpp
  template_pages.cpp
  template_export.cpp
  template_command.cpp
  picture_export.cpp
  export_dialogs.cpp
  balance_panel.cpp
  workbench.cpp
)
target_link_libraries(quellar_designer PUBLIC Qt6::PrintSupport Qt6::Svg)
