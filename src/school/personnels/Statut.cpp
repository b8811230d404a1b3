/*
 * Builds the orderings of the status table and answers its lookups by label, by origin and by
 * kind. The searches rely on indexes inherited from the predefined-label base, while the two
 * created here serve ordering by origin.
 */
#include "school/personnels/Statut.h"

using namespace Qt::StringLiterals;

TXiStatut_Base::TXiStatut_Base() : TXiLibellePredefini(u"TXiStatut"_s) {
    FIndexOrigineLibelle = CreerIndex(false, {u"!OrigineCreation"_s, u"Libelle"_s});
    FIndexOrigineStatut = CreerIndex(false, {u"!OrigineCreation"_s, u"Statut"_s});
}

uint32_t TXiStatut::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeStatut::Libelle, ALibelle);
}

uint32_t TXiStatut::NumeroDeOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine) const {
    // User rows can be many, so their origin designates no single row.
    if (AOrigine == OCST_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeStatut::OrigineCreation, AOrigine);
}

uint32_t TXiStatut::NumeroStatutDefinitif() const {
    return NumeroDeOrigineCreation(OCST_Pre_Definitif);
}

bool TXiStatut::EstDeStatut(uint32_t ANumero, TypeStatutProfesseur AStatut) const {
    const TypeStatut *r = Get(ANumero);
    // An absent status is of no kind at all: the answer is false even for STP_Aucun.
    return r && r->Statut == AStatut;
}
