/*
 * Stores the competence items of report-book teachings and finds them by teaching and display
 * rank. One unique index on these two columns serves the exact search, the ordered list of a
 * teaching's items and the link to the teaching table.
 */
#include "school/enseignements/ItemLivretScolaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiItemLivretScolaire_Base::TXiItemLivretScolaire_Base(
    TXiEnseignementLivretScolaire &AEnseignements)
    : TXiClientServeur(u"TXiItemLivretScolaire"_s), FEnseignements(AEnseignements) {
    // Unique, so two items of the same teaching cannot share a rank, while different teachings can
    // each have a rank 1.
    FIndexEnseignementRang =
        CreerIndex(true, {u"NumeroEnseignementLivretScolaire"_s, u"RangAffichage"_s});
    Referencements().ProposerIndex(*FIndexEnseignementRang);
}

void TXiItemLivretScolaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEnseignementLivretScolaire"_s}, &FEnseignements, false);
}

uint32_t TXiItemLivretScolaire::NumeroItem(uint32_t AEnseignement, int32_t ARang) const {
    TypeItemLivretScolaire cle{};
    cle.NumeroEnseignementLivretScolaire = AEnseignement;
    cle.RangAffichage = ARang;
    return FIndexEnseignementRang->NumeroDeCle(&cle);
}

TCardinalDynArray TXiItemLivretScolaire::ItemsDeEnseignement(uint32_t AEnseignement) const {
    // Comparing one column leaves the rank free, and the index's second column gives the order.
    return NumerosDeChamp(*FIndexEnseignementRang,
                          &TypeItemLivretScolaire::NumeroEnseignementLivretScolaire, AEnseignement,
                          1);
}

uint32_t TXiItemLivretScolaire::GetNumeroEnseignement(uint32_t ANumero) const {
    TypeItemLivretScolaire r{};
    // 0 when the row cannot be read.
    return Lire(ANumero, r) ? r.NumeroEnseignementLivretScolaire : 0;
}
