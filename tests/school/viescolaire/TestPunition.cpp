/*
 * Checks the punishments given to pupils: what the kind of a punishment allows, and the searches
 * by pupil, date, place and age. The fixture prepares two pupils and two kinds, one excluding from
 * class and one for detention, and Punition() records a punishment from them. The dates are mostly
 * small plain numbers, which makes the bounds of the searches easy to follow.
 */
#include "school/viescolaire/Punition.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/NaturePunition.h"

using namespace Qt::StringLiterals;

namespace {
struct TPunitionsEssai : TVieScolaireEssai {
    TXiPunition &P = *Base->XiPunition;
    // Must stay above Exclusion and Retenue: members initialise in declaration order, and both
    // call Nature(), which goes through this reference.
    TXiNaturePunition &N = *Base->XiNaturePunition;
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);

    uint32_t Nature(TypeOrigineCreationNaturePunition AOrigine, const QString &ALibelle,
                    TypeGenrePunition AGenre, bool AProgrammable) {
        TypeNaturePunition r;
        N.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Libelle = ALibelle;
        r.GenrePunition = AGenre;
        r.Programmable = AProgrammable;
        return N.Creer(r);
    }
    uint32_t Exclusion =
        Nature(OCNP_Pre_ExclusionCours, u"Exclusion de cours"_s, GP_ExclusionCours, false);
    uint32_t Retenue = Nature(OCNP_Pre_Retenue, u"Retenue"_s, GP_Retenues, true);

    uint32_t Punition(uint32_t AEleve, uint32_t ANature, double ADate, uint32_t APlace = 0) {
        TypePunition r{};
        r.NumeroEleve = AEleve;
        r.NumeroNaturePunition = ANature;
        r.DateDemande = ADate;
        r.PlaceDemandee = APlace;
        return P.Creer(r);
    }
};
} // namespace

TEST_F(TPunitionsEssai, Genres) {
    const uint32_t autre = Nature(OCNP_Utilisateur, u"Rangement"_s, GP_Autre, true);
    const uint32_t devoir = Nature(OCNP_Utilisateur, u"Copie"_s, GP_Devoir, true);
    // The flag of the kind is not enough: devoir is created programmable, yet GP_Devoir makes its
    // punishments not programmable. Conversely autre is programmable without being a detention.
    const struct {
        uint32_t nature;
        bool programmable, retenueOuTIG, exclusion;
    } cas[] = {
        {autre, true, false, false},
        {devoir, false, false, false},
        {Retenue, true, true, false},
        {Exclusion, false, false, true},
    };
    for (const auto &c : cas) {
        const uint32_t p = Punition(Eleve1, c.nature, 100 + c.nature);
        EXPECT_EQ(P.EstProgrammable(p), c.programmable) << c.nature;
        EXPECT_EQ(P.EstRetenueOuTIGProgrammable(p), c.retenueOuTIG) << c.nature;
        EXPECT_EQ(P.EstExclusionCours(p), c.exclusion) << c.nature;
    }
    // An unknown punishment is given genre GP_Autre, but that does not make it programmable.
    EXPECT_EQ(P.GetGenrePunition(999), GP_Autre);
    EXPECT_FALSE(P.EstProgrammable(999));
    EXPECT_THROW(Punition(Eleve1, 0, 1), EExceptionReferencementInvalide);
    // The kind of a punishment cannot go.
    EXPECT_THROW(N.Supprimer({devoir}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPunitionsEssai, EntreDates) {
    const uint32_t j9 = Punition(Eleve1, Retenue, 9);
    const uint32_t j1 = Punition(Eleve1, Retenue, 1);
    const uint32_t j5 = Punition(Eleve1, Exclusion, 5, 40);
    const uint32_t autre = Punition(Eleve2, Retenue, 5);
    EXPECT_EQ(P.PunitionsDEleveEntreDates(Eleve1, 4, 6), TCardinalDynArray({j5}));
    // Both bounds are included, since days 1 and 9 are returned, and the result goes by date, not
    // by creation.
    EXPECT_EQ(P.PunitionsDEleveEntreDates(Eleve1, 1, 9), (TCardinalDynArray({j1, j5, j9})));
    EXPECT_EQ(P.NombrePunitionsDEleveEntreDates(Eleve2, 0, 100), 1);
    // Across pupils the result is not in date order: j9 comes before the two punishments of day 5.
    EXPECT_EQ(P.PunitionsEntreDates(5, 9), (TCardinalDynArray({j9, j5, autre})));
    EXPECT_EQ(P.PunitionsDeNature(Retenue), (TCardinalDynArray({j1, autre, j9})));
    EXPECT_EQ(P.ExclusionsCoursDEleveALaDate(Eleve1, 5), TCardinalDynArray({j5}));
    // The lower bound is included: place 40 is found from 40 to 41, but not from 41 to 50.
    EXPECT_EQ(P.ExclusionsCoursDEleveSurPlaces(Eleve1, 40, 41), TCardinalDynArray({j5}));
    EXPECT_TRUE(P.ExclusionsCoursDEleveSurPlaces(Eleve1, 41, 50).isEmpty());
}

TEST_F(TPunitionsEssai, DePlusDUnAn) {
    // Sets the current day, so that the result does not depend on when the test runs.
    const TAujourdhuiEssai aujourdhui(Jour(2024, 3, 15));
    const uint32_t ancienne = Punition(Eleve1, Retenue, Jour(2023, 3, 14));
    // Exactly one year old, so not yet returned, while the day before is. The span holds 29
    // February 2024 and lasts 366 days, so a limit of 365 days would give a different answer.
    Punition(Eleve1, Retenue, Jour(2023, 3, 15));
    Punition(Eleve1, Retenue, Jour(2024, 3, 1));
    const uint32_t tresAncienne = Punition(Eleve2, Retenue, Jour(2021, 9, 1));
    EXPECT_EQ(P.PunitionsDePlusDUnAn(), (TCardinalDynArray({ancienne, tresAncienne})));
}
