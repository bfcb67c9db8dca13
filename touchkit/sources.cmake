# Touch kit of qd-fenwawidgets. Each sub-folder (keyboard/, histogram/, tiles/,
# lists/) keeps its own sources.cmake and is named once in source_lists.
set(sources
)
set(source_lists
)
