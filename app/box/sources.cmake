# Box synchronisation and the update check (part of kessa14-pc-lib).
set(sources
)
