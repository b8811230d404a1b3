#pragma once

// The course extraction of the bases a batch writes, handed to the next treatment that reads
// them. A base file does not carry its courses' extraction (each user keeps it with their own
// parameters), so a treatment reading a saved base back would lose what the one before it
// chose; the batch keeps it in memory for the run, by course ident, as those parameters do.

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>

class TBaseViVur;

class TExtractionsCoursLot {
public:
    void Vider() { FNonExtraits.clear(); }
    // The extraction of ABase, as it was just saved at AChemin.
    void Retenir(const QString &AChemin, const TBaseViVur &ABase);
    // ABase just read from AChemin takes the extraction kept for that file; without one every
    // course is extracted, as a base opens when its user has kept none.
    void Appliquer(const QString &AChemin, TBaseViVur &ABase) const;

private:
    static QString Cle(const QString &AChemin);
    // Per file, the idents of the courses left out; any other course is extracted.
    QHash<QString, QSet<uint32_t>> FNonExtraits;
};
