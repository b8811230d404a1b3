/*
 * Stores which national divisions belong to which class or group, and walks these links in both
 * directions. One record type serves both kinds of link, so most lookups fix the genre first and
 * then the group or the division. The set-filling methods build on the simple ones: from a group
 * to its component divisions, then from each division to its class.
 */
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP &ADivisions,
                                                                     TXiClientServeur_ &)
    : TXiClientServeur(u"TXiRelationGroupeDivisionGEP"_s), FDivisions(ADivisions) {
    // Genre and group lead, so fixing these two lists the divisions of a group in order. The next
    // index swaps group and division to answer the opposite question, from a division to its
    // groups.
    FIndexGenreGroupeDivision =
        CreerIndex(true, {u"GenreRelationRessourceGEP"_s, u"NumeroGroupe"_s, u"NumeroDivision"_s});
    FIndexGenreDivisionGroupe =
        CreerIndex(false, {u"GenreRelationRessourceGEP"_s, u"NumeroDivision"_s, u"NumeroGroupe"_s});
    FIndexDivision = CreerIndex(false, {u"NumeroDivision"_s});
    // These two begin with the fields of the two references declared below: genre with group, and
    // division.
    for (auto *index : {FIndexGenreGroupeDivision, FIndexDivision})
        Referencements().ProposerIndex(*index);
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDivision"_s}, &FDivisions, false);
    // The table that NumeroGroupe points into depends on the genre of each record, so no single
    // table can be given here.
    DeclarerReferencementParGenre(InfoType<TypeGenreRelationRessourceGEP>(), false,
                                  {u"NumeroGroupe"_s}, u"GenreRelationRessourceGEP"_s, false);
}

namespace {
TypeRelationGroupeDivisionGEP CleGroupeDivision(TypeGenreRelationRessourceGEP AGenre,
                                                uint32_t AGroupe, uint32_t ADivision) {
    // Filled by position, with 0 for Ident. Group and division have the same type, so swapping
    // them in the structure would still compile but exchange them in every key.
    return TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision};
}
} // namespace

uint32_t TXiRelationGroupeDivisionGEP::NumeroRelation(TypeGenreRelationRessourceGEP AGenre,
                                                      uint32_t AGroupe, uint32_t ADivision) const {
    const auto cle = CleGroupeDivision(AGenre, AGroupe, ADivision);
    return FIndexGenreGroupeDivision->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::RelationsDeDivision(uint32_t ADivision) const {
    return NumerosDeChamp(*FIndexDivision, &TypeRelationGroupeDivisionGEP::NumeroDivision,
                          ADivision);
}

TCardinalDynArray
TXiRelationGroupeDivisionGEP::RelationsDeGroupe(uint32_t AGroupe,
                                                TypeGenreRelationRessourceGEP AGenre) const {
    const auto cle = CleGroupeDivision(AGenre, AGroupe, 0);
    // The 2 compares genre and group only, so the division of 0 in the key is ignored. If group 5
    // has components 3 and 8, both relations are returned, 3 first.
    return FIndexGenreGroupeDivision->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationGroupeDivisionGEP::RelationsComposantesDeGroupe(uint32_t AGroupe) const {
    return RelationsDeGroupe(AGroupe, tgr_GroupeComposante);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::DivisionsDeClasse(uint32_t AClasse) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeGroupe(AClasse, tgr_ClassePartie))
        r.append(Get(n)->NumeroDivision);
    return r;
}

uint32_t TXiRelationGroupeDivisionGEP::ClasseDeDivision(uint32_t ADivision) const {
    // The group of 0 is a filler: the search stops after genre and division. Should several
    // classes hold the division, the first in group order is taken.
    const auto cle = CleGroupeDivision(tgr_ClassePartie, 0, ADivision);
    const uint32_t n = FIndexGenreDivisionGroupe->NumeroDeCle(&cle, 2);
    // Without a relation there is no record to read, and ChampOu supplies the 0.
    return ChampOu(Get(n), &TypeRelationGroupeDivisionGEP::NumeroGroupe);
}

void TXiRelationGroupeDivisionGEP::DivisionsComposantesDeGroupe(TypeEnsembleCardinal &AResultat,
                                                                uint32_t AGroupe) const {
    TCardinalDynArray divisions;
    for (const uint32_t n : RelationsComposantesDeGroupe(AGroupe))
        divisions.append(Get(n)->NumeroDivision);
    AResultat.Assign(divisions);
}

void TXiRelationGroupeDivisionGEP::ClassesDesComposantesDeGroupe(TypeEnsembleCardinal &AResultat,
                                                                 uint32_t AGroupe) const {
    TypeEnsembleCardinal divisions;
    DivisionsComposantesDeGroupe(divisions, AGroupe);
    TCardinalDynArray classes;
    // Two components of the same class append that class twice, and one without a class appends 0,
    // so a caller has to expect 0 among the classes.
    for (const uint32_t division : divisions) classes.append(ClasseDeDivision(division));
    AResultat.Assign(classes);
}
