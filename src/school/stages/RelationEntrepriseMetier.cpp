/*
 * Records which companies practise which trades and answers lookups in both directions. The pair
 * index serves the exact lookup and, through its first field, the list for a company; trades need
 * an index of their own. Both indexes are also proposed to the reference mechanism, to which the
 * two foreign numbers are declared.
 */
#include "school/stages/RelationEntrepriseMetier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiEntreprise &AEntreprises,
                                                                   TXiMetier &AMetiers)
    : TXiClientServeur(u"TXiRelationEntrepriseMetier"_s), FEntreprises(AEntreprises),
      FMetiers(AMetiers) {
    FIndexPaire = CreerIndex(true, {u"NumeroEntreprise"_s, u"NumeroMetier"_s});
    // The trade comes second in the pair index, so that index cannot select by trade alone. Not
    // unique, since many companies may share a trade.
    FIndexMetier = CreerIndex(false, {u"NumeroMetier"_s});
    for (auto *index : {FIndexPaire, FIndexMetier}) Referencements().ProposerIndex(*index);
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, false);
    DeclarerReferencement({u"NumeroMetier"_s}, &FMetiers, false);
}

uint32_t TXiRelationEntrepriseMetier::NumeroRelation(uint32_t AEntreprise, uint32_t AMetier) const {
    // Value-initialised, so Ident is 0; the index compares only the two numbers set below.
    TypeRelationEntrepriseMetier cle{};
    cle.NumeroEntreprise = AEntreprise;
    cle.NumeroMetier = AMetier;
    return FIndexPaire->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEntrepriseMetier::RelationsDeEntreprise(uint32_t AEntreprise) const {
    // The final 1 limits the comparison to the company, first of the two index fields.
    return NumerosDeChamp(*FIndexPaire, &TypeRelationEntrepriseMetier::NumeroEntreprise,
                          AEntreprise, 1);
}

TCardinalDynArray TXiRelationEntrepriseMetier::RelationsDeMetier(uint32_t AMetier) const {
    return NumerosDeChamp(*FIndexMetier, &TypeRelationEntrepriseMetier::NumeroMetier, AMetier);
}

TypeListeCardinal TXiRelationEntrepriseMetier::MetiersDeEntreprise(uint32_t AEntreprise) const {
    TypeListeCardinal r;
    // The pair index sorts by trade within a company, so rows for trades 9 and 3 give 3, then 9.
    // Its uniqueness keeps a trade from appearing twice.
    for (const uint32_t n : RelationsDeEntreprise(AEntreprise)) r.Append(Get(n)->NumeroMetier);
    return r;
}
