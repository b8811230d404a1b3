/*
 * Stores which referentials a class works on at which level, and answers lookups from both sides.
 * Queries build a partly filled record as a search key and match it against the leading columns of
 * a composite index, so the column order set in the constructor and the prefix lengths passed by
 * the queries must agree. Array queries return row numbers; the set queries then read those rows
 * through Get to collect classes or referentials, or merge several row lists.
 */
#include "school/notation/RelationClassePilierDeCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationClassePilierDeCompetence;

TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base(
    TXiClasse &AClasses, TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers,
    TXiPilierDeCompetence &APiliers)
    : TXiClientServeur(u"TXiRelationClassePilierDeCompetence"_s), FClasses(AClasses),
      FMetaMatieres(AMetaMatieres), FPaliers(APaliers), FPiliers(APiliers) {
    // Fields are designated by name in strings, so a mistyped name still compiles. They must match
    // the names declared with the record.
    const QString classe = u"NumeroClasse"_s, genre = u"GenreReferentiel"_s,
                  ref = u"NumeroReferentiel"_s, palier = u"NumeroPalier"_s;
    // The unique index allows one row per combination of class, genre, referential and level. Its
    // order serves searches on class alone, class and genre, those plus referential, or all four;
    // moving a column would make the prefix lengths below match the wrong fields.
    FIndexClasse = CreerIndex(true, {classe, genre, ref, palier});
    // Same four columns led by the referential, for searches where the class is unknown.
    // Uniqueness is already enforced by the index above.
    FIndexReferentiel = CreerIndex(false, {genre, ref, palier, classe});
    FIndexPalier = CreerIndex(false, {palier});
}

void TXiRelationClassePilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    // A referential number has no fixed target table: the row's genre decides which one it points
    // into, so the number is declared together with the genre field.
    DeclarerReferencementParGenre(InfoType<TypeGenreReferentiel>(), false, {u"NumeroReferentiel"_s},
                                  u"GenreReferentiel"_s, false);
}

namespace {
// Builds a search key, not a row to store. Columns left out stay 0, and a search must stop its
// prefix before them, or it would look for rows that really hold 0 there.
TypeRelation Cle(uint32_t AClasse, TypeGenreReferentiel AGenre, uint32_t AReferentiel = 0,
                 uint32_t APalier = 0) {
    TypeRelation r{};
    r.NumeroClasse = AClasse;
    r.GenreReferentiel = AGenre;
    r.NumeroReferentiel = AReferentiel;
    r.NumeroPalier = APalier;
    return r;
}
} // namespace

uint32_t TXiRelationClassePilierDeCompetence::RelationDeClasse(uint32_t AClasse,
                                                               TypeGenreReferentiel AGenre,
                                                               uint32_t AReferentiel,
                                                               uint32_t APalier) const {
    // All four columns are filled, so the unique index can match at most one row.
    const TypeRelation cle = Cle(AClasse, AGenre, AReferentiel, APalier);
    return FIndexClasse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasse, &TypeRelation::NumeroClasse, AClasse, 1);
}

TCardinalDynArray
TXiRelationClassePilierDeCompetence::RelationsDeClasseEtGenre(uint32_t AClasse,
                                                              TypeGenreReferentiel AGenre) const {
    const TypeRelation cle = Cle(AClasse, AGenre);
    // Compares class and genre, leaving the zero referential and level out of the match.
    return FIndexClasse->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationClassePilierDeCompetence::RelationsDeClasseEtPilier(uint32_t AClasse,
                                                               uint32_t APilier) const {
    // The genre is fixed to pillars because a subject family may carry the same number as a
    // pillar. The prefix of 3 then covers class, genre and pillar, at whatever level.
    const TypeRelation cle = Cle(AClasse, GR_PilierDeCompetence, APilier);
    return FIndexClasse->NumerosDeCle(&cle, 3);
}

TCardinalDynArray
TXiRelationClassePilierDeCompetence::RelationsDeReferentiel(uint32_t AReferentiel,
                                                            TypeGenreReferentiel AGenre) const {
    // Class 0 is a filler: in this index the class is the last column, beyond the prefix of 2.
    const TypeRelation cle = Cle(0, AGenre, AReferentiel);
    return FIndexReferentiel->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::RelationsDeReferentielEtPalier(
    TypeGenreReferentiel AGenre, uint32_t AReferentiel, uint32_t APalier) const {
    const TypeRelation cle = Cle(0, AGenre, AReferentiel, APalier);
    // One column more than RelationsDeReferentiel, so the level must match too. With a level of 0
    // this looks for rows at level 0, not for every level.
    return FIndexReferentiel->NumerosDeCle(&cle, 3);
}

TCardinalDynArray
TXiRelationClassePilierDeCompetence::RelationsDePalierDeClasse(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeRelation::NumeroPalier, APalier);
}

uint32_t TXiRelationClassePilierDeCompetence::PalierDeRelationClasse(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroPalier);
}

// The set keeps each class once, and rows whose class number is 0 are left out.
TypeEnsembleCardinal TXiRelationClassePilierDeCompetence::ClassesDeReferentiel(
    TypeGenreReferentiel AGenre, uint32_t AReferentiel, uint32_t APalier) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeReferentielEtPalier(AGenre, AReferentiel, APalier))
        if (const uint32_t classe = Get(n)->NumeroClasse) r.Add(classe);
    return r;
}

// The level is filtered row by row because the referential stands before it in the index. For
// example, if a class has referential 12 at levels 1 and 2, level 0 gives 12 once, level 2 gives
// 12, and level 3 gives nothing.
TypeEnsembleCardinal TXiRelationClassePilierDeCompetence::ReferentielsDeClasse(
    TypeGenreReferentiel AGenre, uint32_t AClasse, uint32_t APalier) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeClasseEtGenre(AClasse, AGenre)) {
        const TypeRelation &ligne = *Get(n);
        if (APalier == 0 || ligne.NumeroPalier == APalier) r.Add(ligne.NumeroReferentiel);
    }
    return r;
}

TypeEnsembleCardinal
TXiRelationClassePilierDeCompetence::RelationsLVEDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    // The result holds row numbers, not pillar numbers: each modern-language pillar contributes
    // the class's rows at all its levels.
    for (const uint32_t pilier : FPiliers.PiliersLVE())
        r.Add(RelationsDeClasseEtPilier(AClasse, pilier));
    return r;
}
