#include "calc/conseils/EvaluateurConseil.h"

#include "calc/conseils/ConseilsEssai.h"
#include "calc/conseils/ContrainteIndispoConseil.h"
#include "calc/conseils/ContraintesSessionConseil.h"

#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/parametres/ParametresSite.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

using namespace EvaluationConseils;
using namespace Qt::StringLiterals;

namespace {

struct EvaluateurConseil : TConseilMartinEssai {
    template <class C> static bool AContrainte(TEvaluationConseil &AE) {
        for (const auto &c : AE.Contraintes())
            if (dynamic_cast<const C *>(c.get())) return true;
        return false;
    }
};

} // namespace

// A course of the teacher at slot 3 of day 0 is in the way of a two-slot council starting
// at slot 2 or 3 of that day.
TEST_F(EvaluateurConseil, CoursGenantSelonObligation) {
    CoursDe(Martin, P(0, 3));
    const struct {
        const char *Cas;
        bool Obligatoire;
        bool Possible;
        TypeSymptomes Martin;
    } cas[] = {
        {"mandatory",
         true,
         false,
         {S::DiagConseilCoursGenantPrioritaire, S::DiagConseilObligatoireCoursGenantPrioritaire}},
        {"optional", false, true, {S::DiagConseilCoursGenantPrioritaire}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t r = Participer(Cours, G::Professeur, Martin, c.Obligatoire);
        const auto e = Evaluation(Cours);
        for (uint32_t h : {2u, 3u}) {
            EXPECT_EQ(e->EstPlacePossible(P(0, h)), c.Possible) << h;
            EXPECT_EQ(SymptomesDe(*e, P(0, h), ProfesseurEx, Martin), c.Martin) << h;
            EXPECT_EQ(e->ValeurALaPlace(P(0, h)), -1) << h;
            EXPECT_EQ(e->AvecCoursPrioritaireObligatoire(P(0, h)), c.Obligatoire) << h;
        }
        for (uint32_t p : {P(0, 1), P(0, 4), P(1, 3)}) {
            EXPECT_TRUE(e->EstPlacePossible(p)) << p;
            EXPECT_EQ(e->ValeurALaPlace(p), 0) << p;
        }
        Base->XiRelationCoursRessource->Supprimer({r});
    }
}

// The course's priority for the session decides whether it blocks a mandatory teacher.
TEST_F(EvaluateurConseil, PrioriteDuCoursGenant) {
    Participer(Cours, G::Professeur, Martin);
    const struct {
        const char *Cas;
        int Priorite; // -1: no row
        bool Possible;
        TypeSymptomes Attendu;
    } cas[] = {
        {"no row",
         -1,
         false,
         {S::DiagConseilCoursGenantPrioritaire, S::DiagConseilObligatoireCoursGenantPrioritaire}},
        {"mandatory",
         pcgObligatoire,
         false,
         {S::DiagConseilCoursGenantPrioritaire, S::DiagConseilObligatoireCoursGenantPrioritaire}},
        {"not mandatory", pcgNonObligatoire, true, {S::DiagConseilCoursGenant}},
    };
    // One day per case.
    for (uint32_t j = 0; j < std::size(cas); ++j) {
        const uint32_t x = CoursDe(Martin, P(j, 5));
        if (cas[j].Priorite >= 0) Priorite(x, TypePrioriteCoursGenant(cas[j].Priorite));
    }
    const auto e = Evaluation(Cours);
    for (uint32_t j = 0; j < std::size(cas); ++j) {
        SCOPED_TRACE(cas[j].Cas);
        EXPECT_EQ(e->EstPlacePossible(P(j, 5)), cas[j].Possible);
        EXPECT_EQ(Symptomes(*e, P(j, 5)), cas[j].Attendu);
    }
}

// Another council of the session in the way: it blocks only when the teacher is mandatory at
// both, and only then is it directly in the way.
TEST_F(EvaluateurConseil, ConseilGenant) {
    Participer(Cours, G::Professeur, Martin);
    const struct {
        const char *Cas;
        bool ObligatoireAilleurs;
        TypeEtatCours Etat;
        bool Possible;
        TypeSymptomes Attendu;
    } cas[] = {
        {"mandatory at both",
         true,
         Pose,
         false,
         {S::DiagConseilOccupe, S::DiagConseilOccupeObligatoire_Evaluee,
          S::DiagConseilOccupeObligatoire_Cousine}},
        {"optional at the other",
         false,
         Pose,
         true,
         {S::DiagConseilOccupe, S::DiagConseilOccupeObligatoire_Evaluee}},
        {"the other locked",
         true,
         Impose,
         false,
         {S::DiagConseilOccupe, S::DiagConseilOccupeVerrouille,
          S::DiagConseilOccupeObligatoire_Evaluee, S::DiagConseilOccupeObligatoire_Cousine}},
    };
    // One day per case, the other council at slot 5.
    std::vector<uint32_t> autres;
    for (uint32_t j = 0; j < std::size(cas); ++j) {
        autres.push_back(Conseil(P(j, 5), cas[j].Etat));
        Participer(autres.back(), G::Professeur, Martin, cas[j].ObligatoireAilleurs);
    }
    const auto e = Evaluation(Cours);
    for (uint32_t j = 0; j < std::size(cas); ++j) {
        const auto &c = cas[j];
        SCOPED_TRACE(c.Cas);
        // The two-slot council just before the other one overlaps it.
        EXPECT_EQ(e->EstPlacePossible(P(j, 4)), c.Possible);
        EXPECT_EQ(Symptomes(*e, P(j, 4)), c.Attendu);
        EXPECT_TRUE(e->EstPlacePossible(P(j, 3)));
        TValeurPlaceConseil v;
        e->EvaluerValeurPlace(e->ContexteConseil().MasterConseil().PlaceEnCoord(P(j, 4)), v, false);
        EXPECT_EQ(v.NbConseils, 1u);
        EXPECT_EQ(v.NbCours, 0u);
        const TypeNumerosEtDomainesCycle genants =
            TEvaluateurConseil::GetGenantsDirects(*Base, Cours, Session, P(j, 4), 0);
        ASSERT_EQ(genants.size(), c.ObligatoireAilleurs ? 1 : 0);
        if (!genants.isEmpty()) {
            EXPECT_EQ(genants[0].Numero, autres[j]);
        }
        EXPECT_TRUE(
            TEvaluateurConseil::GetGenantsDirects(*Base, Cours, Session, P(j, 3), 0).isEmpty());
        bool verrouille = false;
        EXPECT_EQ(e->AvecParticipantObligatoireDeuxFois(P(j, 4), verrouille),
                  c.ObligatoireAilleurs);
        EXPECT_EQ(verrouille, c.Etat == Impose);
    }
}

// Councils placed beyond the session's places (a damaged row, a session shortened since)
// count as not placed: nothing raises and nothing is in the way.
TEST_F(EvaluateurConseil, ConseilPlaceHorsSession) {
    Participer(Cours, G::Professeur, Martin);
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseils = 1; });
    for (uint32_t place : {P(KJours, 0), 4000u, 4294967294u})
        Participer(Conseil(place, Pose, 1), G::Professeur, Martin);
    TPtr<TEvaluationConseil> e;
    ASSERT_NO_THROW(e = Evaluation(Cours));
    int32_t possibles = 0;
    EXPECT_EQ(e->MeilleurePlace(possibles), P(0, 0));
    EXPECT_EQ(possibles, int32_t(KJours * (KHoraires - 1)));
    EXPECT_FALSE(AContrainte<TContrainteNbConseilsSimultanes>(*e));
    // A session shortened under a placed council: the same.
    const uint32_t place = Conseil(P(4, 0), Pose, 1);
    Participer(place, G::Professeur, Martin);
    ModifierSession([](TypeSessionConseil &s) {
        s.JoursDansSession = 4;
        s.PlacesDansSession = 40;
    });
    ASSERT_NO_THROW(e = Evaluation(Cours));
    EXPECT_EQ(e->MeilleurePlace(possibles), P(0, 0));
    EXPECT_EQ(possibles, int32_t(4 * (KHoraires - 1)));
}

// Unavailabilities of the council always block; a participant's only when mandatory.
TEST_F(EvaluateurConseil, Indisponibilites) {
    const uint32_t r = Participer(Cours, G::Professeur, Martin);
    auto indispoConseil = [&](uint32_t ADebut, uint32_t AFin) {
        return Base->XiIndisponibiliteConseil->Creer(
            TypeIndisponibiliteConseil{0, ConseilDe(Cours), ADebut, AFin});
    };
    auto indispoProf = [&](uint32_t ADebut, uint32_t AFin) {
        return Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, ADebut, AFin, PC_Professeur, Martin});
    };
    {
        SCOPED_TRACE("a participant without unavailability costs no constraint");
        const auto e = Evaluation(Cours);
        EXPECT_FALSE(AContrainte<TContrainteIndispoConseil>(*e));
    }
    indispoConseil(P(1, 5), P(1, 5));
    indispoProf(P(2, 9), P(3, 0));
    // Beyond the session's last day: ignored.
    indispoProf(P(4, 8), P(KJours, 1));
    const auto e = Evaluation(Cours);
    for (uint32_t h : {4u, 5u}) {
        EXPECT_FALSE(e->EstPlacePossible(P(1, h)));
        EXPECT_TRUE(e->ConseilIndisponibleALaPlace(P(1, h)));
    }
    for (uint32_t p : {P(1, 3), P(1, 6), P(4, 8), P(2, 7)}) {
        EXPECT_TRUE(e->EstPlacePossible(p)) << p;
        EXPECT_FALSE(e->ConseilIndisponibleALaPlace(p)) << p;
    }
    // From the last slot of day 2 to the first of day 3: starts 8 of day 2 to 0 of day 3.
    for (uint32_t p : {P(2, 8), P(3, 0)}) {
        EXPECT_FALSE(e->EstPlacePossible(p)) << p;
        EXPECT_EQ(SymptomesDe(*e, p, ProfesseurEx, Martin),
                  TypeSymptomes{S::DiagConseilIndisponible});
        EXPECT_FALSE(e->ConseilIndisponibleALaPlace(p));
    }
    EXPECT_TRUE(e->EstPlacePossible(P(3, 1)));

    // Optional, the teacher's unavailability is shown but does not block.
    TypeRelationCoursRessource l = Base->XiRelationCoursRessource->GetExistant(r);
    l.RessourceObligatoire = false;
    Base->XiRelationCoursRessource->Modifier(r, l);
    const auto f = Evaluation(Cours);
    EXPECT_TRUE(f->EstPlacePossible(P(2, 8)));
    EXPECT_EQ(Symptomes(*f, P(2, 8)), TypeSymptomes{S::DiagConseilIndisponible});
    EXPECT_FALSE(f->EstPlacePossible(P(1, 5)));
}

// Two unavailabilities of one participant over the same place give one element.
TEST_F(EvaluateurConseil, IndisponibilitesUnies) {
    Participer(Cours, G::Professeur, Martin);
    for (uint32_t d : {P(0, 4), P(0, 5)})
        Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, d, d, PC_Professeur, Martin});
    const auto e = Evaluation(Cours);
    auto d = e->CreerDiagnostic();
    e->EvaluerPlace({0, 4}, *d, false);
    const TypeListeDiagnostics elements = d->TousElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].Symptome, S::DiagConseilIndisponible);
}

// A public holiday forbids its day. The session's days are its working days, which a
// holiday is not: the holiday then is no day of the session and the constraint is dropped.
TEST_F(EvaluateurConseil, JourFerie) {
    Participer(Cours, G::Professeur, Martin);
    const auto e = Evaluation(Cours);
    EXPECT_FALSE(AContrainte<TContrainteJourFerieConseil>(*e));
    TContrainteJourFerieConseil c(e->Contexte());
    EXPECT_FALSE(c.Appliquer());
    c.JoursFeries[1] = true;
    TDiagnosticPlaceConseil d(e->Contexte().Domaine);
    for (int32_t j = 0; j < int32_t(KJours); ++j) {
        d.Clear();
        c.CalculerDiagnostic({j, 3}, d);
        EXPECT_EQ(d.Symptomes().Contient(S::DiagJourFerie), j == 1) << j;
        EXPECT_EQ(d.PlacePossible(), j != 1) << j;
    }
    Ferie(J(2021, 10, 5), J(2021, 10, 5));
    EXPECT_FALSE(c.Appliquer());
}

// Two other councils placed on slot 3 with a limit of two: the places covering slot 3
// report both; an imposed council does not count.
TEST_F(EvaluateurConseil, ConseilsSimultanes) {
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseils = 2; });
    // Day 0: both placed; day 1: one of them imposed.
    const uint32_t a = Conseil(P(0, 3), Pose, 1), b = Conseil(P(0, 3), Pose, 1);
    Conseil(P(1, 3), Pose, 1);
    Conseil(P(1, 3), Impose, 1);
    const auto e = Evaluation(Cours);
    for (uint32_t h : {2u, 3u}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(e->EstPlacePossible(P(0, h)));
        EXPECT_TRUE(e->EstPlacePossible(P(1, h)));
        auto d = e->CreerDiagnostic();
        e->EvaluerPlace({0, int32_t(h)}, *d, false);
        const TypeListeDiagnostics el = d->TousElements();
        ASSERT_EQ(el.size(), 1u);
        EXPECT_EQ(el[0].Symptome, S::DiagConseilNbMaxDepasse);
        TypeEnsembleCardinal genants;
        for (const auto &g : el[0].GetGenants(Cours)) genants.Add(g.Numero);
        EXPECT_EQ(genants.Items(), (TypeEnsembleCardinal{a, b}.Items()));
    }
    EXPECT_TRUE(e->EstPlacePossible(P(0, 4)));
    EXPECT_TRUE(e->EstPlacePossible(P(0, 1)));
}

// Councils on days 0 and 2 with at most two days of councils: a third day is refused, for
// the whole grid as for a single place; no limit makes no constraint.
TEST_F(EvaluateurConseil, JoursDeConseilsParProfesseur) {
    Participer(Cours, G::Professeur, Martin);
    for (uint32_t j : {0u, 2u}) Participer(Conseil(P(j, 0), Pose, 1), G::Professeur, Martin, false);
    {
        const auto e = Evaluation(Cours);
        EXPECT_FALSE(AContrainte<TContrainteNbJoursConseils>(*e));
        EXPECT_TRUE(e->EstPlacePossible(P(1, 4)));
    }
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseilParProfesseur = 2; });
    const auto e = Evaluation(Cours);
    for (uint32_t j = 0; j < KJours; ++j) {
        const bool permis = j == 0 || j == 2;
        EXPECT_EQ(e->EstPlacePossible(P(j, 4)), permis) << j;
        EXPECT_EQ(SymptomesDe(*e, P(j, 4), ProfesseurEx, Martin)
                      .Contient(S::DiagConseilNbJoursMaxDepasse),
                  !permis);
        const auto u =
            TEvaluateurConseil::CreerEvaluationPlaceUnique(*Base, Cours, Session, P(j, 4));
        EXPECT_EQ(u->EstPlacePossible(P(j, 4)), permis) << j;
    }
}

// The evaluation of a subset of constraints never reports holidays, simultaneous councils
// or gaps.
TEST_F(EvaluateurConseil, SousEnsembleDeContraintes) {
    Participer(Cours, G::Professeur, Martin);
    CoursDe(Martin, P(0, 6));
    Ferie(J(2021, 10, 5), J(2021, 10, 5));
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseils = 1; });
    Conseil(P(3, 3), Pose, 1);
    const auto e = TEvaluateurConseil::CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(
        *Base, Cours, Session);
    EXPECT_TRUE(e->EstPlacePossible(P(1, 2)));
    EXPECT_TRUE(e->EstPlacePossible(P(3, 3)));
    EXPECT_FALSE(e->EstPlacePossible(P(0, 5)));
    TValeurPlaceConseil v;
    e->EvaluerValeurPlace({0, 2}, v, false);
    EXPECT_EQ(v.Trous, 0u);
}

// One slot long, a council fits where its own duration would not.
TEST_F(EvaluateurConseil, DureeUnitaire) {
    Participer(Cours, G::Professeur, Martin);
    CoursDe(Martin, P(0, 4));
    const auto reelle = Evaluation(Cours);
    const auto unitaire =
        TEvaluateurConseil::CreerEvaluationDureeUnitaire(*Base, Cours, Session, {});
    EXPECT_FALSE(reelle->EstPlacePossible(P(0, 3)));
    EXPECT_TRUE(unitaire->EstPlacePossible(P(0, 3)));
    EXPECT_FALSE(unitaire->EstPlacePossible(P(0, 4)));
    EXPECT_FALSE(reelle->EstPlacePossible(P(0, 9)));
    EXPECT_TRUE(unitaire->EstPlacePossible(P(0, 9)));
}

// A single place: its grid when the council fits, empty when it would end one slot after
// the day, the error when later.
TEST_F(EvaluateurConseil, PlaceUnique) {
    Participer(Cours, G::Professeur, Martin);
    const struct {
        uint32_t Horaire;
        uint32_t Duree;
        bool Erreur;
        bool Dedans;
    } cas[] = {{8, 2, false, true}, {9, 2, false, false}, {9, 3, true, false}, {3, 1, false, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Horaire * 10 + c.Duree);
        TypeCours r = Base->XiCours->GetExistant(Cours);
        r.Duree = c.Duree;
        Base->XiCours->Modifier(Cours, r);
        if (c.Erreur) {
            try {
                TEvaluateurConseil::CreerEvaluationPlaceUnique(*Base, Cours, Session,
                                                               P(1, c.Horaire));
                ADD_FAILURE();
            } catch (const Exception &x) {
                EXPECT_EQ(x.Message(),
                          u"Evaluation pour cette durée impossible, grille trop courte"_s);
            }
            continue;
        }
        const auto e =
            TEvaluateurConseil::CreerEvaluationPlaceUnique(*Base, Cours, Session, P(1, c.Horaire));
        TypeSymptomes s;
        EXPECT_EQ(e->SymptomesALaPlace(P(1, c.Horaire), s), c.Dedans);
        EXPECT_EQ(e->EstPlacePossible(P(1, c.Horaire)), c.Dedans);
        EXPECT_FALSE(e->EstPlacePossible(P(1, c.Horaire - 1)));
        bool trouve = true;
        EXPECT_EQ(e->MeilleurePlace(trouve), c.Dedans ? P(1, c.Horaire) : KJours * KHoraires);
        EXPECT_EQ(trouve, c.Dedans);
    }
}

// Travel between sites forbids the starts too close to an occupation on another site, only
// in the direction a journey is stored and only with the site features on.
TEST_F(EvaluateurConseil, TrajetEntreSites) {
    Participer(Cours, G::Professeur, Martin);
    Base->ParametresGrille->SetDureeSequence(55.0 / 1440);
    const uint32_t a =
        Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"A"_s, TXiSite::CouleurParDefaut});
    const uint32_t b =
        Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"B"_s, TXiSite::CouleurParDefaut});
    TypeCours r = Base->XiCours->GetExistant(Cours);
    r.NumeroSite = a;
    Base->XiCours->Modifier(Cours, r);
    auto activer = [&](TypeGenreActivation AGenre) {
        for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve})
            Base->ParametresSite->SetGenreActivation(g, AGenre);
    };
    // A course of the teacher at slot 5 of day 0, on site B.
    const uint32_t x = CoursDe(Martin, P(0, 5), 1, [&](TypeCours &c) { c.NumeroSite = b; });
    const struct {
        const char *Cas;
        bool Actif;
        uint32_t SiteCours;
        double Minutes;
        bool AllerSeul; // only the journey from the council to the course
        std::vector<uint32_t> Interdits;
    } cas[] = {
        {"30 minutes both ways", true, b, 30, false, {3, 6}},
        {"60 minutes both ways", true, b, 60, false, {2, 3, 6, 7}},
        {"30 minutes, council to course only", true, b, 30, true, {3}},
        {"same site", true, a, 60, false, {}},
        {"site features off", false, b, 60, false, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        activer(c.Actif ? ToutMoment : Aucune);
        TypeCours k = Base->XiCours->GetExistant(x);
        k.NumeroSite = c.SiteCours;
        Base->XiCours->Modifier(x, k);
        std::vector<uint32_t> trajets{
            Base->XiTrajetSite->Creer(TypeTrajetSite{0, a, b, TypeDuree{c.Minutes / 1440}})};
        if (!c.AllerSeul)
            trajets.push_back(
                Base->XiTrajetSite->Creer(TypeTrajetSite{0, b, a, TypeDuree{c.Minutes / 1440}}));
        const auto e = Evaluation(Cours);
        std::vector<uint32_t> interdits;
        for (uint32_t h = 0; h + 1 < KHoraires; ++h)
            if (!e->EstPlacePossible(P(0, h)) && h != 4 && h != 5) interdits.push_back(h);
        EXPECT_EQ(interdits, c.Interdits);
        if (!c.Interdits.empty()) {
            EXPECT_TRUE(
                Symptomes(*e, P(0, c.Interdits[0])).Contient(S::DiagSitesIncompatiblesDureeTrajet));
        }
        Base->XiTrajetSite->Supprimer(TCardinalDynArray(trajets.begin(), trajets.end()));
    }
    // A course that is not a priority for the session never gives a travel symptom.
    activer(ToutMoment);
    Base->XiTrajetSite->Creer(TypeTrajetSite{0, a, b, TypeDuree{30.0 / 1440}});
    Priorite(x, pcgNonObligatoire);
    EXPECT_TRUE(Evaluation(Cours)->EstPlacePossible(P(0, 3)));
}

// The gap term: idle start places before and after, the run after not counted when it
// reaches the end of the day.
TEST_F(EvaluateurConseil, Trous) {
    Participer(Cours, G::Professeur, Martin);
    CoursDe(Martin, P(0, 5));
    const auto e = Evaluation(Cours);
    const struct {
        uint32_t Place;
        uint32_t Trous;
    } cas[] = {
        {P(0, 2), 2 * 2 + 1 * 1}, // a = 2 (0, 1), b = 1 (3; 4 overlaps the course)
        {P(0, 3), 3 * 3},         // b = 0: 4 overlaps
        {P(0, 6), 0},             // a = 0, the run after reaches the day's end
        {P(1, 0), 0},
        {P(1, 4), 4 * 4}, // no occupation that day
    };
    for (const auto &c : cas) {
        TValeurPlaceConseil v;
        e->EvaluerValeurPlace(e->ContexteConseil().MasterConseil().PlaceEnCoord(c.Place), v, false);
        EXPECT_EQ(v.Trous, c.Trous) << c.Place;
    }
}

// The best place has fewer courses in the way, then fewer councils, then the smaller gap
// term; of equals the first.
TEST_F(EvaluateurConseil, MeilleurePlace) {
    const uint32_t dupont = Prof(u"Dupont"_s);
    Participer(Cours, G::Professeur, Martin, false);
    Participer(Cours, G::Professeur, dupont, false);
    // Day 0 to 4 all taken by courses or councils of an optional teacher somewhere.
    for (uint32_t j = 0; j < KJours; ++j)
        for (uint32_t h = 0; h < KHoraires; h += 2) {
            CoursDe(Martin, P(j, h));
            if (j >= 2) CoursDe(dupont, P(j, h + 1));
        }
    // Councils of Dupont on day 0 slots 1, 3 and 5; none on day 1.
    for (uint32_t h : {1u, 3u, 5u})
        Participer(Conseil(P(0, h), Pose, 1), G::Professeur, dupont, false);
    const auto e = Evaluation(Cours);
    int32_t n = 0;
    const uint32_t m = e->MeilleurePlace(n);
    EXPECT_EQ(n, int32_t(KJours * (KHoraires - 1)));
    // Every start meets one course of Martin, those of days 2 to 4 one of Dupont too; the
    // starts 0 to 5 of day 0 meet a council. Slot 6 of day 0 and every start of day 1 tie
    // (no gap either, the run after reaching the day's end): the first met wins.
    EXPECT_EQ(m, P(0, 6));
    EXPECT_EQ(e->ValeurALaPlace(P(1, 0)), -1);
    EXPECT_EQ(e->ValeurALaPlace(m), -1);
    EXPECT_EQ(e->ValeurALaPlace(P(0, 0)), -2);
    EXPECT_EQ(e->ValeurALaPlace(P(2, 0)), -2);
}

TEST_F(EvaluateurConseil, AucunePlacePossible) {
    Participer(Cours, G::Professeur, Martin);
    Base->XiIndisponibiliteConseil->Creer(
        TypeIndisponibiliteConseil{0, ConseilDe(Cours), 0, KJours * KHoraires - 1});
    const auto e = Evaluation(Cours);
    int32_t n = -1;
    EXPECT_EQ(e->MeilleurePlace(n), KJours * KHoraires);
    EXPECT_EQ(n, 0);
    // The council's own unavailability is never overridden.
    EXPECT_FALSE(e->PlaceForcable(P(0, 0), {}));
}

// Which troubles could be overridden to force a place, and how many teachers are hindered.
TEST_F(EvaluateurConseil, PlaceForcableEtProfesseursGenes) {
    const uint32_t dupont = Prof(u"Dupont"_s), durand = Prof(u"Durand"_s);
    Participer(Cours, G::Professeur, Martin);
    Participer(Cours, G::Professeur, dupont, false);
    Participer(Cours, G::Professeur, durand);
    // Day 0: Dupont unavailable (optional). Day 1: the same, and Martin mandatory at another
    // council at once. Day 2: Durand, mandatory, unavailable: an unavailability is lifted
    // unless its teacher is also wanted at another council. Day 3: Martin mandatory in a
    // council where he is optional.
    auto indispo = [&](uint32_t AProf, uint32_t APlace) {
        Base->XiIndisponibiliteParticipantConseil->Creer(TypeIndisponibiliteParticipantConseil{
            0, Session, APlace, APlace, PC_Professeur, AProf});
    };
    indispo(dupont, P(0, 0));
    indispo(dupont, P(1, 0));
    Participer(Conseil(P(1, 0), Pose, 1), G::Professeur, Martin);
    indispo(durand, P(2, 0));
    Participer(Conseil(P(3, 0), Pose, 1), G::Professeur, Martin, false);
    const auto e = Evaluation(Cours);
    TypeIndisposNonLevables aucune, dupontFixe;
    dupontFixe[ProfesseurEx].Add(dupont);
    const struct {
        uint32_t Place;
        bool Forcable;
        bool ForcableSansDupont;
        int32_t Bloquants, Levables;
    } cas[] = {
        {P(0, 0), true, false, 0, 1}, {P(1, 0), false, false, 1, 1}, {P(2, 0), true, true, 0, 1},
        {P(3, 0), true, true, 0, 1},  {P(4, 0), false, false, 0, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Place);
        EXPECT_EQ(e->PlaceForcable(c.Place, aucune), c.Forcable);
        EXPECT_EQ(e->PlaceForcable(c.Place, dupontFixe), c.ForcableSansDupont);
        int32_t b = -1, l = -1;
        EXPECT_EQ(e->CompterProfesseursGenes(c.Place, {}, b, l), c.Bloquants + c.Levables > 0);
        EXPECT_EQ(b, c.Bloquants);
        EXPECT_EQ(l, c.Levables);
    }
    // A teacher named as not liftable counts as blocking.
    int32_t b = 0, l = 0;
    e->CompterProfesseursGenes(P(0, 0), TypeEnsembleCardinal{dupont}, b, l);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(l, 0);
}
