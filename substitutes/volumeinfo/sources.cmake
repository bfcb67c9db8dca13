set(sources
    volumeinfo.h
    volumeinfo.cpp
    volumeinfolog.h
    volumeinfolog.cpp
)
