#ifndef MACHINEENTRY_H
#define MACHINEENTRY_H

#include <QMetaType>
#include <QString>

// A machine folder that a list building is restricted to.
class MachineEntry
{
public:
    QString name;        // carried along, not read by the synchronisation
    QString folderName;  // folder directly under the data folder and the box root
};
Q_DECLARE_METATYPE(MachineEntry)

#endif // MACHINEENTRY_H
