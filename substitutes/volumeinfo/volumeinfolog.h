/*
 * Declares the logging category for the sources of the volume lookup.
 */
#ifndef VOLUMEINFOLOG_H
#define VOLUMEINFOLOG_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVolumeInfo)

#endif // VOLUMEINFOLOG_H
