#ifndef SYNCDIRECTION_H
#define SYNCDIRECTION_H

#include <QMetaType>

// Direction of a copy between the computer's data folder and the box.
enum SyncDirection {
    Upload = 0,   // computer to box
    Download = 1  // box to computer
};
Q_DECLARE_METATYPE(SyncDirection)

#endif // SYNCDIRECTION_H
