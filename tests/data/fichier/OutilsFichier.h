#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes; empty when it cannot be read.
inline QByteArray LireFichier(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ANom holds AOctets, and nothing else.
inline bool EcrireFichier(const QString &ANom, const QByteArray &AOctets) {
    QFile f(ANom);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
}
