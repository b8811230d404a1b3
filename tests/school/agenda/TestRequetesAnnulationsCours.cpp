/*
 * Checks the queries on cancelled courses: the places a teacher regains when his class is away,
 * the weeks a cancellation really covers, the cancellation behind a teacher's absence, whether an
 * absence cancels a course, and its historical substitutes. The fixture supplies one reference
 * course and helpers that add courses, absences and cancellations. Absences use places counted
 * over the year while courses use places within a week, so the tests rely on the conversion
 * between the two. An absence alone cancels nothing here; a separate cancellation row links it to
 * a course. A last test covers the conversion of weekday numbers to and from ISO.
 */
#include "school/agenda/RequetesAnnulationsCours.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/agenda/JourSemaineISO.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using GR = TypeGenreRessource;

// The three-week school of ElevesEssai (a year place is 10 × days since Monday 3 September
// + the slot: Tuesday of week 2 is 80-89). Cours: class 6A and teacher Martin on Tuesday,
// weekly places 12 to 14, every week.
struct TAnnulationsCoursEssai : TElevesEssai {
    // Borrowed from Base in SetUp and not deleted by the fixture.
    TRequetesAnnulationsCours *Q = nullptr;
    uint32_t Motif = 0, Prof = 0, Cours = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Q = Base->RequetesAnnulationsCours;
        Motif = Base->XiMotifAbsenceRessource->Creer(
            TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
        // In week 2 these weekly places 12, 13 and 14 are the year places 82, 83 and 84: 70
        // places, seven days of ten, are added for each week after the first.
        Cours = NouveauCours(12, 3, {{GR::Classe, A}, {GR::Professeur, Prof}});
    }
    uint32_t NouveauCours(uint32_t APlace, uint32_t ADuree,
                          std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                          TypeStatutCours AStatut = EnseignementNormal,
                          TypeDomaine ADomaine = Semaines(1, 3)) {
        // The creation always receives weeks 1 to 3, and the lambda then replaces only
        // DomaineCours. A test can thus narrow a course's own weeks without touching what else the
        // creation derived from the full span.
        const uint32_t c = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = ADomaine;
            r.StatutCours = AStatut;
        });
        // Resources are linked afterwards because the link needs the number of the created course.
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            LierAuCours(*Base, c, r.Genre, r.Numero);
        return c;
    }
    // Both bounds are year places and inclusive: 80 to 89 is the whole Tuesday of week 2, and 82
    // to 82 a single place.
    uint32_t Absence(GR AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = Motif;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return Base->XiAbsenceRessource->Creer(r);
    }
    uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                     TypeDomaine ADomaine) {
        // The helper called here takes the weeks before the cause's number, the reverse of this
        // method's own order.
        return AnnulerCours(*Base, ACours, ACause, ADomaine, ANumeroCause);
    }
    // An absence that cancels the course in week 2.
    uint32_t AbsenceAnnulant(GR AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
        // The absence comes first because the cancellation row stores its number. The row is
        // always placed on Cours, so tests about another course call Absence and Annuler
        // themselves.
        const uint32_t a = Absence(AGenre, ARessource, ADebut, AFin);
        Annuler(Cours, cacAbsence, a, Semaines(2, 2));
        return a;
    }
};

} // namespace

// The class away frees the teacher at the places his own absences and his substitutes leave;
// he is freed nowhere when the classes are there or when he is absent for the whole course.
TEST_F(TAnnulationsCoursEssai, PlacesLibereesPourCours) {
    struct Cas {
        const char *nom;
        std::function<void()> preparer;
        TCardinalDynArray places;
        // Week 2 is where AbsenceAnnulant cancels the course; a case overrides it to ask about a
        // week without cancellation.
        uint32_t semaine = 2;
    };
    // The start is the course's places 12 to 14, kept only if a cancellation due to the class, or
    // part of it, applies in the week asked. The teacher's own absences are then removed: 82 to 82
    // takes out 12 and leaves 13 and 14, while 82 to 82 with 83 to 84 leaves none. A substitute at
    // place 13 takes out 13 only if this teacher gives it. A colleague's absence changes nothing,
    // and a course without a place frees nothing.
    const std::vector<Cas> cas = {
        {"classe absente", [&] { AbsenceAnnulant(GR::Classe, A, 80, 89); }, {12, 13, 14}},
        {"classe présente, professeur absent",
         [&] { AbsenceAnnulant(GR::Professeur, Prof, 82, 82); },
         {}},
        {"absence de la classe sans annulation", [&] { Absence(GR::Classe, A, 80, 89); }, {}},
        {"professeur absent tout le cours",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             AbsenceAnnulant(GR::Professeur, Prof, 82, 84);
         },
         {}},
        {"professeur absent la première heure",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             AbsenceAnnulant(GR::Professeur, Prof, 82, 82);
         },
         {13, 14}},
        {"deux absences couvrant tout le cours",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             AbsenceAnnulant(GR::Professeur, Prof, 82, 82);
             AbsenceAnnulant(GR::Professeur, Prof, 83, 84);
         },
         {}},
        {"absence d'un autre professeur",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             const uint32_t autre =
                 Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"J"_s));
             // The colleague is added to the same course, so his absence cancels it too and only
             // the teacher's number tells the two apart.
             LierAuCours(*Base, Cours, GR::Professeur, autre);
             AbsenceAnnulant(GR::Professeur, autre, 80, 89);
         },
         {12, 13, 14}},
        {"partie de la classe absente",
         [&] { AbsenceAnnulant(GR::PartieDivision, A1, 80, 89); },
         {12, 13, 14}},
        {"autre semaine", [&] { AbsenceAnnulant(GR::Classe, A, 80, 89); }, {}, 1},
        {"cours sans place",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             TypeCours r = *Base->XiCours->Get(Cours);
             r.Place = TXiCours::PlaceAucune;
             r.Duree = 1;
             Base->XiCours->Modifier(Cours, r);
         },
         {}},
        {"substitut du professeur",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             // The substitute lasts one place, in the middle of the course, so the freed places 12
             // and 14 are not contiguous.
             const uint32_t s = NouveauCours(13, 1, {{GR::Professeur, Prof}},
                                             EnseignementRemplacement, Semaines(2, 2));
             SubstituerCours(*Base, Cours, s, Semaines(2, 2));
         },
         {12, 14}},
        {"substitut sans le professeur",
         [&] {
             AbsenceAnnulant(GR::Classe, A, 80, 89);
             const uint32_t s =
                 NouveauCours(13, 1, {{GR::Classe, B}}, EnseignementRemplacement, Semaines(2, 2));
             SubstituerCours(*Base, Cours, s, Semaines(2, 2));
         },
         {12, 13, 14}},
    };
    // Each case runs inside FaireEtAnnuler so that its rows do not stay for the next one: the
    // second case expects the class to be present although the first sent it away.
    for (const Cas &c : cas)
        FaireEtAnnuler(*Base, [&] {
            c.preparer();
            EXPECT_EQ(Q->PlacesLibereesPourCours(c.semaine, Prof, Cours), c.places) << c.nom;
        });
    // An unknown course gives an empty list, not an exception.
    EXPECT_TRUE(Q->PlacesLibereesPourCours(2, Prof, 999).isEmpty());
}

// Over the teacher's courses of the week; a course outside that week gives nothing.
TEST_F(TAnnulationsCoursEssai, PlacesLibereesDuProfesseur) {
    AbsenceAnnulant(GR::Classe, A, 80, 89);
    const uint32_t jeudi = NouveauCours(31, 2, {{GR::Classe, B}, {GR::Professeur, Prof}});
    // Thursday of week 2 is day 10 counted from 0, hence year places 100 to 109; the course at 31
    // and 32 falls on 101 and 102.
    const uint32_t absB = Absence(GR::Classe, B, 100, 109);
    Annuler(jeudi, cacAbsence, absB, Semaines(2, 2));
    // This course runs in week 3 only but is cancelled in week 2. Its place 40 must stay out of
    // the result, since there was no lesson to free.
    const uint32_t horsSemaine = NouveauCours(40, 1, {{GR::Classe, A}, {GR::Professeur, Prof}},
                                              EnseignementNormal, Semaines(3, 3));
    Annuler(horsSemaine, cacAbsence, Absence(GR::Classe, A, 110, 119), Semaines(2, 2));
    EXPECT_EQ(Q->PlacesLibereesDuProfesseur(2, Prof), (TCardinalDynArray{12, 13, 14, 31, 32}));
    EXPECT_TRUE(Q->PlacesLibereesDuProfesseur(1, Prof).isEmpty());
}

// Never outside the absence's weeks, the course's weeks (potential ones for a historical
// row) or the year's.
TEST_F(TAnnulationsCoursEssai, DomaineEffectifDAnnulation) {
    // Its own weeks are reduced to week 1, which separates the two kinds of limit: a manual
    // cancellation stops at week 1, while a historical one may still reach weeks 2 and 3.
    const uint32_t historique =
        NouveauCours(50, 1, {{GR::Classe, B}}, EnseignementNormal, Semaines(1, 1));
    struct Cas {
        const char *nom;
        uint32_t cours;
        TypeCauseAnnulationCours cause;
        uint32_t absenceDebut, absenceFin; // 0, 0: no absence
        TypeDomaine annulation;
        TypeDomaine attendu;
    };
    // The result is an intersection. Places 80 to 150 run from Tuesday of week 2 to Tuesday of
    // week 3, and a cancellation for weeks 3 to 40 keeps only week 3 of them. A manual one for
    // weeks 2 to 50 has no absence to narrow it and stops at the year's third week.
    const std::vector<Cas> cas = {
        {"absence de la semaine 2", Cours, cacAbsence, 80, 89, Semaines(1, 40), Semaines(2, 2)},
        {"absence des semaines 2 et 3", Cours, cacAbsence, 80, 150, Semaines(3, 40),
         Semaines(3, 3)},
        {"manuelle hors de l'année", Cours, cacManuelle, 0, 0, Semaines(2, 50), Semaines(2, 3)},
        {"manuelle hors du cours", historique, cacManuelle, 0, 0, Semaines(1, 3), Semaines(1, 1)},
        {"historique sur les semaines potentielles", historique, cacHistorique, 0, 0,
         Semaines(2, 3), Semaines(2, 3)},
    };
    for (const Cas &c : cas)
        FaireEtAnnuler(*Base, [&] {
            // An end of 0 marks a case without absence, and the cancellation then gets 0 as its
            // cause number.
            const uint32_t absence =
                c.absenceFin ? Absence(GR::Classe, A, c.absenceDebut, c.absenceFin) : 0;
            const uint32_t a = Annuler(c.cours, c.cause, absence, c.annulation);
            EXPECT_EQ(Q->DomaineEffectifDAnnulation(a), c.attendu) << c.nom;
        });
    // Here an unknown cancellation raises an exception instead of giving an empty domain.
    EXPECT_THROW(Q->DomaineEffectifDAnnulation(999), EExceptionArticleInexistant);
}

// The first teacher absence covering the places that has a cancellation row gives it.
TEST_F(TAnnulationsCoursEssai, AnnulationParAbsenceProfesseurSurPlaces) {
    // The class's absence covers the same places and does have a cancellation row, so it would be
    // returned if the query did not insist on a teacher's absence.
    AbsenceAnnulant(GR::Classe, A, 80, 89);
    const uint32_t prof = Absence(GR::Professeur, Prof, 82, 83);
    // A non-zero start value shows that the query writes 0 when it finds nothing.
    uint32_t annulation = 99;
    EXPECT_FALSE(Q->AnnulationParAbsenceProfesseurSurPlaces(Cours, 12, 13, 2, annulation));
    EXPECT_EQ(annulation, 0u);
    // The same question that just failed now succeeds, as the only thing missing was this row.
    const uint32_t ligne = Annuler(Cours, cacAbsence, prof, Semaines(2, 2));
    struct Cas {
        uint32_t premiere, derniere, semaine;
        uint32_t annulation;
    };
    // The absence covers 82 to 83, that is places 12 and 13 of week 2. The whole range asked must
    // lie inside it, so 12 to 14 fails because of 84. In weeks 1 and 3 the same weekly places fall
    // on other year places.
    const Cas cas[] = {
        {12, 13, 2, ligne}, {13, 13, 2, ligne}, {12, 14, 2, 0}, {12, 13, 1, 0}, {12, 13, 3, 0},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(Q->AnnulationParAbsenceProfesseurSurPlaces(Cours, c.premiere, c.derniere,
                                                             c.semaine, annulation),
                  c.annulation != 0)
            << c.premiere << "-" << c.derniere << " S" << c.semaine;
        EXPECT_EQ(annulation, c.annulation);
    }
}

// Every resource of the kinds asked must be taken away, and the course must have one.
TEST_F(TAnnulationsCoursEssai, CoursAnnuleParAbsence) {
    // No cancellation rows are created in this test: the answer comes from comparing the absence
    // with the course's resources.
    const uint32_t deuxClasses = NouveauCours(30, 1, {{GR::Classe, A}, {GR::Classe, B}});
    const uint32_t sansClasse = NouveauCours(40, 1, {{GR::Professeur, Prof}});
    const uint32_t absA = Absence(GR::Classe, A, 80, 89);
    const uint32_t absProf = Absence(GR::Professeur, Prof, 80, 89);
    struct Cas {
        uint32_t cours, absence;
        TypeGenresRessource genres;
        bool annule;
    };
    // An empty set does not stand for all kinds: the first row is true with it, yet false once
    // class and teacher are both asked, since the teacher is still there. It acts as the kind of
    // the absent resource, which is why the teacher's absence also gives true. With two classes,
    // one away is not enough, and an unknown course or absence gives false.
    const Cas cas[] = {
        {Cours, absA, {}, true},
        {Cours, absA, {GR::Classe}, true},
        {Cours, absA, {GR::Classe, GR::Professeur}, false},
        {Cours, absProf, {}, true},
        {deuxClasses, absA, {}, false},
        {sansClasse, absA, {}, false},
        {sansClasse, absA, {GR::Professeur}, false},
        {999, absA, {}, false},
        {Cours, 999, {}, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q->CoursAnnuleParAbsence(c.cours, c.absence, Semaines(2, 2), c.genres), c.annule)
            << c.cours << " " << c.absence;
}

TEST_F(TAnnulationsCoursEssai, CoursSubstitutsHistoriques) {
    const uint32_t h1 = NouveauCours(30, 1, {{GR::Classe, A}}, EnseignementHistorique);
    const uint32_t h2 = NouveauCours(31, 1, {{GR::Classe, A}}, EnseignementHistorique);
    const uint32_t remplacement = NouveauCours(32, 1, {{GR::Classe, A}}, EnseignementRemplacement);
    // h2 is attached before h1, yet the list expected below starts with h1, so the order is not
    // that of attachment.
    SubstituerCours(*Base, Cours, h2, Semaines(2, 2));
    SubstituerCours(*Base, Cours, h1, Semaines(1, 2));
    SubstituerCours(*Base, Cours, remplacement, Semaines(1, 3));
    // Sharing one week with the period is enough: both substitutes cover week 2 and neither covers
    // week 3. In week 3 alone only the replacement remains, and it is not historical.
    EXPECT_EQ(Q->CoursSubstitutsHistoriques(Cours, Semaines(2, 3)), (TCardinalDynArray{h1, h2}));
    EXPECT_EQ(Q->CoursSubstitutsHistoriques(Cours, Semaines(1, 1)), TCardinalDynArray{h1});
    EXPECT_TRUE(Q->CoursSubstitutsHistoriques(Cours, Semaines(3, 3)).isEmpty());
    // The link runs one way: a substitute does not list the course it stands for.
    EXPECT_TRUE(Q->CoursSubstitutsHistoriques(h1, Semaines(1, 3)).isEmpty());
}

TEST(JourSemaineISO, Conversions) {
    // Indexed by day minus 1, with Sunday as day 1, so Sunday gives ISO 7 and Monday gives 1.
    const uint16_t iso[] = {7, 1, 2, 3, 4, 5, 6};
    for (int jour = 1; jour <= 7; ++jour) {
        EXPECT_EQ(JourISODeJourSemaine(jour), iso[jour - 1]) << jour;
        EXPECT_EQ(JourSemaineDeJourISO(JourISODeJourSemaine(jour)), jour) << jour;
    }
    // Numbers outside 1 to 7 are accepted without an exception; the two conversions must add up to
    // 0.
    for (const int horsDomaine : {0, 8, -1})
        EXPECT_EQ(JourISODeJourSemaine(horsDomaine) + JourSemaineDeJourISO(horsDomaine), 0)
            << horsDomaine;
}
