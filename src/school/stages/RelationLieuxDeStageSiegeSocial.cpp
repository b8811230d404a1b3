/*
 * Attaches internship places to their head offices. Both ends of a link are rows of the same
 * company table, so only the field tells which role a number plays. One index finds the single
 * link of a place, the other gathers the places of a head office.
 */
#include "school/stages/RelationLieuxDeStageSiegeSocial.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationLieuxDeStageSiegeSocial_Base::TXiRelationLieuxDeStageSiegeSocial_Base(
    TXiEntreprise &AEntreprises)
    : TXiClientServeur(u"TXiRelationLieuxDeStageSiegeSocial"_s), FEntreprises(AEntreprises) {
    // Uniqueness on the place alone is what limits it to one head office.
    FIndexLieu = CreerIndex(true, {u"NumeroEntreprise"_s});
    FIndexSiege = CreerIndex(false, {u"NumeroSiegeSocial"_s, u"NumeroEntreprise"_s});
    for (auto *index : {FIndexLieu, FIndexSiege}) Referencements().ProposerIndex(*index);
}

void TXiRelationLieuxDeStageSiegeSocial_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntreprise"_s}, &FEntreprises, false);
    DeclarerReferencement({u"NumeroSiegeSocial"_s}, &FEntreprises, false);
}

uint32_t TXiRelationLieuxDeStageSiegeSocial::RelationDeLieu(uint32_t AEntreprise) const {
    return NumeroDeChamp(*FIndexLieu, &TypeRelationLieuxDeStageSiegeSocial::NumeroEntreprise,
                         AEntreprise);
}

TCardinalDynArray TXiRelationLieuxDeStageSiegeSocial::LieuxDuSiege(uint32_t ASiege) const {
    // Matches the head office only; the second index field puts the links in order of place. The
    // result holds link numbers, not company numbers.
    return NumerosDeChamp(*FIndexSiege, &TypeRelationLieuxDeStageSiegeSocial::NumeroSiegeSocial,
                          ASiege, 1);
}

uint32_t TXiRelationLieuxDeStageSiegeSocial::SiegeSocialDeEntreprise(uint32_t AEntreprise) const {
    const TypeEntreprise *e = FEntreprises.Get(AEntreprise);
    // The company's own flag wins over any link: a flagged company 40 gives 40, while an unflagged
    // 12 linked to 40 also gives 40.
    if (e && e->EstSiegeSocial) return AEntreprise;
    return ChampOu(Get(RelationDeLieu(AEntreprise)),
                   &TypeRelationLieuxDeStageSiegeSocial::NumeroSiegeSocial);
}
