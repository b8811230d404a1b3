/*
 * Converts class constraint records between their stored and in-memory forms, and creates the
 * table that holds them. Both converters go through one template that copies field by field,
 * called with its arguments swapped according to the direction.
 */
#include "stored/classes/NetContraintesClasse.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The two records have the same fields in the same order.
template <class A, class B> void CopierContraintesClasse(const A &ASource, B &ADest) {
    // Neither converter clears its destination first, so a field added to both records but not
    // here would keep whatever ADest already held.
    ADest.Ident = ASource.Ident;
    ADest.TravailEnDemiJournee = ASource.TravailEnDemiJournee;
    ADest.MaxHeuresParJour = ASource.MaxHeuresParJour;
    ADest.MaxHeuresMatin = ASource.MaxHeuresMatin;
    ADest.MaxHeuresApresMidi = ASource.MaxHeuresApresMidi;
    ADest.MaxMatinsTravailles = ASource.MaxMatinsTravailles;
    ADest.MaxApresMidisTravailles = ASource.MaxApresMidisTravailles;
    ADest.JoursEcourtesAuPlusTotGarantis = ASource.JoursEcourtesAuPlusTotGarantis;
    ADest.NombreHeuresEcourteesAuPlusTot = ASource.NombreHeuresEcourteesAuPlusTot;
    ADest.JoursEcourtesAuPlusTardGarantis = ASource.JoursEcourtesAuPlusTardGarantis;
    ADest.NombreHeuresEcourteesAuPlusTard = ASource.NombreHeuresEcourteesAuPlusTard;
}

} // namespace

void TNetContraintesClasse::ConvertirDepuisNet(TPtr<IErreur> &,
                                               const TypeNetContraintesClasse &ANet,
                                               TypeContraintesClasse &AArticle, uint8_t) {
    // No field here refers to another table, so no lookup is made and the error argument stays
    // unnamed.
    CopierContraintesClasse(ANet, AArticle);
}

void TNetContraintesClasse::ConvertirVersNet(TPtr<IErreur> &, const TypeContraintesClasse &AArticle,
                                             TypeNetContraintesClasse &ANet, uint8_t, uint32_t) {
    CopierContraintesClasse(AArticle, ANet);
}

TNetXi *TInstanciateurContraintesClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // The minimum version depends on the product: with PKV_TAV the table exists in a 16 base but
    // not in a 15 one. The final false leaves it unenciphered.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetContraintesClasse>(), TXiContraintesClasse::ClassType(),
        QStringLiteral("CONTRAINTESCLASSE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
