/*
 * Stores sub-categories with a unique label and an origin, and uses that origin to protect them:
 * both permission checks need the base class to agree and the row to come from the user. Two
 * indexes find a row by label or by origin.
 */
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSousCategorieObjetDossier::TXiSousCategorieObjetDossier()
    : TXiClientServeur(u"TXiSousCategorieObjetDossier"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiSousCategorieObjetDossier::EstDeLUtilisateur(uint32_t ANumero) const {
    const TypeSousCategorieObjetDossier *r = Get(ANumero);
    // A missing row counts as not the user's, so both permission checks refuse it too.
    return r && r->OrigineCreation == OCSCOD_Utilisateur;
}

bool TXiSousCategorieObjetDossier::EstModifiable(uint32_t ANumero) const {
    return TXiClientServeur::EstModifiable(ANumero) && EstDeLUtilisateur(ANumero);
}

bool TXiSousCategorieObjetDossier::EstSupprimable(uint32_t ANumero) const {
    return TXiClientServeur::EstSupprimable(ANumero) && EstDeLUtilisateur(ANumero);
}

uint32_t TXiSousCategorieObjetDossier::NumeroDeOrigineCreation(
    TypeOrigineCreationSousCategorieObjetDossier AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiSousCategorieObjetDossier::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeSousCategorieObjetDossier::Libelle, ALibelle);
}
