# Paged list and table views and the action list model.
set(sources
)
