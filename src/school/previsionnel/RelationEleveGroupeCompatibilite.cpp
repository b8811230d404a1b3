/*
 * Links pupils to compatibility groups, many to many, each row being one membership. The unique
 * pair index answers for a pupil or for an exact pair, and a second index answers for a group.
 * Queries first collect row numbers, then read the other end of the link from each row.
 */
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEleveGroupeCompatibilite_Base::TXiRelationEleveGroupeCompatibilite_Base(
    TXiEleve &AEleves, TXiGroupeCompatibiliteEleve &AGroupes)
    : TXiClientServeur(u"TXiRelationEleveGroupeCompatibilite"_s), FEleves(AEleves),
      FGroupes(AGroupes) {
    // Refuses a second membership of the same pupil in the same group. With the pupil first it
    // also serves searches by pupil, so no separate pupil index is needed.
    FIndexEleveGroupe = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroGroupeCompatibilite"_s});
    // The group is only the second field of the pair index, so finding a group's members needs
    // this one.
    FIndexGroupe = CreerIndex(false, {u"NumeroGroupeCompatibilite"_s});
    Referencements().ProposerIndex(*FIndexEleveGroupe);
    Referencements().ProposerIndex(*FIndexGroupe);
}

void TXiRelationEleveGroupeCompatibilite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroGroupeCompatibilite"_s}, &FGroupes, false);
}

uint32_t TXiRelationEleveGroupeCompatibilite::RelationDEleveEtGroupe(uint32_t AEleve,
                                                                     uint32_t AGroupe) const {
    const TypeRelationEleveGroupeCompatibilite cle{0, AEleve, AGroupe};
    return FIndexEleveGroupe->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveGroupeCompatibilite::RelationsDEleve(uint32_t AEleve) const {
    const TypeRelationEleveGroupeCompatibilite cle{0, AEleve, 0};
    // Matches on the pupil alone; without the 1, the group 0 in the key would take part in the
    // search.
    return FIndexEleveGroupe->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationEleveGroupeCompatibilite::RelationsDeGroupe(uint32_t AGroupe) const {
    const TypeRelationEleveGroupeCompatibilite cle{0, 0, AGroupe};
    return FIndexGroupe->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveGroupeCompatibilite::GroupesDEleve(uint32_t AEleve) const {
    TCardinalDynArray r;
    // The pair index orders a pupil's rows by group, so the groups come out ascending and, the
    // pair being unique, once each.
    for (const uint32_t n : RelationsDEleve(AEleve)) r.append(Get(n)->NumeroGroupeCompatibilite);
    return r;
}

TCardinalDynArray TXiRelationEleveGroupeCompatibilite::ElevesDeGroupe(uint32_t AGroupe) const {
    TCardinalDynArray r;
    // The index searched holds only the group, so a caller needing ascending pupils must sort the
    // result.
    for (const uint32_t n : RelationsDeGroupe(AGroupe)) r.append(Get(n)->NumeroEleve);
    return r;
}

TCardinalDynArray
TXiRelationEleveGroupeCompatibilite::RelationsDElevesEtGroupe(const TCardinalDynArray &AEleves,
                                                              uint32_t AGroupe) const {
    TCardinalDynArray r;
    for (const uint32_t e : AEleves) r.append(RelationDEleveEtGroupe(e, AGroupe));
    // A pupil listed twice finds the same row twice; this leaves each row number once, in
    // ascending order rather than that of AEleves.
    TrierSansDoublons(r);
    return r;
}
