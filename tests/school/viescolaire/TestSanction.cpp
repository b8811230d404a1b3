/*
 * Tests the store of sanctions: how the nature decides whether one is an exclusion, how bad
 * references and unknown numbers are answered, and which sanctions a date or a running suspension
 * selects. The fixture's sanctions get their genre through their nature, so a nature has to be
 * created first and its number passed on.
 */
#include "school/viescolaire/Sanction.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/NatureSanction.h"

using namespace Qt::StringLiterals;

namespace {
struct TSanctionsEssai : TVieScolaireEssai {
    TXiSanction &S = *Base->XiSanction;
    TXiNatureSanction &N = *Base->XiNatureSanction;
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);

    uint32_t Nature(TypeOrigineCreationNatureSanction AOrigine) {
        TypeNatureSanction r;
        N.ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Libelle = LibelleNatureSanctionPredefinie(AOrigine);
        r.GenreSanction = GenreNatureSanctionPredefinie(AOrigine);
        return N.Creer(r);
    }
    // ANature is written as given, so 0 reaches Creer and its refusal can be tested.
    uint32_t Sanction(uint32_t AEleve, uint32_t ANature, double ADate, double AFinSursis = 0) {
        TypeSanction r;
        S.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroNatureSanction = ANature;
        r.DateDemande = ADate;
        r.DateDeFinDeSursis = AFinSursis;
        return S.Creer(r);
    }
};
} // namespace

TEST_F(TSanctionsEssai, Exclusions) {
    using enum TypeOrigineCreationNatureSanction;
    // The flag of EstExclusion decides whether a final exclusion counts. It changes nothing for a
    // temporary one or a conservatory measure, which count both ways.
    const struct {
        TypeOrigineCreationNatureSanction origine;
        bool avecDefinitive, sansDefinitive, conservatoire;
    } cas[] = {
        {OCNS_Pre_ExclusionDefinitive, true, false, false},
        {OCNS_Pre_Avertissement, false, false, false},
        {OCNS_Pre_MesureConservatoire, true, true, true},
        {OCNS_Pre_ExclusionTemporaireClasse, true, true, false},
    };
    for (const auto &c : cas) {
        const uint32_t s = Sanction(Eleve1, Nature(c.origine), 100);
        EXPECT_EQ(S.EstExclusion(s, true), c.avecDefinitive) << int(c.origine);
        EXPECT_EQ(S.EstExclusion(s, false), c.sansDefinitive) << int(c.origine);
        EXPECT_EQ(S.EstMesureConservatoire(s), c.conservatoire) << int(c.origine);
    }
    // An unknown number gives false and the fallback genre GS_Autre_Sanction, without an
    // exception.
    EXPECT_FALSE(S.EstExclusion(999, true));
    EXPECT_EQ(S.GetGenreSanction(999), GS_Autre_Sanction);
    EXPECT_THROW(Sanction(Eleve1, 0, 100), EExceptionReferencementInvalide);
    EXPECT_EQ(N.NumeroDeLibelle(u"blâme"_s), 0u);
    const uint32_t blame = Nature(OCNS_Pre_Blame);
    EXPECT_EQ(N.NumeroDeLibelle(u"blâme"_s), blame);
    // The nature now exists, but Eleve1 has no sanction of it.
    EXPECT_EQ(S.SanctionsDEleveDeGenre(Eleve1, GS_Blame), TCardinalDynArray({}));
}

TEST_F(TSanctionsEssai, DatesEtSursis) {
    const double aujourdhui = Jour(2024, 5, 20);
    // Holds today's date fixed while in scope, so the default date and the one-year limit do not
    // depend on the day of the run.
    const TAujourdhuiEssai horloge(aujourdhui);
    TypeSanction r;
    S.ValeursParDefautDe(r);
    EXPECT_EQ(r.DateDemande, aujourdhui);
    EXPECT_EQ(r.Sursis, GSU_SansSursis);

    const uint32_t blame = Nature(TypeOrigineCreationNatureSanction::OCNS_Pre_Blame);
    // Differs from recente by its request date alone, 400 days back against 300. Over a year old,
    // it is left out although its suspension ends in seven days.
    Sanction(Eleve1, blame, aujourdhui - 400, aujourdhui + 7);
    const uint32_t recente = Sanction(Eleve1, blame, aujourdhui - 300, aujourdhui + 7);
    Sanction(Eleve1, blame, aujourdhui - 300, aujourdhui - 1);
    // A suspension ending today still counts; the one that ended yesterday does not.
    const uint32_t autre = Sanction(Eleve2, blame, aujourdhui - 10, aujourdhui);
    EXPECT_EQ(S.SanctionsAvecSursisEnCours(), (TCardinalDynArray({recente, autre})));
    EXPECT_EQ(S.SanctionsDEleveAvecSursisEnCours(Eleve1), TCardinalDynArray({recente}));

    // The whole end day counts.
    const uint32_t matin = Sanction(Eleve2, blame, aujourdhui + 0.25);
    const uint32_t soir = Sanction(Eleve2, blame, aujourdhui + 0.9);
    EXPECT_EQ(S.SanctionsDEleveEntreDates(Eleve2, aujourdhui, aujourdhui),
              (TCardinalDynArray({matin, soir})));
    // The first day is included and brings in autre, while Eleve1's sanctions lie 300 days back or
    // more.
    EXPECT_EQ(S.SanctionsEntreDates(aujourdhui - 10, aujourdhui),
              (TCardinalDynArray({autre, matin, soir})));
    EXPECT_EQ(S.SanctionsDePlusDUnAn().size(), 1);
}
