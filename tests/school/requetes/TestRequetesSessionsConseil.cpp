#include "school/requetes/RequetesSessionsConseil.h"

#include "school/HorlogeEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/ObligationSessionConseil.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Conseil.h"
#include "school/types/EnsembleDateTime.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Sessions whose day starts at the timetable's 17:00 place (place 9 of ten one-hour places),
// with two session places per one-hour sequence and four a day.
struct TSessionsEssai : TAnneeScolaireEssai {
    TRequetesSessionsConseil &Q = *Base->RequetesSessionsConseil;

    uint32_t Session(TDateTime ADebut, TDateTime AFin,
                     const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
        return CreerSessionConseil(*Base, ADebut, AFin, AModifier);
    }
    uint32_t Conseil(uint32_t ASession, uint32_t APlace = 0, TypeEtatCours AEtat = Pose) {
        return CreerConseil(*Base, ASession, APlace, AEtat);
    }
    uint32_t CoursDuConseil(uint32_t AConseil) {
        return Base->XiConseilDeClasse->GetNumeroCours(AConseil);
    }
    // A teaching course at timetable place APlace over AWeeks.
    uint32_t Cours(uint32_t APlace, TypeDomaine ASemaines) {
        return CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = 2;
            r.DomaineCours = ASemaines;
            r.Etat = Pose;
        });
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Paul"_s));
    }
};
} // namespace

// Week 6 runs from Monday 4 to Friday 8 October 2021.
TEST_F(TSessionsEssai, CoursGenantEtCache) {
    const uint32_t session = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t conseil = Conseil(session);
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t relation =
        LierAuCours(*Base, CoursDuConseil(conseil), TypeGenreRessource::Professeur, prof);
    // Monday 16:00-18:00 ends inside the session day; a morning course does not reach it.
    const uint32_t soir = Cours(7, Semaines(5, 7));
    const uint32_t matin = Cours(1, Semaines(5, 7));
    LierAuCours(*Base, soir, TypeGenreRessource::Professeur, prof);
    LierAuCours(*Base, matin, TypeGenreRessource::Professeur, prof);

    TypeListePlaceEtDuree placements;
    ASSERT_TRUE(Q.EstCoursGenantSession(soir, session, placements));
    ASSERT_EQ(placements.Count(), 1);
    EXPECT_EQ(placements.GetVal(0).Domaine, Semaines(6, 6));
    EXPECT_FALSE(Q.EstCoursGenantSession(matin, session));
    EXPECT_EQ(Q.CoursQuiGenentLaSession(session), TypeEnsembleCardinal({soir}));

    // The teacher leaves the council: the stored answer holds until the cache is emptied.
    Base->XiRelationCoursRessource->Supprimer({relation});
    EXPECT_TRUE(Q.EstCoursGenantSession(soir, session));
    Q.ViderCache();
    EXPECT_FALSE(Q.EstCoursGenantSession(soir, session));

    // A father course hinders nothing and is never stored.
    const uint32_t pere = CreerCours(*Base, Semaines(5, 7), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.Place = 7;
        r.Duree = 2;
    });
    Q.ViderCache();
    EXPECT_FALSE(Q.EstCoursGenantSession(pere, session));
    bool stockee = false;
    EXPECT_FALSE(Q.Cache().Chercher(session, pere, stockee));
}

TEST_F(TSessionsEssai, AnnulationParSessions) {
    const uint32_t s1 = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t s2 = Session(J(2021, 10, 11), J(2021, 10, 15));
    const uint32_t prof = Professeur(u"Martin"_s);
    for (const uint32_t s : {s1, s2})
        LierAuCours(*Base, CoursDuConseil(Conseil(s)), TypeGenreRessource::Professeur, prof);
    const uint32_t c = Cours(7, Semaines(5, 8));
    LierAuCours(*Base, c, TypeGenreRessource::Professeur, prof);
    const auto marquer = [&](uint32_t ASession, TypePrioriteCoursGenant APriorite) {
        return Base->XiCoursGenantSession->Creer(TypeCoursGenantSession{0, ASession, c, APriorite});
    };
    marquer(s1, pcgNonObligatoire);
    EXPECT_TRUE(Q.DomaineAnnulationParSessions(c).EstVide());
    marquer(s2, pcgAnnule);
    EXPECT_EQ(Q.DomaineAnnulationParSessions(c), Semaines(7, 7));
}

TEST_F(TSessionsEssai, CoursDesConseils) {
    const uint32_t s1 = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t s2 = Session(J(2021, 10, 11), J(2021, 10, 15));
    const uint32_t impose = Conseil(s1, 0, Impose);
    const uint32_t aPoser = Conseil(s1, 4, APoser);
    const uint32_t pose = Conseil(s2, 0, Pose);
    const std::vector<uint32_t> deux{s1, s2}, premiere{s1};
    EXPECT_EQ(Q.EnsembleCoursConseilsDesSessions(deux),
              TypeEnsembleCardinal(
                  {CoursDuConseil(impose), CoursDuConseil(aPoser), CoursDuConseil(pose)}));
    // Placed by hand is not placed.
    EXPECT_FALSE(Q.UnConseilEstPose(premiere));
    EXPECT_TRUE(Q.UnConseilEstPose(deux));

    // The placed councils of a teacher by relation, of a pupil by convocation.
    const uint32_t prof = Professeur(u"Martin"_s);
    for (const uint32_t k : {impose, aPoser})
        LierAuCours(*Base, CoursDuConseil(k), TypeGenreRessource::Professeur, prof);
    EXPECT_EQ(Q.CoursConseilsPlacesDeRessource(TypeGenreRessource::Professeur, prof, DomainePlein),
              TypeListeCardinal({CoursDuConseil(impose)}));
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    Base->XiConvocationConseil->Creer(TypeConvocationConseil{0, pose, GCC_Eleve, eleve, false});
    EXPECT_EQ(Q.CoursConseilsPlacesDeRessource(TypeGenreRessource::Eleve, eleve, DomainePlein),
              TypeListeCardinal({CoursDuConseil(pose)}));
    EXPECT_TRUE(Q.RessourceConcerneeParSession(s2, TypeGenreRessource::Eleve, eleve));
    EXPECT_FALSE(Q.RessourceConcerneeParSession(s1, TypeGenreRessource::Eleve, eleve));
    EXPECT_FALSE(Q.RessourceConcerneeParSession(s2, TypeGenreRessource(12), eleve));
}

TEST_F(TSessionsEssai, JoursDeLaSession) {
    // Friday 1 October to Tuesday 5 October, Monday a holiday: the holiday is counted as a
    // working day by the count and refused by the day test.
    Ferie(J(2021, 10, 4), J(2021, 10, 4));
    const uint32_t s = Session(J(2021, 10, 1), J(2021, 10, 5));
    const TypeEnsembleDateTime jours = Q.JoursDeLaSession(s);
    ASSERT_EQ(jours.Count(), 2);
    EXPECT_EQ(jours[0], J(2021, 10, 1));
    EXPECT_EQ(jours[1], J(2021, 10, 5));
    // Past the year no day is a working day while the count finds some.
    EXPECT_EQ(Q.JoursDeLaSession(Session(J(2022, 7, 4), J(2022, 7, 8))).Count(), 0);
    EXPECT_EQ(Q.JoursDeLaSession(9999).Count(), 0);
}

TEST_F(TSessionsEssai, ConseilsHorsDates) {
    // From Monday 4 October; session day 1 is Tuesday.
    const uint32_t s = Session(J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t lundi = Conseil(s, 0, Pose);
    const uint32_t mardiImpose = Conseil(s, 5, Impose);
    const uint32_t mardi = Conseil(s, 6, Pose);
    Conseil(s, 9, APoser);
    TCardinalDynArray a, b;
    Q.ConseilsHorsDates(J(2021, 10, 5), J(2021, 10, 8), s, false, a, b);
    EXPECT_EQ(a, TCardinalDynArray{lundi});
    EXPECT_TRUE(b.isEmpty());
    Q.ConseilsHorsDates(J(2021, 10, 4), J(2021, 10, 4), s, false, a, b);
    EXPECT_EQ(a, TCardinalDynArray{mardi});
    EXPECT_EQ(b, TCardinalDynArray{mardiImpose});
    Q.ConseilsHorsDates(J(2021, 10, 4), J(2021, 10, 4), s, true, a, b);
    EXPECT_EQ(a, TCardinalDynArray({mardiImpose, mardi}));
    EXPECT_TRUE(b.isEmpty());
    // No session day to compute from: no council is said outside.
    const uint32_t sansJour =
        Session(J(2021, 10, 4), J(2021, 10, 8), [](auto &r) { r.DureeParJour = 0; });
    Conseil(sansJour, 5, Pose);
    Q.ConseilsHorsDates(J(2022, 1, 1), J(2022, 1, 2), sansJour, true, a, b);
    EXPECT_TRUE(a.isEmpty());
}

TEST_F(TSessionsEssai, SessionParDefautEtChevauchement) {
    EXPECT_EQ(Q.SessionParDefaut(), 0u);
    const uint32_t s30 = Session(J(2021, 10, 21), J(2021, 10, 30));
    const uint32_t s10 = Session(J(2021, 10, 1), J(2021, 10, 10));
    const uint32_t s20 = Session(J(2021, 10, 11), J(2021, 10, 20));
    const struct {
        TDateTime aujourdhui;
        uint32_t attendue;
    } cas[] = {
        {J(2021, 10, 15) + 0.4, s20}, {J(2021, 10, 31), s30},       {J(2021, 12, 1), s30},
        {J(2021, 9, 20), s10},        {J(2021, 10, 20) + 0.9, s20},
    };
    for (const auto &c : cas) {
        THorlogeEssai jour(c.aujourdhui);
        EXPECT_EQ(Q.SessionParDefaut(), c.attendue) << c.aujourdhui;
    }
    // Only itself, then a neighbour ending on the first date, then bounds just between.
    EXPECT_FALSE(Q.ChevaucheAutreSession(s20, J(2021, 10, 12), J(2021, 10, 19)));
    EXPECT_TRUE(Q.ChevaucheAutreSession(s20, J(2021, 10, 10), J(2021, 10, 12)));
    EXPECT_FALSE(Q.ChevaucheAutreSession(s20, J(2021, 10, 11), J(2021, 10, 20)));
}

TEST_F(TSessionsEssai, NouvelleSession) {
    // Wednesday 6 October: the next week from Monday 11; its last date, Sunday 17, moves
    // forward to the next working day.
    {
        THorlogeEssai jour(J(2021, 10, 6) + 0.5);
        const TypeIntervalDateTime i = Q.IntervalleParDefautNouvelleSession();
        EXPECT_EQ(i.DateDebut, J(2021, 10, 11));
        EXPECT_EQ(i.DateFin, J(2021, 10, 18));
    }
    // Before the year: its first week, from the year's first date.
    {
        THorlogeEssai jour(J(2021, 8, 1));
        const TypeIntervalDateTime i = Q.IntervalleParDefautNouvelleSession();
        EXPECT_EQ(i.DateDebut, J(2021, 9, 1));
        EXPECT_EQ(i.DateFin, J(2021, 9, 6));
    }
    // In the last week: that week, from today to the year's last date.
    THorlogeEssai jour(J(2022, 6, 29));
    TypeSessionConseil r;
    Q.InitialiserNouvelleSession(r);
    EXPECT_EQ(r.DateDebut, J(2022, 6, 29));
    EXPECT_EQ(r.DateFin, J(2022, 7, 1));
    const uint32_t pps = uint32_t(Base->ParametresGrille->GetPlacesParSequence());
    EXPECT_EQ(r.PlaceRelativeATav, uint32_t(Base->ParametresGrille->GetPlacesParJour()));
    EXPECT_EQ(r.PlacesParSequence, pps);
    EXPECT_EQ(r.DureeParJour, 2 * pps);
    EXPECT_EQ(r.PlacesDansSession, 2 * pps);
    EXPECT_EQ(r.DureeParDefaut, pps);
    EXPECT_EQ(r.ProfsObligatoiresSurAjoutConseil, OSC_Indispensable);
    EXPECT_EQ(r.NumeroPeriodeNotation, 0u);
}
