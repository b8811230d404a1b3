/*
 * Links classes to the guardians who are their delegates and answers questions from either side.
 * Two unique indexes hold the same pairs in opposite order, one for searches by class and one for
 * searches by guardian. The methods that answer classes or guardians first collect the rows, then
 * replace each row number by the number wanted.
 */
#include "school/conseils/RelationClasseResponsable.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClasseResponsable_Base::TXiRelationClasseResponsable_Base(TXiClasse &AClasses,
                                                                     TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiRelationClasseResponsable"_s), FClasses(AClasses),
      FResponsables(AResponsables) {
    // Either index alone would keep a pair from appearing twice; both exist because a search on
    // one field needs that field to come first.
    FIndexClasseResponsable = CreerIndex(true, {u"NumeroClasse"_s, u"NumeroResponsable"_s});
    FIndexResponsableClasse = CreerIndex(true, {u"NumeroResponsable"_s, u"NumeroClasse"_s});
    Referencements().ProposerIndex(*FIndexClasseResponsable);
    Referencements().ProposerIndex(*FIndexResponsableClasse);
}

void TXiRelationClasseResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroResponsable"_s}, &FResponsables, false);
}

uint32_t TXiRelationClasseResponsable::RelationDe(uint32_t AClasse, uint32_t AResponsable) const {
    // Filled by position, so it depends on the field order of the struct. Swapping NumeroClasse
    // and NumeroResponsable there would still compile, as both are uint32_t, but would search for
    // the wrong pair.
    const TypeRelationClasseResponsable cle{0, AClasse, AResponsable, {}};
    return FIndexClasseResponsable->NumeroDeCle(&cle);
}

uint32_t TXiRelationClasseResponsable::RelationDuResponsableDansLaClasse(uint32_t AResponsable,
                                                                         uint32_t AClasse) const {
    const TypeRelationClasseResponsable cle{0, AClasse, AResponsable, {}};
    return FIndexResponsableClasse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClasseResponsable::RelationsDeLaClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseResponsable, &TypeRelationClasseResponsable::NumeroClasse,
                          AClasse, 1);
}

TCardinalDynArray
TXiRelationClasseResponsable::RelationsDuResponsable(uint32_t AResponsable) const {
    return NumerosDeChamp(*FIndexResponsableClasse,
                          &TypeRelationClasseResponsable::NumeroResponsable, AResponsable, 1);
}

TCardinalDynArray TXiRelationClasseResponsable::ResponsablesDeLaClasse(uint32_t AClasse) const {
    TCardinalDynArray r = RelationsDeLaClasse(AClasse);
    // Reuses the array: each row number is overwritten by its guardian. Rows 12 and 7 for
    // guardians 3 and 9 become 3 and 9, in order because the index sorts by guardian within a
    // class.
    for (uint32_t &n : r) n = Get(n)->NumeroResponsable;
    return r;
}

TCardinalDynArray TXiRelationClasseResponsable::ClassesDuResponsable(uint32_t AResponsable) const {
    TCardinalDynArray r = RelationsDuResponsable(AResponsable);
    for (uint32_t &n : r) n = Get(n)->NumeroClasse;
    return r;
}

TypeGenreDelegueClasseResponsable
TXiRelationClasseResponsable::GenreDelegueDe(uint32_t AClasse, uint32_t AResponsable) const {
    // A missing row answers the same as a real holder; test RelationDe against 0 to tell them
    // apart.
    return ChampOu(Get(RelationDe(AClasse, AResponsable)),
                   &TypeRelationClasseResponsable::GenreDelegue, DCR_Titulaire);
}
