/*
 * Fixtures that give a test a base holding one council session, with short helpers to fill it and
 * question it. SetUp checks the timetable grid and then stores the session's number in Session,
 * which the other helpers read when they are called: assigning another number redirects the calls
 * that follow. Councils, attendees and ordinary courses are written as rows of the base, and
 * courses are passed around by course number. Evaluation then builds the evaluation of one course
 * against the session, and the symptom helpers read its verdict at a place.
 */
#pragma once

// A council session over the week of Monday 4 to Friday 8 October 2021: five days of ten
// slots, one session slot per timetable place, so that a course at timetable place
// day * 10 + slot meets the session at that day and slot.

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "calc/conseils/EvaluateurConseil.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

struct TConseilsEssai : TAnneeScolaireEssai {
    using G = TypeGenreRessource;
    using S = TypeSymptome;
    // Session places therefore run from 0 to 49, and KHoraires is also the multiplier used by P.
    static constexpr uint32_t KJours = 5, KHoraires = 10;

    uint32_t Session = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        // P computes timetable places with KHoraires, so a grid with another day length would put
        // courses on other slots than the tests name. A failure returns before Session is set.
        ASSERT_EQ(Base->ParametresGrille->GetPlacesParJour(), KHoraires);
        Session = NouvelleSession();
    }
    // Returns the number of the new session without touching Session; a test that wants the later
    // helpers to use it must assign it itself.
    uint32_t NouvelleSession(const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
        return CreerSessionConseil(
            *Base, J(2021, 10, 4), J(2021, 10, 8), [&](TypeSessionConseil &s) {
                s.PlaceRelativeATav = 0;
                s.PlacesParSequence = Base->ParametresGrille->GetPlacesParSequence();
                s.DureeParJour = KHoraires;
                s.JoursDansSession = KJours;
                // Stored separately from its two factors (5 * 10 = 50) and not recomputed after
                // AModifier, so a modifier that changes the days or the day length sets this field
                // too if they are to agree.
                s.PlacesDansSession = KJours * KHoraires;
                // Runs last, so that a test can override any of the values above.
                if (AModifier) AModifier(s);
            });
    }
    void ModifierSession(const std::function<void(TypeSessionConseil &)> &AModifier) {
        // Works on a copy and hands it back through Modifier, so the change reaches the base as
        // one ordinary row update.
        TypeSessionConseil s = Base->XiSessionConseil->GetExistant(Session);
        AModifier(s);
        Base->XiSessionConseil->Modifier(Session, s);
    }
    // P(1, 5) is 1 * 10 + 5 = 15. AHoraire must stay below 10: P(0, 10) would be the same place as
    // P(1, 0).
    static uint32_t P(uint32_t AJour, uint32_t AHoraire) { return AJour * KHoraires + AHoraire; }

    // A council's course of the session; APlace is a session place.
    uint32_t Conseil(uint32_t APlace, TypeEtatCours AEtat = Pose, uint32_t ADuree = 2) {
        // Returns the number of the council's course, not of the council: Participer, Priorite and
        // Evaluation expect the former, and ConseilDe goes back to the latter.
        return Base->XiConseilDeClasse->GetNumeroCours(
            CreerConseil(*Base, Session, APlace, AEtat, ADuree));
    }
    uint32_t ConseilDe(uint32_t ACours) const {
        return Base->XiConseilDeClasse->ConseilDuCours(ACours);
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("Paul")));
    }
    uint32_t Participer(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire = true) {
        // The link is created first and its mandatory flag set by a second write, because
        // LierAuCours takes no such flag. The number returned is that of the relation.
        const uint32_t n = LierAuCours(*Base, ACours, AGenre, ARessource);
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
        r.RessourceObligatoire = AObligatoire;
        Base->XiRelationCoursRessource->Modifier(n, r);
        return n;
    }
    // An ordinary course of the resource at timetable place APlace, every week.
    uint32_t CoursDe(uint32_t ARessource, uint32_t APlace, uint32_t ADuree = 1,
                     const std::function<void(TypeCours &)> &AModifier = {},
                     G AGenre = G::Professeur) {
        const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = DomainePlein;
            r.Etat = Pose;
            // Applied over the defaults, so that a test can turn the placed course into an
            // unplaced one or a father.
            if (AModifier) AModifier(r);
        });
        LierAuCours(*Base, c, AGenre, ARessource);
        return c;
    }
    void Priorite(uint32_t ACours, TypePrioriteCoursGenant APriorite) {
        // The priority is tied to the current Session, so the session must be chosen before this
        // call.
        Base->XiCoursGenantSession->Creer(TypeCoursGenantSession{0, Session, ACours, APriorite});
    }

    // Every relation, council, course and convocation, to check that a simulation leaves
    // them as they were.
    using TLignes = std::map<std::pair<int, uint32_t>, std::tuple<uint32_t, uint32_t, bool>>;
    // The first half of the key tells the table (0 relations, 1 convocations, 2 councils, 3
    // courses), so that rows with the same number in two tables do not overwrite each other.
    TLignes Lignes() const {
        TLignes r;
        for (uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros()) {
            const auto &l = Base->XiRelationCoursRessource->GetExistant(n);
            r[{0, n}] = {l.NumeroCours, l.NumeroRessource, l.RessourceObligatoire};
        }
        for (uint32_t n : Base->XiConvocationConseil->TousLesNumeros()) {
            const auto &c = Base->XiConvocationConseil->GetExistant(n);
            r[{1, n}] = {uint32_t(c.GenreConvoque), c.NumeroConvoque, c.EstObligatoire};
        }
        for (uint32_t n : Base->XiConseilDeClasse->TousLesNumeros()) {
            const auto &k = Base->XiConseilDeClasse->GetExistant(n);
            r[{2, n}] = {k.NumeroSession, k.NumeroCours, k.EstExtrait};
        }
        for (uint32_t n : Base->XiCours->TousLesNumeros()) {
            const auto &c = Base->XiCours->GetExistant(n);
            // Of the state, only placed or not is kept: going from Pose to APoser changes the
            // snapshot, going from APoser to EnEchec does not.
            r[{3, n}] = {c.Place, c.Duree, c.Etat == Pose};
        }
        return r;
    }

    TPtr<EvaluationConseils::TEvaluationConseil> Evaluation(uint32_t ACours, uint32_t ADuree = 0) {
        return EvaluationConseils::TEvaluateurConseil::CreerEvaluationMaster(*Base, ACours, Session,
                                                                             {}, ADuree);
    }
    static TypeSymptomes Symptomes(EvaluationConseils::TEvaluationConseil &AE, uint32_t APlace) {
        TypeSymptomes s;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. On failure the place is printed and the test goes on.
        EXPECT_TRUE(AE.SymptomesALaPlace(APlace, s)) << APlace;
        return s;
    }
    // The symptoms of one evaluated resource at the place.
    static TypeSymptomes SymptomesDe(EvaluationConseils::TEvaluationConseil &AE, uint32_t APlace,
                                     TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        auto d = AE.CreerDiagnostic();
        // The session place is first turned into a coordinate by the master council, then the
        // diagnostic is filled, and only then can it be split by resource. The lookup needs genre
        // and number together, since two genres may share a number.
        AE.EvaluerPlace(AE.ContexteConseil().MasterConseil().PlaceEnCoord(APlace), *d, false);
        return EvaluationConseils::TEvaluationConseil::SymptomesParRessource(*d)[{AGenre, ANumero}];
    }
};

// The teacher Martin and an unplaced two-slot council of the session, which he does not
// attend yet.
struct TConseilMartinEssai : TConseilsEssai {
    uint32_t Martin = 0, Cours = 0;
    void SetUp() override {
        // Must come first: Prof needs the base and Conseil needs Session.
        TConseilsEssai::SetUp();
        Martin = Prof(QStringLiteral("Martin"));
        Cours = Conseil(0, APoser);
    }
};
