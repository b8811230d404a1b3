/*
 * Converts a teacher's limits between the stored record and the article in memory, and sets up the
 * table that holds them. Both conversions go through the one Copier template, with source and
 * target swapped, so the two directions cannot drift apart. They leave the error object and the
 * flags unnamed, so neither direction reports anything. Instancier ties the record class to its
 * index class and to a first version that depends on the product.
 */
#include "stored/personnels/NetContraintesProfesseur.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The two records hold the same fields under the same names.
template <class TDe, class TVers> void Copier(const TDe &ADe, TVers &AVers) {
    // The target is not reset first: a field left out of this list would still compile and would
    // keep whatever value the target already had.
    AVers.Ident = ADe.Ident;
    AVers.TravailEnDemiJournee = ADe.TravailEnDemiJournee;
    AVers.MaxHeuresParJour = ADe.MaxHeuresParJour;
    AVers.MaxHeuresMatin = ADe.MaxHeuresMatin;
    AVers.MaxHeuresApresMidi = ADe.MaxHeuresApresMidi;
    AVers.MaxMatinsTravailles = ADe.MaxMatinsTravailles;
    AVers.MaxApresMidisTravailles = ADe.MaxApresMidisTravailles;
    AVers.JoursLibresGarantis = ADe.JoursLibresGarantis;
    AVers.DemiJoursLibresGarantis = ADe.DemiJoursLibresGarantis;
    AVers.JoursEcourtesAuPlusTotGarantis = ADe.JoursEcourtesAuPlusTotGarantis;
    AVers.NombreHeuresEcourteesAuPlusTot = ADe.NombreHeuresEcourteesAuPlusTot;
    AVers.JoursEcourtesAuPlusTardGarantis = ADe.JoursEcourtesAuPlusTardGarantis;
    AVers.NombreHeuresEcourteesAuPlusTard = ADe.NombreHeuresEcourteesAuPlusTard;
}

} // namespace

void TNetContraintesProfesseur::ConvertirDepuisNet(TPtr<IErreur> &,
                                                   const TypeNetContraintesProfesseur &ANet,
                                                   TypeContraintesProfesseur &AArticle, uint8_t) {
    Copier(ANet, AArticle);
}

void TNetContraintesProfesseur::ConvertirVersNet(TPtr<IErreur> &,
                                                 const TypeContraintesProfesseur &AArticle,
                                                 TypeNetContraintesProfesseur &ANet, uint8_t,
                                                 uint32_t) {
    Copier(AArticle, ANet);
}

TNetXi *TInstanciateurContraintesProfesseur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetContraintesProfesseur>(), TXiContraintesProfesseur::ClassType(),
        QStringLiteral("CONTRAINTESPROFESSEUR"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
