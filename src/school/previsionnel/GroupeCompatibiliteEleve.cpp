/*
 * Builds the indexes of the pupil groups and answers by kind or by number.
 */
#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiGroupeCompatibiliteEleve_Base::TXiGroupeCompatibiliteEleve_Base()
    : TXiClientServeur(u"TXiGroupeCompatibiliteEleve"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexCompatibilite = CreerIndex(false, {u"Compatibilite"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
}

TCardinalDynArray
TXiGroupeCompatibiliteEleve::GroupesSelonCompatibilite(bool ACompatibilite) const {
    TypeGroupeCompatibiliteEleve cle{};
    // The index has this single field, so the cleared number and name of the key play no part.
    cle.Compatibilite = ACompatibilite;
    return FIndexCompatibilite->NumerosDeCle(&cle);
}

QString TXiGroupeCompatibiliteEleve::NomDeGroupe(uint32_t AGroupe) const {
    // ChampOu covers the absent group, for which Get gives no record.
    return ChampOu(Get(AGroupe), &TypeGroupeCompatibiliteEleve::Nom);
}
