#pragma once

#include "core/socle/Exceptions.h"

#include <QList>
#include <QString>

#include <cstdint>

// Lines of text, each carrying a value of its own: what a pick list is filled from, the
// selected line's value giving back what it stands for (an ordinal, an article number).
class TListeChainesObjets {
public:
    struct TLigne {
        QString Texte;
        intptr_t Objet;
        friend bool operator==(const TLigne &, const TLigne &) = default;
    };

    void Clear() { FLignes.clear(); }
    // The position of the new line.
    int32_t AddObject(const QString &ATexte, intptr_t AObjet) {
        FLignes.append(TLigne{ATexte, AObjet});
        return int32_t(FLignes.size() - 1);
    }
    int32_t Count() const { return int32_t(FLignes.size()); }
    // Outside 0 .. Count() - 1, ERangeError.
    const QString &Texte(int32_t AIndice) const { return Ligne(AIndice).Texte; }
    intptr_t Objet(int32_t AIndice) const { return Ligne(AIndice).Objet; }
    // The first line carrying AObjet, -1 when none.
    int32_t IndexOfObject(intptr_t AObjet) const {
        for (int32_t i = 0; i < Count(); ++i)
            if (FLignes.at(i).Objet == AObjet) return i;
        return -1;
    }
    const QList<TLigne> &Lignes() const { return FLignes; }

private:
    const TLigne &Ligne(int32_t AIndice) const {
        if (AIndice < 0 || AIndice >= Count()) LeverErreurEtendue();
        return FLignes.at(AIndice);
    }
    QList<TLigne> FLignes;
};
