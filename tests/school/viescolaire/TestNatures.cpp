// Punishment and sanction kinds.
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NaturePunition, PredefiniesEtLibelles) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiNaturePunition &N = *base->XiNaturePunition;
    // Default values go in first so that fields not set here are still initialised; origin, genre
    // and label then replace their defaults. The origin also chooses the label, so a second call
    // with the same origin repeats both.
    const auto predefinie = [&](TypeOrigineCreationNaturePunition AOrigine,
                                TypeGenrePunition AGenre) {
        TypeNaturePunition r;
        N.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.GenrePunition = AGenre;
        r.Libelle = LibelleNaturePunitionPredefinie(AOrigine);
        return N.Creer(r);
    };
    const uint32_t exclusion = predefinie(OCNP_Pre_ExclusionCours, GP_ExclusionCours);
    const uint32_t retenue = predefinie(OCNP_Pre_Retenue, GP_Retenues);
    TypeNaturePunition r;
    N.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenrePunition, GP_Autre);
    r.Libelle = u"Mot"_s;
    const uint32_t mot = N.Creer(r);

    // The predefined origin locks a row against both editing and deletion, while the user's row
    // mot allows both.
    EXPECT_FALSE(N.EstModifiable(retenue));
    EXPECT_FALSE(N.EstSupprimable(retenue));
    EXPECT_TRUE(N.EstModifiable(mot));
    EXPECT_TRUE(N.EstSupprimable(mot));
    EXPECT_FALSE(N.EstModifiable(0));
    EXPECT_EQ(N.NumeroNatureExclusionCours(), exclusion);
    // The flag asks for the short form. A predefined kind has its own abbreviation, but a user's
    // kind gives its one label in either form.
    EXPECT_EQ(N.LibelleNature(exclusion, true), u"Exclu cours"_s);
    EXPECT_EQ(N.LibelleNature(exclusion, false), u"Exclusion de cours"_s);
    EXPECT_EQ(N.LibelleNature(mot, true), u"Mot"_s);
    EXPECT_EQ(N.StrListeNatures({exclusion, retenue, mot}), u"Exclusion de cours, Retenue, Mot"_s);
    EXPECT_EQ(N.StrListeNatures({mot}), u"Mot"_s);
    EXPECT_EQ(N.StrListeNatures({}), QString());
    EXPECT_TRUE(N.EstGenreAutre(mot));
    // The two readers fall back differently on an unknown number: GetGenrePunition gives GP_Autre
    // and GenrePunitionLu gives GP_ExclusionCours. Swapping one for the other changes the result
    // for a missing row.
    EXPECT_EQ(N.GetGenrePunition(999), GP_Autre);
    EXPECT_EQ(N.GenrePunitionLu(999), GP_ExclusionCours);
    // A second kind of a predefined origin is refused.
    EXPECT_THROW(predefinie(OCNP_Pre_Retenue, GP_Retenues), EExceptionCreationImpossible);
}

TEST(NatureSanction, LibellesEtGenres) {
    using enum TypeOrigineCreationNatureSanction;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiNatureSanction &N = *base->XiNatureSanction;
    // Starts at 0, the "not found" answer of the lookups, and receives the real number when the
    // loop creates that row.
    uint32_t blame = 0;
    for (const auto o : {OCNS_Pre_Avertissement, OCNS_Pre_Blame, OCNS_Pre_ExclusionDefinitive}) {
        TypeNatureSanction r;
        N.ValeursParDefautDe(r);
        r.OrigineCreation = o;
        r.Libelle = LibelleNatureSanctionPredefinie(o);
        // Label and genre are both derived from the origin, so the three fields of a row agree.
        r.GenreSanction = GenreNatureSanctionPredefinie(o);
        const uint32_t n = N.Creer(r);
        if (o == OCNS_Pre_Blame) blame = n;
    }
    EXPECT_EQ(N.NumeroDeLibelle(u"blâme"_s), blame);
    // Only the letters a to z ignore case.
    EXPECT_EQ(N.NumeroDeLibelle(u"BLÂME"_s), 0u);
    EXPECT_EQ(N.GetGenreSanction(blame), GS_Blame);
    // An unknown number falls back to GS_Autre_Sanction.
    EXPECT_EQ(N.GetGenreSanction(999), GS_Autre_Sanction);
    EXPECT_FALSE(N.EstSupprimable(blame));
    EXPECT_EQ(LibelleCourtNatureSanction(OCNS_Pre_ExclusionDefinitive), u"Exclu défi."_s);
    EXPECT_EQ(N.NumeroDeOrigineCreation(OCNS_Utilisateur), 0u);
}
