/*
 * Tests the store of late arrivals and its link to motives: default values, the uniqueness of
 * pupil and place, searches by range of places, and what a group of pupils has in common. The
 * fixture creates motives and pupils first, because late arrivals refer to both by number. Each
 * test then adds its own late arrivals.
 */
#include "school/viescolaire/Retard.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order, so M has to stay above NonConnu and Transport,
// whose initialisers call Motif. NonConnu has to exist before a late arrival takes its defaults,
// since it is the default motive.
struct TRetardsEssai : TVieScolaireEssai {
    TXiRetard &R = *Base->XiRetard;
    TXiMotifRetard &M = *Base->XiMotifRetard;
    uint32_t Motif(TypeOrigineCreationMotifRetard AOrigine, const QString &ALibelle,
                   bool AHorsBulletin = false) {
        TypeMotifRetard r = M.ArticlePredefini(AOrigine);
        r.Libelle = ALibelle;
        r.NePasComptabiliserBulletin = AHorsBulletin;
        return M.Creer(r);
    }
    uint32_t NonConnu = Motif(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu,
                              u"Motif non encore connu"_s);
    uint32_t Transport = Motif(TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport,
                               u"PROBLEME DE TRANSPORT"_s);
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s), Eleve3 = Eleve(u"Roux"_s);

    uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0, uint32_t ADuree = 5) {
        TypeRetard r;
        R.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        // 0 keeps the default motive, so this helper cannot create a late arrival without one.
        if (AMotif != 0) r.NumeroMotif = AMotif;
        r.Duree = ADuree;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TRetardsEssai, ParDefautEtCle) {
    TypeRetard r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroMotif, NonConnu);
    EXPECT_EQ(r.NumeroMotifParent, NonConnu);
    const uint32_t a = Retard(Eleve1, 10);
    // The pair of pupil and place is unique. Pupil 0 is tried at a free place, so that its refusal
    // cannot come from the pair.
    EXPECT_THROW(Retard(Eleve1, 10), EExceptionCreationImpossible);
    EXPECT_THROW(Retard(0, 11), EExceptionReferencementInvalide);
    EXPECT_EQ(R.NumeroRetardDEleveALaPlace(Eleve1, 10), a);
    EXPECT_EQ(R.DernierRetardDEleve(Eleve2), 0u);
    EXPECT_EQ(R.PlaceDernierRetardDEleve(Eleve2), 0u);
    // a took NonConnu by default, and a motive in use cannot be deleted.
    EXPECT_THROW(M.Supprimer({NonConnu}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TRetardsEssai, MotifCommunALaPlace) {
    const uint32_t divers = Motif(TypeOrigineCreationMotifRetard::OCMR_Expl_Divers, u"DIVERS"_s);
    Retard(Eleve1, 10, Transport, 5);
    Retard(Eleve2, 10, Transport, 5);
    Retard(Eleve1, 20, Transport, 5);
    Retard(Eleve2, 20, divers, 5);
    Retard(Eleve1, 30, Transport, 10);
    const struct {
        TCardinalDynArray eleves;
        uint32_t place;
        bool commun;
        uint32_t motif;
    } cas[] = {
        {{Eleve1, Eleve2}, 10, true, Transport},
        {{Eleve1, Eleve2}, 20, false, 0},
        {{Eleve1, Eleve2}, 40, true, 0},  // neither late
        {{Eleve1, Eleve2}, 30, false, 0}, // only one late
        {{}, 10, false, 0},
    };
    for (const auto &c : cas) {
        // 99 is no expected answer, so the query has to write the motive even when it returns
        // false.
        uint32_t motif = 99;
        EXPECT_EQ(R.MotifCommunALaPlace(c.eleves, c.place, motif), c.commun) << c.place;
        EXPECT_EQ(motif, c.motif) << c.place;
    }
    uint32_t duree = 0;
    // At place 20 the motives differ, but both durations are 5.
    EXPECT_TRUE(R.DureeCommuneALaPlace({Eleve1, Eleve2}, 20, duree));
    EXPECT_EQ(duree, 5u);
    // The answer follows the order asked. Eleve2 comes once despite being listed twice, and
    // Eleve3, who is not late, leaves no 0 behind.
    EXPECT_EQ(R.RetardsDElevesALaPlace({Eleve2, Eleve3, Eleve2, Eleve1}, 10),
              (TCardinalDynArray{R.NumeroRetardDEleveALaPlace(Eleve2, 10),
                                 R.NumeroRetardDEleveALaPlace(Eleve1, 10)}));
}

TEST_F(TRetardsEssai, SurPlaces) {
    const uint32_t horsBulletin =
        Motif(TypeOrigineCreationMotifRetard::OCMR_Utilisateur, u"Sortie"_s, true);
    // Created out of place order to show that ranges sort by place: 12 to 25 gives d at 15, then c
    // at 20.
    const uint32_t a = Retard(Eleve1, 30);
    const uint32_t b = Retard(Eleve1, 10, horsBulletin);
    const uint32_t c = Retard(Eleve1, 20);
    const uint32_t d = Retard(Eleve2, 15);
    EXPECT_EQ(R.RetardsDEleveSurPlaces(Eleve1, 10, 20, false), (TCardinalDynArray({b, c})));
    EXPECT_EQ(R.RetardsDEleveSurPlaces(Eleve1, 10, 20, true), TCardinalDynArray({c}));
    EXPECT_EQ(R.RetardsDEleveSurPlaces(Eleve1, 11, 40, false), (TCardinalDynArray({c, a})));
    EXPECT_EQ(R.RetardsSurPlaces(12, 25), (TCardinalDynArray({d, c})));
    // The last one is that of the highest place, although a was created first.
    EXPECT_EQ(R.DernierRetardDEleve(Eleve1), a);
    EXPECT_EQ(R.PlaceDernierRetardDEleve(Eleve1), 30u);
    EXPECT_TRUE(R.EstNonComptabiliseBulletin(b));
    TypeRetard r = *R.Get(c);
    r.Regle = true;
    R.Modifier(c, r);
    // Here the order is not by place: a at 30 precedes b at 10.
    EXPECT_EQ(R.RetardsDEleveSelonRegle(Eleve1, false), (TCardinalDynArray({a, b})));
    EXPECT_EQ(R.RetardsDeMotif(horsBulletin), TCardinalDynArray({b}));
}
