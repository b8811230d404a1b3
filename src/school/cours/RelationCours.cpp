/*
 * Answers who is father or child of a course from the table of father and child pairs. Searches
 * from the father use the first column of one index, and searches from the child use a unique
 * index. The kinship of a course is worked out from both directions at each call and is not stored
 * here.
 */
#include "school/cours/RelationCours.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours &ACours)
    : TXiClientServeur(u"TXiRelationCours"_s), FCours(ACours) {
    FIndexPereFils = CreerIndex(false, {u"NumeroCoursPere"_s, u"NumeroCoursFils"_s});
    // Uniqueness on the child alone is what limits a course to one father.
    FIndexFils = CreerIndex(true, {u"NumeroCoursFils"_s});
    Referencements().ProposerIndex(*FIndexPereFils);
    Referencements().ProposerIndex(*FIndexFils);
}

void TXiRelationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCoursFils"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroCoursPere"_s}, &FCours, false);
}

uint32_t TXiRelationCours::RelationDuFils(uint32_t AFils) const {
    return NumeroDeChamp(*FIndexFils, &TypeRelationCours::NumeroCoursFils, AFils);
}

TCardinalDynArray TXiRelationCours::RelationsDuPere(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPereFils, &TypeRelationCours::NumeroCoursPere, APere, 1);
}

TCardinalDynArray TXiRelationCours::CoursFilsDuPere(uint32_t APere) const {
    TCardinalDynArray r = RelationsDuPere(APere);
    // Each relation number is replaced in place by its child's number, so the order by child is
    // kept.
    for (uint32_t &n : r) n = Get(n)->NumeroCoursFils;
    return r;
}

int32_t TXiRelationCours::NombreFilsDuPere(uint32_t APere) const {
    TypeRelationCours cle{};
    cle.NumeroCoursPere = APere;
    // Only the first column is compared, so the child left at 0 in the key plays no part.
    return FIndexPereFils->NombreDeCle(&cle, 1);
}

uint32_t TXiRelationCours::CoursPereOuLuiMeme(uint32_t ACours) const {
    const TypeRelationCours *r = Get(RelationDuFils(ACours));
    return r ? r->NumeroCoursPere : ACours;
}

TypeParenteCours TXiRelationCours::ParenteDuCours(uint32_t ACours) const {
    // Being a child wins over having children: with pairs 4-7 and 7-9, course 7 is CoursFils,
    // though it is also the father of 9.
    if (CoursPereOuLuiMeme(ACours) != ACours) return CoursFils;
    return NombreFilsDuPere(ACours) != 0 ? CoursPere : CoursSimple;
}
