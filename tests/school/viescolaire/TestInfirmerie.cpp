/*
 * Tests infirmary visits and the two small tables they refer to, outcomes and types of
 * intervention. Predefined rows of those tables are locked, while user rows can change, and can be
 * deleted until a visit uses them. Visits are then checked as rows with references, as intervals
 * of time, and by calendar day. Times are day counts with the hour as a fraction, so the tests add
 * H(hours) to a midnight, and THorlogeEssai sets the present for the test that measures a year
 * back.
 */
#include "school/viescolaire/IssueInterventionInfirmerie.h"
#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include "school/HorlogeEssai.h"
#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

using namespace Qt::StringLiterals;

namespace {
struct TInfirmerieEssai : TVieScolaireEssai {
    TXiIssueInterventionInfirmerie &Issues = *Base->XiIssueInterventionInfirmerie;
    TXiTypeInterventionInfirmerie &Types = *Base->XiTypeInterventionInfirmerie;
    TXiPassageInfirmerie &P = *Base->XiPassageInfirmerie;
    uint32_t Anne = Eleve(u"Anne"_s), Bruno = Eleve(u"Bruno"_s);
    TDateTime Lundi = Jour(2022, 3, 7);

    // The last three arguments default to 0, which means no type, no outcome and no companion; a
    // visit is accepted without them.
    uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour, uint32_t AType = 0,
                     uint32_t AIssue = 0, uint32_t AAccompagnateur = 0) {
        TypePassageInfirmerie r;
        P.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.HeureDepart = ADepart;
        r.HeureRetour = ARetour;
        r.NumeroTypeIntervention = AType;
        r.NumeroIssueIntervention = AIssue;
        r.NumeroAccompagnateur = AAccompagnateur;
        return P.Creer(r);
    }
    // Hours to a fraction of a day: H(10.5) is 10.5 / 24 = 0.4375.
    static TDateTime H(double AHeures) { return AHeures / 24; }
};
} // namespace

// Predefined outcomes and types are fixed, each origin once; the user's rows come and go.
TEST_F(TInfirmerieEssai, ReferencesPredefinies) {
    const uint32_t hospitalisation = Issues.Creer(TypeIssueInterventionInfirmerie{
        0, OCIII_Pre_Hospitalisation,
        LibelleOrigineCreationIssueInterventionInfirmerie(OCIII_Pre_Hospitalisation)});
    const uint32_t breve = Types.Creer(TypeTypeInterventionInfirmerie{
        0, OCTIII_Pre_Brev, LibelleOrigineCreationTypeInterventionInfirmerie(OCTIII_Pre_Brev)});
    EXPECT_EQ(Issues.GetLibelle(hospitalisation), u"Hospitalisation"_s);
    EXPECT_EQ(LibelleOrigineCreationIssueInterventionInfirmerie(OCIII_Pre_RetourDomicile),
              u"Retour au domicile"_s);
    EXPECT_EQ(LibelleOrigineCreationTypeInterventionInfirmerie(OCTIII_Pre_Prolongee),
              u"Prolongée"_s);
    // A user origin has no label of its own; the text comes from the row.
    EXPECT_TRUE(LibelleOrigineCreationTypeInterventionInfirmerie(OCTIII_Utilisateur).isEmpty());
    EXPECT_EQ(Types.GetLibelle(breve), u"Brève"_s);

    const uint32_t u1 =
        Issues.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, u"Vu"_s});
    const uint32_t u2 =
        Issues.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, u"Appel"_s});
    const uint32_t t1 =
        Types.Creer(TypeTypeInterventionInfirmerie{0, OCTIII_Utilisateur, u"Soin"_s});
    EXPECT_NE(u1, u2);
    EXPECT_FALSE(Issues.EstModifiable(hospitalisation));
    EXPECT_FALSE(Issues.EstSupprimable(hospitalisation));
    EXPECT_FALSE(Types.EstSupprimable(breve));
    EXPECT_FALSE(Types.EstModifiable(breve));
    EXPECT_TRUE(Issues.EstModifiable(u1));
    EXPECT_TRUE(Types.EstSupprimable(t1));
    // An unknown number is reported as locked, not as an error.
    EXPECT_FALSE(Issues.EstModifiable(999));
    EXPECT_FALSE(Types.EstSupprimable(999));
    EXPECT_EQ(Issues.NumeroDOrigine(OCIII_Pre_Hospitalisation), hospitalisation);
    // Several rows can share the user origin, so it identifies none and the answer is 0.
    EXPECT_EQ(Issues.NumeroDOrigine(OCIII_Utilisateur), 0u);
    EXPECT_EQ(Types.NumeroDOrigine(OCTIII_Pre_Brev), breve);
    EXPECT_EQ(Types.NumeroDeLibelle(u"Soin"_s), t1);

    // The label key and the origin key refuse a second row.
    EXPECT_THROW(Issues.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, u"Vu"_s}),
                 EExceptionCreationImpossible);
    // The label is new here, so the refusal comes from the origin alone.
    EXPECT_THROW(
        Issues.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Pre_Hospitalisation, u"Autre"_s}),
        EExceptionCreationImpossible);
    TypeTypeInterventionInfirmerie soin = *Types.Get(t1);
    // breve already holds this label; the key is enforced on changes as well as on creation.
    soin.Libelle = u"Brève"_s;
    EXPECT_THROW(Types.Modifier(t1, soin), EExceptionModificationImpossible);
}

TEST_F(TInfirmerieEssai, PassagesEtReferences) {
    TypePassageInfirmerie defaut;
    P.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.NumeroEleve, 0u);
    EXPECT_FALSE(defaut.Confidentiel || defaut.PublicationWeb || defaut.CommentaireConfidentiel);

    const uint32_t type =
        Types.Creer(TypeTypeInterventionInfirmerie{0, OCTIII_Utilisateur, u"Soin"_s});
    const uint32_t issue =
        Issues.Creer(TypeIssueInterventionInfirmerie{0, OCIII_Utilisateur, u"Vu"_s});
    const uint32_t a = Passage(Anne, Lundi + H(10), Lundi + H(10.5), type, issue, Bruno);
    // Pupil and departure time form the key: a different return time does not make this a second
    // visit.
    EXPECT_THROW(Passage(Anne, Lundi + H(10), Lundi + H(11)), EExceptionCreationImpossible);
    EXPECT_THROW(Passage(Anne, Lundi + H(12), Lundi + H(13), 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Passage(0, Lundi + H(12), Lundi + H(13)), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiEleve->Supprimer({Anne}), EExceptionReferencementArticleSurSuppression);
    // Bruno has no visit of his own; being the companion in Anne's is enough to keep him.
    EXPECT_THROW(Base->XiEleve->Supprimer({Bruno}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Types.Supprimer({type}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Issues.Supprimer({issue}), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(P.PassageDeEleveA(Anne, Lundi + H(10)), a);
    // The search matches the departure exactly; 10.5 is the return and finds nothing.
    EXPECT_EQ(P.PassageDeEleveA(Anne, Lundi + H(10.5)), 0u);
    EXPECT_EQ(P.PassagesAccompagnes(Bruno), TCardinalDynArray({a}));
    EXPECT_EQ(P.PassagesDeIssue(issue), TCardinalDynArray({a}));
    EXPECT_EQ(P.PassagesDeType(type), TCardinalDynArray({a}));
    EXPECT_EQ(P.EleveDuPassage(a), Anne);
    EXPECT_EQ(P.EleveDuPassage(999), 0u);
    EXPECT_EQ(P.HeureDepartDuPassage(a), Lundi + H(10));
    // Started at 1 so that an output left unwritten would show.
    TDateTime jour = 1, depart = 1, retour = 1;
    EXPECT_TRUE(P.HorairesDuPassage(a, jour, depart, retour));
    EXPECT_EQ(jour, Lundi);
    // The fraction taken out of a large day count can lose its last digits; 1e-9 of a day is under
    // a tenth of a millisecond.
    EXPECT_NEAR(depart, H(10), 1e-9);
    EXPECT_NEAR(retour, H(10.5), 1e-9);
    // On failure the three outputs are reset to 0, not left with the values of visit a.
    EXPECT_FALSE(P.HorairesDuPassage(999, jour, depart, retour));
    EXPECT_EQ(jour + depart + retour, 0);
}

TEST_F(TInfirmerieEssai, PassagesParDates) {
    const uint32_t veille = Passage(Anne, Lundi - 1 + H(15), Lundi - 1 + H(16));
    const uint32_t matin = Passage(Anne, Lundi + H(9), Lundi + H(10));
    const uint32_t soir = Passage(Bruno, Lundi + H(17), Lundi + H(17.5));
    const uint32_t lendemain = Passage(Anne, Lundi + 1 + H(8), Lundi + 1 + H(8.25));

    const auto entre = [&](TDateTime ADebut, TDateTime AFin) {
        TCardinalDynArray r;
        for (const uint32_t n : P.PassagesDeEleveEntre(Anne, ADebut, AFin)) r.append(n);
        return r;
    };
    // Touching a visit's end or start leaves it out.
    EXPECT_EQ(entre(Lundi + H(10), Lundi + H(12)), TCardinalDynArray());
    EXPECT_EQ(entre(Lundi + H(8), Lundi + H(9)), TCardinalDynArray());
    // Partial overlap is enough: 9.5 falls inside the 9 to 10 visit, and 8.1 the next day inside
    // the 8 to 8.25 one.
    EXPECT_EQ(entre(Lundi + H(9.5), Lundi + 1 + H(8.1)), TCardinalDynArray({matin, lendemain}));
    // Lundi + 0.9 is 21:36; the time is dropped and the whole of Monday is searched.
    EXPECT_EQ(P.PassagesDeEleveLeJour(Anne, Lundi + 0.9), TCardinalDynArray({matin}));
    EXPECT_EQ(P.PassagesDeEleve(Anne), TCardinalDynArray({veille, matin, lendemain}));

    // The date's own day, whatever the time, goes with the flag.
    EXPECT_EQ(P.PassagesAvantLe(Lundi + H(23), false), TCardinalDynArray({veille}));
    // Even from midnight, the 17:00 visit counts once the flag is set, since whole days are
    // compared.
    EXPECT_EQ(P.PassagesAvantLe(Lundi, true), TCardinalDynArray({veille, matin, soir}));
    EXPECT_EQ(P.PassagesApresLe(Lundi + H(1), false), TCardinalDynArray({lendemain}));
    // This list runs from the latest to the earliest, the reverse of PassagesAvantLe.
    EXPECT_EQ(P.PassagesApresLe(Lundi + H(23), true), TCardinalDynArray({lendemain, soir, matin}));
}

// One year before 29 February is 28 February; that day's visits are not yet a year old.
TEST_F(TInfirmerieEssai, PassagesDePlusDUnAn) {
    const uint32_t vieux = Passage(Anne, Jour(2023, 2, 27) + H(9), Jour(2023, 2, 27) + H(10));
    Passage(Anne, Jour(2023, 2, 28) + H(9), Jour(2023, 2, 28) + H(10));
    Passage(Anne, Jour(2023, 3, 1) + H(9), Jour(2023, 3, 1) + H(10));
    // Noon matters: were the hour kept, the limit would be 28 February 2023 at 12:00 and that
    // day's 9:00 visit would be counted.
    THorlogeEssai horloge(Jour(2024, 2, 29) + H(12));
    EXPECT_EQ(P.PassagesDePlusDUnAn(), TCardinalDynArray({vieux}));
}
