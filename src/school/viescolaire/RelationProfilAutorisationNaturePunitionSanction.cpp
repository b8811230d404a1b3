/*
 * Records which natures of punishment or sanction are linked to which rights profiles, and answers
 * questions from either side. Profile and nature are each identified by a genre and a number, so
 * every key carries both parts. Lookups fill a TypeLien and compare all or only the leading fields
 * of an index. The methods that filter or narrow by genre build on those lookups, then sort what
 * they return.
 */
#include "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationProfilAutorisationNaturePunitionSanction;

TXiRelationProfilAutorisationNaturePunitionSanction_Base::
    TXiRelationProfilAutorisationNaturePunitionSanction_Base(
        TXiAutorisationPersonnel &AProfilsPersonnel, TXiAutorisationProfesseur &AProfilsProfesseur,
        TXiNaturePunition &ANaturesPunition, TXiNatureSanction &ANaturesSanction)
    : TXiClientServeur(u"TXiRelationProfilAutorisationNaturePunitionSanction"_s),
      FProfilsPersonnel(AProfilsPersonnel), FProfilsProfesseur(AProfilsProfesseur),
      FNaturesPunition(ANaturesPunition), FNaturesSanction(ANaturesSanction) {
    // The field order sets which partial searches are possible: two fields give a profile's links,
    // three give its links of one nature genre, and all four identify a single link.
    FIndexProfilNature =
        CreerIndex(true, {u"GenreProfilAutorisation"_s, u"NumeroProfilAutorisation"_s,
                          u"GenreNature"_s, u"NumeroNature"_s});
    FIndexNature = CreerIndex(false, {u"GenreNature"_s, u"NumeroNature"_s});
}

void TXiRelationProfilAutorisationNaturePunitionSanction_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The genre field selects the table in which the number is read, so number and genre are
    // declared as one reference, for the profile here and for the nature below.
    DeclarerReferencementParGenre(InfoType<TypeGenreProfilAutorisation>(), false,
                                  {u"NumeroProfilAutorisation"_s}, u"GenreProfilAutorisation"_s,
                                  true);
    DeclarerReferencementParGenre(InfoType<TypeGenreNaturePunitionSanction>(), false,
                                  {u"NumeroNature"_s}, u"GenreNature"_s, true);
}

uint32_t TXiRelationProfilAutorisationNaturePunitionSanction::NumeroRelation(
    TypeGenreProfilAutorisation AGenreProfil, uint32_t ANumeroProfil,
    TypeGenreNaturePunitionSanction AGenreNature, uint32_t ANumeroNature) const {
    // The values follow the field order of the record, starting with Ident, which is 0 because it
    // is not part of the key.
    const TypeLien cle{0, AGenreProfil, ANumeroProfil, AGenreNature, ANumeroNature};
    return FIndexProfilNature->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfilAutorisationNaturePunitionSanction::RelationsDeProfil(
    uint32_t ANumeroProfil, TypeGenreProfilAutorisation AGenreProfil) const {
    // GNPS_Punition and 0 only fill the record: the search stops after two fields, so links to
    // sanctions are returned as well.
    const TypeLien cle{0, AGenreProfil, ANumeroProfil, GNPS_Punition, 0};
    return FIndexProfilNature->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRelationProfilAutorisationNaturePunitionSanction::RelationsDeNature(
    uint32_t ANumeroNature, TypeGenreNaturePunitionSanction AGenreNature) const {
    // The profile fields are fillers, since this index holds only the nature's genre and number;
    // profiles of every genre are returned.
    const TypeLien cle{0, GPA_Professeur, 0, AGenreNature, ANumeroNature};
    return FIndexNature->NumerosDeCle(&cle);
}

TypeGenreProfilAutorisation
TXiRelationProfilAutorisationNaturePunitionSanction::GenreProfilDeRelation(
    uint32_t ARelation) const {
    // A missing relation reads as GPA_Professeur, so the result alone does not prove that the row
    // exists.
    return ChampOu(Get(ARelation), &TypeLien::GenreProfilAutorisation, GPA_Professeur);
}

TypeGenreNaturePunitionSanction
TXiRelationProfilAutorisationNaturePunitionSanction::GenreNatureDeRelation(
    uint32_t ARelation) const {
    // GNPS_Punition is likewise the answer for a missing relation.
    return ChampOu(Get(ARelation), &TypeLien::GenreNature, GNPS_Punition);
}

uint32_t TXiRelationProfilAutorisationNaturePunitionSanction::NumeroNatureDeRelation(
    uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroNature);
}

TCardinalDynArray
TXiRelationProfilAutorisationNaturePunitionSanction::RelationsDeNaturePourGenreProfil(
    TypeGenreProfilAutorisation AGenreProfil, uint32_t ANumeroNature,
    TypeGenreNaturePunitionSanction AGenreNature) const {
    TCardinalDynArray r;
    // The nature index does not hold the profile genre, so that condition is tested on each row
    // found.
    for (const uint32_t n : RelationsDeNature(ANumeroNature, AGenreNature))
        if (Get(n)->GenreProfilAutorisation == AGenreProfil) r.append(n);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiRelationProfilAutorisationNaturePunitionSanction::RelationsDeProfilPourGenreNature(
    TypeGenreNaturePunitionSanction AGenreNature, uint32_t ANumeroProfil,
    TypeGenreProfilAutorisation AGenreProfil) const {
    const TypeLien cle{0, AGenreProfil, ANumeroProfil, AGenreNature, 0};
    // Three fields are compared, so the rows come in order of nature number. If relation 9 links
    // nature 3 and relation 4 links nature 7, the index gives 9, 4.
    TCardinalDynArray r = FIndexProfilNature->NumerosDeCle(&cle, 3);
    // Sorting puts the relation numbers themselves in order: 9, 4 becomes 4, 9.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRelationProfilAutorisationNaturePunitionSanction::NaturesDeProfil(
    uint32_t ANumeroProfil, TypeGenreProfilAutorisation AGenreProfil,
    TypeGenreNaturePunitionSanction AGenreNature) const {
    TCardinalDynArray r;
    for (const uint32_t n :
         RelationsDeProfilPourGenreNature(AGenreNature, ANumeroProfil, AGenreProfil))
        r.append(Get(n)->NumeroNature);
    // The relations were sorted by their own numbers, not by nature, so a second sort is needed:
    // relations 4 and 9 above yield natures 7, 3, returned as 3, 7.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRelationProfilAutorisationNaturePunitionSanction::NaturesPunitionDeProfil(
    uint32_t ANumeroProfil, TypeGenreProfilAutorisation AGenreProfil) const {
    return NaturesDeProfil(ANumeroProfil, AGenreProfil, GNPS_Punition);
}

TCardinalDynArray TXiRelationProfilAutorisationNaturePunitionSanction::NaturesSanctionDeProfil(
    uint32_t ANumeroProfil, TypeGenreProfilAutorisation AGenreProfil) const {
    return NaturesDeProfil(ANumeroProfil, AGenreProfil, GNPS_Sanction);
}
