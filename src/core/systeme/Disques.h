#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>

// The file systems that paths lie on.
class TKvPartition : public TClasseNonInstanciable {
public:
    // A UNC path, or a path whose nearest existing folder lies on a network file system
    // (NFS, SMB/CIFS, AFS, Coda, NCP, 9P, Ceph). FUSE is not counted: it serves local disks
    // as well. A relative path is taken from the current folder.
    static bool EstDisqueDistant(const QString &AChemin);
    // Whether the file system of the path's nearest existing folder lies on a block device,
    // or a partition of one, whose removable flag is set (sysfs under ARacineSysfs). False
    // for anything sysfs does not describe (network, memory and virtual file systems).
    static bool EstDisqueAmovible(const QString &AChemin,
                                  const QString &ARacineSysfs = QStringLiteral("/sys"));
};

class TDisqueInfos : public TClasseNonInstanciable {
public:
    // Whether the file system of the path answers: its nearest existing folder can be
    // examined. False with a message (French, with the system's reason) for an empty path,
    // or when the system reports anything but an absent folder on the way (an unreachable
    // network share, a device gone: EIO, ENOTCONN, ESTALE...).
    static bool LeDisqueEstPret(const QString &AChemin, QString &AMessage);
};
