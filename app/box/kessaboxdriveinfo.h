#ifndef KESSABOXDRIVEINFO_H
#define KESSABOXDRIVEINFO_H

#include <QMetaType>
#include <QString>

// Where the last scan found the box; both texts empty when it found none.
class KessaBoxDriveInfo
{
public:
    QString boxPath;   // root path of the box's volume as the volume list gives it
    QString boxLabel;  // its label without surrounding white space
};
Q_DECLARE_METATYPE(KessaBoxDriveInfo)

#endif // KESSABOXDRIVEINFO_H
