#pragma once

#include "core/serialisation/InfoType.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TInfoChamp;
class TInfosChamps;

// An index definition that names a field without description or without comparer.
TAV_EXCEPTION(EExceptionErreurCreationIndex, Exception)

struct TypeComparateur {
    TInfoChamp *FField = nullptr;
    int32_t FOffset = 0;
    TComparaisonAdresses FComparateur = nullptr;
    // Descending.
    bool FInverse = false;
};

// The comparer of a table index: records compared field after field.
class TComparateurChamps {
public:
    // One entry per name: "!" in front sorts descending, "^" at the end compares a string
    // field ignoring case and accents. Raises EExceptionErreurCreationIndex for a field
    // that has no description or no comparer.
    static TComparateurChamps CreerDepuisChamps(const QStringList &ANoms,
                                                const TInfosChamps &AInfos);
    // One ascending entry per description, with its default comparer.
    static TComparateurChamps CreerDepuisInfosChamps(const QList<TInfoChamp *> &AChamps);

    int32_t NbChamps() const { return int32_t(FComparateurs.size()); }
    const QList<TypeComparateur> &Comparateurs() const { return FComparateurs; }

    // The first ANombre entries (all of them below 1) in order: the first that differs
    // decides.
    int32_t ComparerArticles(const void *A, const void *B, int32_t ANombre = 0) const;
    // The descriptions of the entries (with a comparer) whose values differ.
    QList<TInfoChamp *> CompareContenusGaranti(const void *A, const void *B) const;
    QList<TInfoChamp *> GetChamps() const;
    // "[Nom, Date!]"; "(nil)" for an entry without field.
    QString ToString() const;

private:
    QList<TypeComparateur> FComparateurs;
};

// Whether the description is one of the list.
bool ChampDansListe(const TInfoChamp *AChamp, const QList<TInfoChamp *> &AListe);
// Whether the two lists share a description.
bool ListesPartagentUnChamp(const QList<TInfoChamp *> &A, const QList<TInfoChamp *> &B);
