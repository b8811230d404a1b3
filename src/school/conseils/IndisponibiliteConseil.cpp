/*
 * Keeps the ranges of places at which a class council cannot be held, and expands a range into a
 * set of places. A row knows its council but not its session, so searches by council use the index
 * while searches by session go through the council table.
 */
#include "school/conseils/IndisponibiliteConseil.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/types/Conseil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse &AConseils)
    : TXiClientServeur(u"TXiIndisponibiliteConseil"_s), FConseils(AConseils) {
    // Not unique: a council may have several ranges, even with the same end.
    FIndexConseilFin = CreerIndex(false, {u"NumeroConseil"_s, u"PlaceFin"_s});
}

void TXiIndisponibiliteConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroConseil"_s}, &FConseils, false);
}

TCardinalDynArray TXiIndisponibiliteConseil::IndisponibilitesDeConseil(uint32_t AConseil) const {
    return NumerosDeChamp(*FIndexConseilFin, &TypeIndisponibiliteConseil::NumeroConseil, AConseil,
                          1);
}

TCardinalDynArray TXiIndisponibiliteConseil::IndisponibilitesDeSession(uint32_t ASession) const {
    TCardinalDynArray r;
    // No index holds the session, so this reads the whole table and asks each row's council for
    // its session.
    for (const uint32_t n : TousLesNumeros())
        if (FConseils.GetNumeroSession(GetExistant(n).NumeroConseil) == ASession) r.push_back(n);
    return r;
}

TypeEnsembleCardinal
TXiIndisponibiliteConseil::PlacesIndisponibles(uint32_t AIndisponibilite) const {
    TypeEnsembleCardinal r;
    // Both ends count: 3 to 5 gives places 3, 4 and 5. An unknown row gives the empty set.
    if (const TypeIndisponibiliteConseil *i = Get(AIndisponibilite))
        for (uint32_t p = i->PlaceDebut,
                      fin = std::min(i->PlaceFin, NombrePlacesSessionConseil - 1);
             p <= fin; ++p)
            r.Add(p);
    return r;
}
