/*
 * Keeps foods unique by name, and rewrites a name that its index refuses.
 */
#include "school/restauration/InternetAliment.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetAliment_Base::TXiInternetAliment_Base() : TXiClientServeur(u"TXiInternetAliment"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}

bool TXiInternetAliment::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    if (AIndexRefusant != FIndexNom) return false;
    auto *r = static_cast<TypeInternetAliment *>(ARecord);
    // The record is changed in place, so the caller's copy carries the new name.
    r->Nom = TexteDedoublonne(r->Nom);
    return true;
}
