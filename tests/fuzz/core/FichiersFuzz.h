#pragma once

#include "core/socle/Exceptions.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The files of the targets whose reader opens a file by its name. A file that cannot be
// written stops the input quietly: the machine, not the reader, failed.
inline QByteArray LireFichierFuzz(const QString &ANom) {
    QFile f(ANom);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline void EcrireFichierFuzz(const QString &ANom, const QByteArray &AOctets) {
    QFile f(ANom);
    if (!f.open(QIODevice::WriteOnly) || f.write(AOctets) != AOctets.size()) Abort();
}
