# Data side: data sets, plot list, actions, saving and import (part of kessa14-pc-lib).
set(sources
)
