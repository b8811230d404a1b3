/*
 * Checks the absence queries on a small school: finding absences, crossing them with courses,
 * accompanying teachers, half days, and merging. Each test inserts its own absences through the
 * fixture's helpers, then compares the queries' answers with places worked out by hand. Absences
 * are held in year places while courses sit at weekly places, so most expected values come from
 * turning one into the other. Many tests also pass a row number that does not exist, because the
 * queries differ there: some answer false, zero or an empty list, others throw.
 */
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"
#include "school/options/OptionsProgramme.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
using GR = TypeGenreRessource;
using P = TypeGenrePeriode;

// The small school of ElevesEssai: three weeks from Monday 3 September 2018, ten places a
// day, so that a year place is 10 × days since that Monday + the slot: Tuesday 4 is 10-19,
// Friday 7 is 40-49, Monday 10 is 70-79. The half-board window is slot 4 and the afternoon
// starts at slot 5. Weeks 1 and 3 are weeks A, week 2 week B.
struct TRequetesAbsenceRessourceEssai : TElevesEssai {
    // Borrowed from Base and set by SetUp; the test base keeps ownership.
    TRequetesAbsenceRessource *R = nullptr;
    uint32_t Maladie = 0, Sortie = 0, Stage = 0;
    uint32_t Prof = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        R = Base->RequetesAbsenceRessource;
        // The week A and week B domains must be set before a test uses a period of one week in
        // two, as the occupation and father-course tests do.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1,
                                                   Semaines(1, 1) + Semaines(3, 3));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines(2, 2));
        // The three motives differ in their status for teachers. Sortie alone has the accompanying
        // status, which the tests on trips rely on.
        Sortie = Motif(u"Sortie"_s, OCMAR_Utilisateur, smAccompagnateur);
        Maladie = Motif(u"Maladie"_s, OCMAR_Pre_Maladie, smPersonnel);
        Stage = Motif(u"Stage"_s, OCMAR_Pre_Stage, smAdministratif);
        Prof = Professeur(u"Martin"_s);
    }
    uint32_t Motif(const QString &ALibelle, TypeOrigineCreationMotifAbsenceRessource AOrigine,
                   TypeStatutMotif AStatutProf) {
        TypeMotifAbsenceRessource r{};
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        // Only the teacher's status varies between motives. Classes, groups and parts share the
        // pupil-absence status, and the remaining kinds keep the zero value given by the
        // initialisation.
        r.StatutMotif[int(GR::Professeur)] = AStatutProf;
        for (const GR g : {GR::Classe, GR::Groupe, GR::PartieDivision})
            r.StatutMotif[int(g)] = smAbsEleve;
        return Base->XiMotifAbsenceRessource->Creer(r);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"P"_s));
    }
    uint32_t Absence(GR AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                     uint32_t AMotif = 0, const QString &AMemo = {}, TypeRepasEleve ARepas = {}) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        // A motive of 0 stands for Maladie. Both places are year places and both are included, so
        // 10 to 19 is the whole of Tuesday. Nothing is checked here, which lets a test store an
        // extreme range.
        r.NumeroMotif = AMotif ? AMotif : Maladie;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.MemoAbsence = AMemo;
        r.RepasPrevus = ARepas;
        return Base->XiAbsenceRessource->Creer(r);
    }
    void Accompagner(uint32_t AAbsence, uint32_t AProf) {
        Base->XiRelationAbsenceRessourceProf->Creer(
            TypeRelationAbsenceRessourceProf{0, AAbsence, AProf});
    }
    // A one-place course at weekly place 12 (Tuesday, slot 2), two places long.
    uint32_t Cours(P APeriode = P::SemaineAB) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) {
            ACours.Place = 12;
            ACours.Duree = 2;
            ACours.Periode = APeriode;
        });
    }
    static TypePlaceEtDuree Occupation(uint32_t APlace, uint32_t ADuree, P APeriode = P::SemaineAB,
                                       TypeDomaine ADomaine = Semaines(1, 3)) {
        // By default the occupation runs over all three weeks. A weekly place of 12 then means
        // year places 12, 82 and 152, one week being 70 places.
        return TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine);
    }
};
} // namespace

// A part's absences with its class's only when asked; a class's with its parts only as
// components; the two orders of the table's keys.
TEST_F(TRequetesAbsenceRessourceEssai, AbsencesDeRessource) {
    // Created before the other absence of A1 but placed later in the year, so the two orders give
    // different lists: order 0 returns this one first, order 1 returns the one starting at 20
    // first.
    const uint32_t a1Sortie = Absence(GR::PartieDivision, A1, 100, 105, Sortie);
    const uint32_t a1Maladie = Absence(GR::PartieDivision, A1, 20, 25, Maladie);
    const uint32_t classe = Absence(GR::Classe, A, 30, 35);
    const uint32_t groupe = Absence(GR::Groupe, G, 40, 45);
    const uint32_t a2 = Absence(GR::PartieDivision, A2, 50, 55);
    Absence(GR::Classe, B, 30, 35);

    TCardinalDynArray r;
    R->AbsencesDeRessource(r, GR::PartieDivision, A1, 0, {});
    EXPECT_EQ(r, TableauCardinal({a1Sortie, a1Maladie}));
    R->AbsencesDeRessource(r, GR::PartieDivision, A1, 1, {});
    EXPECT_EQ(r, TableauCardinal({a1Maladie, a1Sortie}));
    R->AbsencesDeRessource(r, GR::PartieDivision, A1, 1, {opaAvecClasseMere, opaAvecComposantes});
    // The class's absence comes before the part's own. The group's absence is not included, even
    // with both options.
    EXPECT_EQ(r, TableauCardinal({classe, a1Maladie, a1Sortie}));
    R->AbsencesDeRessource(r, GR::Classe, A, 1, {});
    // The group's absence is found without any option, as G holds the whole of 6A. The parts'
    // absences are missing until components are asked for.
    EXPECT_EQ(r, TableauCardinal({groupe, classe}));
    R->AbsencesDeRessource(r, GR::Classe, A, 1, {opaAvecComposantes});
    // The list goes resource by resource and is not sorted as a whole: the starts are 40, 30, 20,
    // 100, 50. The order by place holds within one resource, as for A1 with 20 then 100.
    EXPECT_EQ(r, TableauCardinal({groupe, classe, a1Maladie, a1Sortie, a2}));
    R->AbsencesDeRessource(r, GR::Professeur, Prof, 0, {opaAvecClasseMere});
    // The array still held five numbers from the previous call, so the query empties it first.
    EXPECT_TRUE(r.isEmpty());
}

TEST_F(TRequetesAbsenceRessourceEssai, AbsenteSurIntervalleOuPartiellement) {
    Absence(GR::Classe, A, 20, 29);
    struct Cas {
        GR genre;
        uint32_t *ressource;
        uint32_t debut, fin;
        bool parClasse, sur, partiellement;
    };
    // Against an absence of 20 to 29, 22 to 25 lies inside and satisfies both questions. 15 to 22
    // shares only 20 to 22, so it is partial, and 30 to 35 starts just after the end and shares
    // nothing. A1 is absent through 6A only when the class is taken into account, and B1 is not,
    // since 6B has no absence.
    const Cas cas[] = {
        {GR::Classe, &A, 20, 29, false, true, true},
        {GR::Classe, &A, 22, 25, false, true, true},
        {GR::Classe, &A, 15, 22, false, false, true},
        {GR::Classe, &A, 30, 35, false, false, false},
        {GR::PartieDivision, &A1, 22, 25, true, true, true},
        {GR::PartieDivision, &A1, 22, 25, false, false, false},
        {GR::PartieDivision, &B1, 22, 25, true, false, false},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(
            R->EstRessourceAbsenteSurIntervalle(c.genre, *c.ressource, c.debut, c.fin, c.parClasse),
            c.sur)
            << c.debut << "-" << c.fin;
        EXPECT_EQ(
            R->EstRessourceAbsentePartiellement(c.genre, *c.ressource, c.debut, c.fin, c.parClasse),
            c.partiellement)
            << c.debut << "-" << c.fin;
    }
}

// Tuesday 4 September is places 10 to 19. The whole day counts the distinct places that the
// absences hold, never a place of Wednesday, and overlapping absences once.
TEST_F(TRequetesAbsenceRessourceEssai, AbsentToutLaJournee) {
    struct Plage {
        uint32_t debut, fin;
        bool sortie;
    };
    struct Cas {
        const char *nom;
        std::vector<Plage> absences;
        bool absent;
    };
    // A day needs ten distinct places. 10 to 16 and 13 to 19 add up to fourteen but cover exactly
    // the ten. 10 to 14 taken twice adds up to ten but covers five. 10 to 14 with 16 to 19 lacks
    // place 15. 19 to 21 holds a single place of Tuesday, since 20 and 21 are Wednesday's.
    const std::vector<Cas> cas = {
        {"the whole day", {{10, 19, false}}, true},
        {"two absences touching at noon", {{10, 14, false}, {15, 19, false}}, true},
        {"two overlapping absences covering the day", {{10, 16, false}, {13, 19, true}}, true},
        {"several days", {{0, 49, false}}, true},
        {"today's last place and tomorrow's second", {{19, 21, false}}, false},
        {"tomorrow's second place", {{21, 21, false}}, false},
        {"two absences over the same morning", {{10, 14, false}, {10, 14, true}}, false},
        {"one place missing", {{10, 14, false}, {16, 19, false}}, false},
        {"none", {}, false},
    };
    for (const Cas &c : cas) {
        // A new teacher for each case keeps the absences of one case from counting in the next.
        const uint32_t prof = Professeur(QString::fromUtf8(c.nom));
        for (const Plage &p : c.absences)
            Absence(GR::Professeur, prof, p.debut, p.fin, p.sortie ? Sortie : Maladie);
        EXPECT_EQ(R->EstAbsentToutLaJournee(GR::Professeur, prof, J(2018, 9, 4)), c.absent)
            << c.nom;
        // Slot 10 lies one past the day's last slot, 9, and asks about the whole day, so both
        // queries must agree in every case.
        EXPECT_EQ(R->EstRessourceAbsenteADate(prof, GR::Professeur, J(2018, 9, 4), 10), c.absent)
            << c.nom;
    }
}

TEST_F(TRequetesAbsenceRessourceEssai, AbsenteADate) {
    // Places 12 to 14 are Tuesday's slots 2 to 4, so slot 5 is free. Monday's slot 2 is place 2,
    // outside the absence.
    Absence(GR::Professeur, Prof, 12, 14);
    EXPECT_TRUE(R->EstRessourceAbsenteADate(Prof, GR::Professeur, J(2018, 9, 4), 2));
    EXPECT_TRUE(R->EstRessourceAbsenteADate(Prof, GR::Professeur, J(2018, 9, 4), 4));
    EXPECT_FALSE(R->EstRessourceAbsenteADate(Prof, GR::Professeur, J(2018, 9, 4), 5));
    EXPECT_FALSE(R->EstRessourceAbsenteADate(Prof, GR::Professeur, J(2018, 9, 3), 2));
    // Before the first date of the year's places.
    EXPECT_FALSE(R->EstRessourceAbsenteADate(Prof, GR::Professeur, J(2018, 9, 1), 2));
    // The whole-day query also answers false for a date before the first Monday instead of
    // computing a negative place.
    EXPECT_FALSE(R->EstAbsentToutLaJournee(GR::Professeur, Prof, J(2018, 9, 1)));
}

TEST_F(TRequetesAbsenceRessourceEssai, AbsencesDeMotifEtEntreDates) {
    const uint32_t autre = Professeur(u"Durand"_s);
    const uint32_t m1 = Absence(GR::Professeur, Prof, 40, 45, Maladie);
    const uint32_t s1 = Absence(GR::Professeur, Prof, 10, 12, Sortie);
    const uint32_t m2 = Absence(GR::Professeur, autre, 10, 12, Maladie);
    const uint32_t st = Absence(GR::Professeur, Prof, 70, 72, Stage);
    const uint32_t longue = Absence(GR::Professeur, Prof, 60, 140, Sortie);
    // Same motive label but a class: a search for teachers must leave it out.
    Absence(GR::Classe, A, 10, 12, Maladie);

    TCardinalDynArray r;
    R->AbsencesDeMotif(r, GR::Professeur, u"Maladie"_s, smPersonnel, 0);
    // A resource of 0 means all teachers; the next call narrows the search to one.
    EXPECT_EQ(r, TableauCardinal({m1, m2}));
    R->AbsencesDeMotif(r, GR::Professeur, u"Maladie"_s, smPersonnel, autre);
    EXPECT_EQ(r, TableauCardinal({m2}));
    // The label is compared with its case, and the status must match too: either difference alone
    // gives an empty list.
    R->AbsencesDeMotif(r, GR::Professeur, u"maladie"_s, smPersonnel, 0);
    EXPECT_TRUE(r.isEmpty());
    R->AbsencesDeMotif(r, GR::Professeur, u"Maladie"_s, smAdministratif, 0);
    EXPECT_TRUE(r.isEmpty());

    // Tuesday 4 to Monday 10: the long absence ends after it and is left out, but not the
    // one after it.
    const TypeGenreRessourceEtNumero prof{GR::Professeur, Prof};
    // Seeded with a foreign number to show that this query appends, unlike AbsencesDeMotif. A
    // caller who wants a fresh list has to clear it, as is done below before each new call.
    r = {99};
    R->AbsencesEntreDates(r, prof, J(2018, 9, 4), J(2018, 9, 10), {});
    // The results follow their start places, 10, 40 and 70, although the one at 40 was created
    // first.
    EXPECT_EQ(r, TableauCardinal({99, s1, m1, st}));
    EXPECT_FALSE(r.contains(longue));
    r.clear();
    // The last argument lists motive origins to leave out. Without sickness and work placement
    // only the outing remains.
    R->AbsencesEntreDates(r, prof, J(2018, 9, 4), J(2018, 9, 10),
                          {OCMAR_Pre_Maladie, OCMAR_Pre_Stage});
    EXPECT_EQ(r, TableauCardinal({s1}));
    r.clear();
    // An interval whose end precedes its start is accepted and finds nothing.
    R->AbsencesEntreDates(r, prof, J(2018, 9, 5), J(2018, 9, 4), {});
    EXPECT_TRUE(r.isEmpty());
}

TEST_F(TRequetesAbsenceRessourceEssai, AbsenceDeRessource) {
    const uint32_t classe = Absence(GR::Classe, A, 10, 12);
    struct Cas {
        uint32_t absence;
        GR genre;
        uint32_t ressource;
        bool strict, attendu;
    };
    // In strict mode an absence belongs only to the resource written in its row. Otherwise a part
    // also owns its class's absence: A1 through 6A, but not B1. A missing absence belongs to
    // nobody and does not throw.
    const Cas cas[] = {
        {classe, GR::Classe, A, true, true},
        {classe, GR::Classe, B, false, false},
        {classe, GR::PartieDivision, A1, false, true},
        {classe, GR::PartieDivision, A1, true, false},
        {classe, GR::PartieDivision, B1, false, false},
        {999, GR::Classe, A, false, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(R->EstAbsenceDeRessource(c.absence, c.genre, c.ressource, c.strict), c.attendu)
            << c.ressource << c.strict;
}

// A week-A occupation is never hit in a week B; every hit week goes to its absence.
TEST_F(TRequetesAbsenceRessourceEssai, RessourceAbsentePendantPlace) {
    // Place 82 is 70 + 12, the Tuesday slot 2 of week 2, a week B.
    const uint32_t semaineB = Absence(GR::Professeur, Prof, 82, 82);
    EXPECT_FALSE(R->RessourceAbsentePendantPlace(GR::Professeur, Prof,
                                                 Occupation(12, 2, P::SemaineA), nullptr));
    EXPECT_TRUE(R->RessourceAbsentePendantPlace(GR::Professeur, Prof,
                                                Occupation(12, 2, P::SemaineB), nullptr));
    // Starting one place later, the occupation covers 83 and 84 in week 2 and just misses the
    // absence at 82. With a length of 0 it covers no place at all.
    EXPECT_FALSE(R->RessourceAbsentePendantPlace(GR::Professeur, Prof, Occupation(13, 2), nullptr));
    EXPECT_FALSE(R->RessourceAbsentePendantPlace(GR::Professeur, Prof, Occupation(12, 0), nullptr));
    // Leaving week 2 out of the domain has the same effect as asking for weeks A only.
    EXPECT_FALSE(R->RessourceAbsentePendantPlace(
        GR::Professeur, Prof, Occupation(12, 2, P::SemaineAB, Semaines(1, 1) + Semaines(3, 3)),
        nullptr));

    // One absence lying under the occupation's weeks 1 and 3: both weeks for it.
    const uint32_t longue = Absence(GR::Professeur, Prof, 11, 160, Sortie);
    TDomaineParCardinal semaines;
    EXPECT_TRUE(
        R->RessourceAbsentePendantPlace(GR::Professeur, Prof, Occupation(12, 2), &semaines));
    // From 11 to 160, the absence covers 12, 82 and 152, hence all three weeks. Week 2 is credited
    // to both absences, so a week is not reserved for the first absence that hits it.
    EXPECT_EQ(semaines.GetDomaine(longue), Semaines(1, 3));
    EXPECT_EQ(semaines.GetDomaine(semaineB), Semaines(2, 2));
}

TEST_F(TRequetesAbsenceRessourceEssai, CoursAvecRessourceAbsente) {
    // A class's absence hits a course holding only one of its parts.
    const uint32_t cours = Cours();
    LierAuCours(*Base, cours, GR::PartieDivision, A1);
    const uint32_t classe = Absence(GR::Classe, A, 10, 19);
    TDomaineParCardinal semaines;
    EXPECT_TRUE(R->EstCoursAvecRessourceAbsente(cours, Occupation(12, 2), &semaines));
    EXPECT_EQ(semaines.GetDomaine(classe), Semaines(1, 1));
    // The absence lies in week 1 only, so an occupation limited to weeks 2 and 3 is free of it.
    EXPECT_FALSE(R->EstCoursAvecRessourceAbsente(
        cours, Occupation(12, 2, P::SemaineAB, Semaines(2, 3)), nullptr));

    // The relation's weeks bound the occupation's.
    const uint32_t autre = Cours();
    LierAuCours(*Base, autre, GR::Professeur, Prof, Semaines(2, 3));
    Absence(GR::Professeur, Prof, 12, 12);
    // The teacher is absent in week 1, but is linked to the course for weeks 2 and 3 only, so this
    // absence does not concern it.
    EXPECT_FALSE(R->EstCoursAvecRessourceAbsente(autre, Occupation(12, 2), nullptr));

    // A father through its children placed from the occupation: a child one place on has
    // one place left, one two places on none.
    const uint32_t pere = CreerCours(*Base, DomainePlein, [](TypeCours &ACours) {
        ACours.Parente = CoursPere;
        ACours.Duree = 2;
    });
    // APlace is an offset from the place given to the father, not a weekly place of its own: with
    // the father at 12, a child at 1 is looked for at 13.
    const auto fils = [&](uint32_t APlace, uint32_t AProf, P APeriode = P::SemaineAB) {
        const uint32_t f = CreerCours(*Base, DomainePlein, [&](TypeCours &ACours) {
            ACours.Parente = CoursFils;
            ACours.NumeroCoursPere = pere;
            ACours.Place = APlace;
            ACours.Periode = APeriode;
        });
        LierAuCours(*Base, f, GR::Professeur, AProf);
        return f;
    };
    const uint32_t p1 = Professeur(u"Un"_s), p2 = Professeur(u"Deux"_s),
                   p3 = Professeur(u"Trois"_s);
    fils(1, p1);
    fils(2, p2);
    fils(0, p3, P::SemaineB);
    // This teacher's child falls at 12 + 2 = 14, but the father's two places end at 13, so the
    // absence has nothing to hit.
    Absence(GR::Professeur, p2, 14, 14);
    EXPECT_FALSE(R->EstCoursAvecRessourceAbsente(pere, Occupation(12, 2), nullptr));
    // Week 2 is a week B: the week-B child is asked there only.
    const uint32_t p3Absence = Absence(GR::Professeur, p3, 12, 12);
    EXPECT_FALSE(R->EstCoursAvecRessourceAbsente(pere, Occupation(12, 2), nullptr));
    const uint32_t p3Semaine2 = Absence(GR::Professeur, p3, 82, 82);
    EXPECT_TRUE(R->EstCoursAvecRessourceAbsente(pere, Occupation(12, 2), nullptr));
    const uint32_t p1Absence = Absence(GR::Professeur, p1, 13, 13);
    // The same object received the class's absence earlier in the test; clearing it keeps those
    // weeks out of the checks below.
    semaines.Clear();
    EXPECT_TRUE(R->EstCoursAvecRessourceAbsente(pere, Occupation(12, 2), &semaines));
    // 13 is 12 + 1, the one place left to the child with offset 1, in week 1.
    EXPECT_EQ(semaines.GetDomaine(p1Absence), Semaines(1, 1));
    EXPECT_EQ(semaines.GetDomaine(p3Semaine2), Semaines(2, 2));
    // The absence at 12 falls in a week A while its child runs in week B, so it must not be
    // reported beside the other two.
    EXPECT_FALSE(semaines.Contient(p3Absence));

    // An unknown course throws here, whereas the state query of the next test answers 0.
    EXPECT_THROW(R->EstCoursAvecRessourceAbsente(9999, Occupation(12, 2), nullptr),
                 EExceptionArticleInexistant);
}

TEST_F(TRequetesAbsenceRessourceEssai, EtatAbsenceEtCoursSansEleves) {
    const uint32_t cours = Cours();
    LierAuCours(*Base, cours, GR::Classe, A);
    LierAuCours(*Base, cours, GR::PartieDivision, B1, Semaines(1, 2));
    Absence(GR::Professeur, Prof, 12, 13);
    Absence(GR::Professeur, Prof, 83, 90);
    // The course covers 12 and 13 in week 1, both inside the absence: state 1. In week 2 it covers
    // 82 and 83 and the absence starts at 83, so it is hit in part: state 2. In week 3 nothing
    // overlaps: state 0. The teacher is not linked to this course, so the query compares places
    // without asking for a link.
    EXPECT_EQ(R->EtatAbsenceRessourceDuCours(GR::Professeur, Prof, cours, 1), 1);
    EXPECT_EQ(R->EtatAbsenceRessourceDuCours(GR::Professeur, Prof, cours, 2), 2);
    EXPECT_EQ(R->EtatAbsenceRessourceDuCours(GR::Professeur, Prof, cours, 3), 0);
    EXPECT_EQ(R->EtatAbsenceRessourceDuCours(GR::Professeur, Prof, 9999, 1), 0);

    // Week 1: 6A and B1 (through 6B) absent; week 2: B1 present; week 3: no B1 in the course.
    Absence(GR::Classe, A, 10, 169);
    Absence(GR::Classe, B, 12, 12);
    EXPECT_TRUE(R->EstCoursSansElevesAPlace(cours, 12, 1));
    // The absence of 6B holds place 12 alone, so B1 is back at 13 while 6A is still away. One
    // present part is enough for the course to have pupils.
    EXPECT_FALSE(R->EstCoursSansElevesAPlace(cours, 13, 1));
    EXPECT_FALSE(R->EstCoursSansElevesAPlace(cours, 12, 2));
    // B1 is linked for weeks 1 and 2 only, so in week 3 the absence of 6A suffices.
    EXPECT_TRUE(R->EstCoursSansElevesAPlace(cours, 12, 3));
    EXPECT_TRUE(R->EstCoursSansElevesSurDomaine(cours, 12, Semaines(1, 1) + Semaines(3, 3)));
    // The whole domain must be without pupils, and week 2 breaks it.
    EXPECT_FALSE(R->EstCoursSansElevesSurDomaine(cours, 12, Semaines(1, 3)));
    // An empty domain answers false, although no week contradicts it.
    EXPECT_FALSE(R->EstCoursSansElevesSurDomaine(cours, 12, {}));
    // A course without classes or parts always has its pupils.
    const uint32_t sansClasse = Cours();
    LierAuCours(*Base, sansClasse, GR::Professeur, Prof);
    EXPECT_FALSE(R->EstCoursSansElevesAPlace(sansClasse, 12, 1));
}

TEST_F(TRequetesAbsenceRessourceEssai, RessourcesConcerneesParAbsence) {
    TypeEnsemblesRessources e;
    R->RessourcesConcerneesParAbsence(Absence(GR::Classe, A, 10, 12), e);
    // An absence of the class reaches down to its two parts and across to the group that contains
    // them.
    EXPECT_EQ(e[GR::Classe], TypeEnsembleCardinal({A}));
    EXPECT_EQ(e[GR::PartieDivision], TypeEnsembleCardinal({A1, A2}));
    EXPECT_EQ(e[GR::Groupe], TypeEnsembleCardinal({G}));
    R->RessourcesConcerneesParAbsence(9999, e);
    // The sets were full from the call above, so a missing absence must empty them and not leave
    // the old content.
    EXPECT_EQ(NombreTotalDansEnsemblesParGenre(e), 0);
}

// A trip of 6A on Wednesday (20-29) listing Martin and Durand: Martin's absence of the same
// motive covers it, Durand's is shorter.
TEST_F(TRequetesAbsenceRessourceEssai, Accompagnateurs) {
    const uint32_t durand = Professeur(u"Durand"_s);
    const uint32_t sortie = Absence(GR::Classe, A, 20, 29, Sortie);
    Accompagner(sortie, Prof);
    Accompagner(sortie, durand);
    const uint32_t martin = Absence(GR::Professeur, Prof, 20, 29, Sortie);
    const uint32_t courte = Absence(GR::Professeur, durand, 22, 29, Sortie);
    // To accompany, the teacher's absence has to cover the whole trip. 20 to 29 does; 22 to 29
    // misses the first two places, even though Durand is listed on the trip.
    EXPECT_TRUE(R->EstAbsenceAccompagnatrice(martin, sortie));
    EXPECT_FALSE(R->EstAbsenceAccompagnatrice(courte, sortie));
    EXPECT_TRUE(R->EstAccompagnateurExclusif(martin, sortie));
    EXPECT_TRUE(R->EstProfesseurAccompagnateur(Prof, sortie));
    EXPECT_FALSE(R->EstProfesseurAccompagnateur(durand, sortie));
    TypeEnsembleCardinal profs;
    R->ProfesseursAccompagnateurs(profs, sortie);
    EXPECT_EQ(profs, TypeEnsembleCardinal({Prof}));
    // Seeded with a foreign number: this list is replaced and not extended.
    TCardinalDynArray liste{99};
    R->AbsencesAccompagnatrices(liste, sortie, {});
    EXPECT_EQ(liste, TableauCardinal({martin}));
    // The exclusion takes teacher numbers, not absence numbers.
    const uint32_t exclus[] = {Prof};
    R->AbsencesAccompagnatrices(liste, sortie, exclus);
    EXPECT_TRUE(liste.isEmpty());
    TypeEnsembleCardinal sans;
    R->AbsencesDeGroupeSansAccompagnement(sans, 0, 100, durand);
    // The trip lists Durand, but no absence of his covers it, so it is returned for him. For
    // Martin it is not, and a window starting at 30 no longer meets a trip that ends at 29.
    EXPECT_EQ(sans, TypeEnsembleCardinal({sortie}));
    R->AbsencesDeGroupeSansAccompagnement(sans, 0, 100, Prof);
    EXPECT_TRUE(sans.IsEmpty());
    R->AbsencesDeGroupeSansAccompagnement(sans, 30, 100, durand);
    EXPECT_TRUE(sans.IsEmpty());

    // A second trip of 6B within Martin's absence, listing him: no longer exclusive.
    const uint32_t sortieB = Absence(GR::Classe, B, 20, 25, Sortie);
    Accompagner(sortieB, Prof);
    EXPECT_TRUE(R->EstAbsenceAccompagnatrice(martin, sortieB));
    EXPECT_FALSE(R->EstAccompagnateurExclusif(martin, sortie));
    R->AbsencesAccompagnatrices(liste, sortie, {});
    EXPECT_TRUE(liste.isEmpty());

    // A motive whose teachers do not accompany.
    const uint32_t visite = Absence(GR::Classe, A, 40, 45, Maladie);
    Accompagner(visite, Prof);
    EXPECT_FALSE(
        R->EstAbsenceAccompagnatrice(Absence(GR::Professeur, Prof, 40, 45, Maladie), visite));
    // The yes-or-no queries throw on a missing absence, whichever of the two it is, so callers
    // must pass existing rows.
    EXPECT_THROW(R->EstAbsenceAccompagnatrice(9999, sortie), EExceptionArticleInexistant);
    EXPECT_THROW(R->EstProfesseurAccompagnateur(Prof, 9999), EExceptionArticleInexistant);
    // The lists of a missing absence are empty.
    R->ProfesseursAccompagnateurs(profs, 9999);
    EXPECT_TRUE(profs.IsEmpty());
    R->AbsencesAccompagnatrices(liste, 9999, {});
    EXPECT_TRUE(liste.isEmpty());
}

TEST_F(TRequetesAbsenceRessourceEssai, UneAbsence) {
    const uint32_t mardi = Absence(GR::Classe, A, 10, 19);
    // Two places only, but 19 is Tuesday's last and 20 Wednesday's first, so the absence spans two
    // days.
    const uint32_t deuxJours = Absence(GR::Classe, A, 19, 20, Sortie);
    const uint32_t weekEnd = Absence(GR::Classe, A, 50, 75, Stage);
    // A date-time keeps the day in its whole part; truncating drops the hour, which is not under
    // test here.
    EXPECT_EQ(std::trunc(R->DateDebutAbsence(mardi)), J(2018, 9, 4));
    EXPECT_EQ(std::trunc(R->DateFinAbsence(weekEnd)), J(2018, 9, 10));
    // A missing absence gives a zero date, false, an empty domain or no status, and none of these
    // queries throws.
    EXPECT_EQ(R->DateDebutAbsence(9999), 0.0);
    EXPECT_TRUE(R->EstAbsenceSurUnJour(mardi));
    EXPECT_FALSE(R->EstAbsenceSurUnJour(deuxJours));
    EXPECT_FALSE(R->EstAbsenceSurUnJour(9999));
    const TypeIntervalDateTime i = R->IntervalleDeLAbsence(deuxJours);
    EXPECT_EQ(std::trunc(i.DateDebut), J(2018, 9, 4));
    EXPECT_EQ(std::trunc(i.DateFin), J(2018, 9, 5));
    EXPECT_EQ(R->IntervalleDeLAbsence(9999).DateFin, 0.0);
    // Place 50 is the Saturday of week 1 and 75 the Monday of week 2, so both weeks are included
    // even though the weekend has no lessons.
    EXPECT_EQ(R->DomaineDeLAbsence(weekEnd), Semaines(1, 2));
    EXPECT_EQ(R->DomaineDeLAbsence(mardi), Semaines(1, 1));
    EXPECT_TRUE(R->DomaineDeLAbsence(9999).EstVide());
    // Saturday and Sunday have no place of the weekly grid: Monday 10, slots 0 to 5.
    int32_t premiere = -1, derniere = -1, w1 = -1, w2 = -1;
    // The outputs are weekly places followed by week numbers. Both weeks become 2 because the part
    // of the absence in week 1 falls on days without a place.
    EXPECT_TRUE(R->PlacesCycleDeLAbsence(weekEnd, premiere, derniere, w1, w2));
    EXPECT_EQ(premiere, 0);
    EXPECT_EQ(derniere, 5);
    EXPECT_EQ(w1, 2);
    EXPECT_EQ(w2, 2);
    EXPECT_FALSE(R->PlacesCycleDeLAbsence(9999, premiere, derniere, w1, w2));
    // The status is read for the kind of resource in the row: a class gets the pupil-absence
    // status, a teacher the one chosen for the motive.
    EXPECT_EQ(R->StatutMotifDeLAbsence(mardi), smAbsEleve);
    EXPECT_EQ(R->StatutMotifDeLAbsence(Absence(GR::Professeur, Prof, 1, 2, Stage)),
              smAdministratif);
    EXPECT_EQ(R->StatutMotifDeLAbsence(9999), smAucun);
}

TEST_F(TRequetesAbsenceRessourceEssai, DemiPensionEtRepas) {
    // Slot 4 is the half-board window, so this absence touches it at 14, while the next one stops
    // at 13. A teacher's absence over the same two places does not count.
    const uint32_t repas = Absence(GR::Classe, A, 13, 14);
    const uint32_t matin = Absence(GR::Classe, B, 13, 13);
    EXPECT_TRUE(R->EstAbsenceSurDemiPension(repas, false));
    EXPECT_TRUE(R->EstAbsenceSurDemiPension(repas, true));
    EXPECT_FALSE(R->EstAbsenceSurDemiPension(matin, false));
    EXPECT_FALSE(R->EstAbsenceSurDemiPension(Absence(GR::Professeur, Prof, 13, 14), false));
    EXPECT_FALSE(R->EstAbsenceSurDemiPension(9999, false));

    // Tuesday's midday meal goes with slots 0 to 5, the evening meal with 5 to 9; 6A's and
    // 6B's absences so far keep no meal.
    const TDateTime mardi = J(2018, 9, 4);
    EXPECT_TRUE(R->AucunRepasPrevuParAbsencesDeClasse(A, RepasMidi, mardi));
    EXPECT_TRUE(R->AucunRepasPrevuParAbsencesDeClasse(B, RepasMidi, mardi));
    // Keeps both meals but holds slots 1 and 2 only. It therefore changes the answer for midday
    // and not for the evening, whose slots it does not touch.
    Absence(GR::Classe, B, 11, 12, Sortie, {}, {RepasMidi, RepasSoir});
    EXPECT_FALSE(R->AucunRepasPrevuParAbsencesDeClasse(B, RepasMidi, mardi));
    EXPECT_TRUE(R->AucunRepasPrevuParAbsencesDeClasse(B, RepasSoir, mardi));
    // Slots 5 to 9 meet the evening meal, and this absence keeps it, so the evening answer turns
    // to false.
    Absence(GR::Classe, B, 15, 19, Stage, {}, {RepasSoir});
    EXPECT_FALSE(R->AucunRepasPrevuParAbsencesDeClasse(B, RepasSoir, mardi));
    EXPECT_TRUE(R->AucunRepasPrevuParAbsencesDeClasse(B, RepasMidi, J(2018, 9, 5)));
}

// Days since Monday 3: the half-board slot counts for the afternoon unless the morning is
// already taken; Saturday and holidays do not count.
TEST_F(TRequetesAbsenceRessourceEssai, DemiJourneesDAbsence) {
    Ferie(J(2018, 9, 7), J(2018, 9, 7));
    Absence(GR::Professeur, Prof, 14, 14);         // Tuesday, lunch time only
    Absence(GR::Professeur, Prof, 20, 24, Sortie); // Wednesday morning and lunch
    Absence(GR::Professeur, Prof, 35, 39, Stage);  // Thursday afternoon
    Absence(GR::Professeur, Prof, 40, 59);         // Friday (a holiday) and Saturday
    Absence(GR::Professeur, Prof, 70, 89, Stage);  // Monday 10 and Tuesday 11
    // Both sets start with a foreign value to show that the query replaces their content.
    TypeEnsembleCardinal matins{99}, apresMidis{99};
    R->DemiJourneesDAbsence(Prof, matins, apresMidis);
    // Wednesday, day 2, is held from slot 0 to the half-board slot and counts as a morning only.
    // Monday 10 and Tuesday 11 are days 7 and 8, full days that appear in both sets. Friday and
    // Saturday, days 4 and 5, appear in neither.
    EXPECT_EQ(matins, TypeEnsembleCardinal({2, 7, 8}));
    // Tuesday, day 1, has the half-board slot alone and therefore counts as an afternoon.
    EXPECT_EQ(apresMidis, TypeEnsembleCardinal({1, 3, 7, 8}));
}

// A damaged row covering every Cardinal: its days are those of the year, no more.
TEST_F(TRequetesAbsenceRessourceEssai, DemiJourneesDAbsenceLigneEndommagee) {
    // The end is the largest 32-bit value. A 32-bit counter running up to it inclusively would
    // wrap to 0 and never stop, so the range has to be bounded by the year.
    Absence(GR::Professeur, Prof, 0, 0xFFFFFFFF);
    TypeEnsembleCardinal matins, apresMidis;
    R->DemiJourneesDAbsence(Prof, matins, apresMidis);
    // Both end dates belong to the year, hence the added one; valid day numbers run from 0 to one
    // less than this count.
    const uint32_t jours = uint32_t(Base->RequetesDatesCycles->DateFinAnnee() -
                                    Base->RequetesDatesCycles->DateDebutAnnee()) +
                           1;
    // Stops the test on an empty set, since the next line reads the last element.
    ASSERT_GT(matins.Count(), 0);
    EXPECT_LT(matins.GetVal(matins.Count() - 1), jours);
    EXPECT_EQ(matins, apresMidis);
}

TEST_F(TRequetesAbsenceRessourceEssai, FusionnerAbsences) {
    int32_t mode = -1;
    TypeAbsenceRessource r1, r2;
    // Friday's last place and Monday's first: they touch over the weekend.
    const uint32_t vendredi =
        Absence(GR::Professeur, Prof, 40, 49, Maladie, u"Aller"_s, {RepasMidi, RepasSoir});
    const uint32_t lundi = Absence(GR::Professeur, Prof, 70, 75, Maladie, u"Retour"_s, {RepasSoir});
    // The later absence is passed first, yet the result starts at 40 and the memos are joined in
    // order of time: the arguments may come in either order. Places 50 to 69 are the weekend, so
    // 49 and 70 count as neighbours.
    EXPECT_TRUE(R->FusionnerAbsences(lundi, vendredi, true, mode, r1, r2));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(r1.PlaceDebut, 40u);
    EXPECT_EQ(r1.PlaceFin, 75u);
    EXPECT_EQ(r1.MemoAbsence, u"Aller\r\nRetour"_s);
    EXPECT_EQ(r1.NumeroMotif, Maladie);
    EXPECT_EQ(r1.GenreRessource, GR::Professeur);
    EXPECT_EQ(r1.NumeroRessource, Prof);
    // Only the meal kept by both absences remains.
    EXPECT_EQ(r1.RepasPrevus, TypeRepasEleve({RepasSoir}));
    EXPECT_TRUE(R->SontAbsencesFusionnables(vendredi, lundi));

    // A gap of one place; another resource; a missing absence.
    const uint32_t jeudi = Absence(GR::Professeur, Prof, 30, 38);
    // Place 39 lies between the two and is an open place, so they do not touch. The mode, left at
    // 1 by the merge above, goes back to 0.
    EXPECT_FALSE(R->FusionnerAbsences(jeudi, vendredi, false, mode, r1, r2));
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(
        R->FusionnerAbsences(vendredi, Absence(GR::Classe, A, 50, 70), false, mode, r1, r2));
    EXPECT_FALSE(R->FusionnerAbsences(vendredi, 9999, false, mode, r1, r2));

    // Two motives: only without the same-motive requirement; two records when neither covers
    // the other, one with the longer's motive when one does.
    struct Cas {
        uint32_t debutA, finA, debutB, finB;
        bool memeMotif, fusion;
        int32_t mode;
        uint32_t fin1, debut2;
        bool motifDeB;
    };
    // When neither covers the other, the earlier is cut just before the later starts: 11 to 15 and
    // 13 to 17 give a first record ending at 12 and a second starting at 13. The first record
    // takes the motive of whichever starts earlier, B's in the last row. When one covers the
    // other, as 11 to 18 covers 13 to 16, the shorter disappears and its motive with it.
    const Cas cas[] = {
        {11, 15, 13, 17, true, false, 0, 0, 0, false},
        {11, 15, 13, 17, false, true, 2, 12, 13, false},
        {11, 18, 13, 16, false, true, 1, 18, 0, false},
        {13, 16, 11, 18, false, true, 1, 18, 0, true},
        {13, 17, 11, 15, false, true, 2, 12, 13, true},
    };
    int32_t rang = 0;
    for (const Cas &c : cas) {
        // A separate teacher for each row, so that absences of earlier rows cannot interfere.
        const uint32_t prof = Professeur(u"F%1"_s.arg(++rang));
        const uint32_t a = Absence(GR::Professeur, prof, c.debutA, c.finA, Maladie);
        const uint32_t b = Absence(GR::Professeur, prof, c.debutB, c.finB, Stage);
        EXPECT_EQ(R->FusionnerAbsences(a, b, c.memeMotif, mode, r1, r2), c.fusion) << c.debutA;
        EXPECT_EQ(mode, c.mode) << c.debutA;
        // After a refusal the records are not examined: they may still hold the previous row's
        // values.
        if (!c.fusion) continue;
        EXPECT_EQ(r1.PlaceFin, c.fin1) << c.debutA;
        EXPECT_EQ(r1.NumeroMotif, c.motifDeB ? Stage : Maladie) << c.debutA;
        // The second record has a meaning in mode 2 only.
        if (c.mode == 2) {
            EXPECT_EQ(r2.PlaceDebut, c.debut2) << c.debutA;
        }
        // This shorter query refuses two different motives, even in the rows where the full merge
        // has just accepted them.
        EXPECT_FALSE(R->SontAbsencesFusionnables(a, b));
    }
}

// Class trips of one motive merge only when the same teachers accompany them.
TEST_F(TRequetesAbsenceRessourceEssai, FusionnerSortiesAccompagnees) {
    const uint32_t a = Absence(GR::Classe, A, 20, 25, Sortie);
    const uint32_t b = Absence(GR::Classe, A, 24, 29, Sortie);
    int32_t mode = 0;
    TypeAbsenceRessource r1, r2;
    // With no teacher listed on either trip, the overlap and the common motive are enough.
    EXPECT_TRUE(R->SontAbsencesFusionnables(a, b));
    Accompagner(a, Prof);
    Absence(GR::Professeur, Prof, 20, 25, Sortie);
    // Martin now accompanies the first trip and not the second, so the two sets of teachers
    // differ.
    EXPECT_FALSE(R->FusionnerAbsences(a, b, true, mode, r1, r2));
    // Listed but not accompanying: an absence of his holding the trip's start must cover it.
    Accompagner(b, Prof);
    // Starts at 26, after the second trip's start at 24, so it does not cover that trip.
    Absence(GR::Professeur, Prof, 26, 29, Sortie);
    EXPECT_FALSE(R->FusionnerAbsences(a, b, true, mode, r1, r2));
    // From 21 to 29 it covers the second trip, 24 to 29. The same teacher now accompanies both,
    // and they merge into one record.
    Absence(GR::Professeur, Prof, 21, 29, Sortie);
    EXPECT_TRUE(R->FusionnerAbsences(a, b, true, mode, r1, r2));
    EXPECT_EQ(mode, 1);
}

// A holiday on Monday 10 closes it as the option says, for the open places and for the
// merging of absences around it.
TEST_F(TRequetesAbsenceRessourceEssai, PlacesOuvertesEtJoursFeries) {
    Ferie(J(2018, 9, 10), J(2018, 9, 10));
    const uint32_t vendredi = Absence(GR::Professeur, Prof, 40, 49);
    const uint32_t mardi = Absence(GR::Professeur, Prof, 80, 85);
    struct Cas {
        bool horsFeries;
        int32_t apres, avant;
        bool fusion;
    };
    // Weekly place 0 of week 2 is year place 70. With the holiday closed, the next open place is
    // 80 and the previous one 49, as the weekend is closed too; nothing open is left between 49
    // and 80, so the two absences merge. With the holiday open, 70 answers for itself and
    // separates them.
    const Cas cas[] = {{true, 80, 49, true}, {false, 70, 70, false}};
    // The option is global to the program and must be put back after the loop, or later tests
    // would run with the last case's value. The loop uses only non-fatal checks, so a failure does
    // not skip the restoring line.
    const bool initial = OptionsProgramme.PlacesOuvertesHorsJoursFeries;
    for (const Cas &c : cas) {
        OptionsProgramme.PlacesOuvertesHorsJoursFeries = c.horsFeries;
        EXPECT_EQ(R->PremierePlaceOuvreeApres(0, 2), c.apres) << c.horsFeries;
        EXPECT_EQ(R->DernierePlaceOuvreeAvant(0, 2), c.avant) << c.horsFeries;
        EXPECT_EQ(R->SontAbsencesFusionnables(vendredi, mardi), c.fusion) << c.horsFeries;
        // An open place answers itself.
        EXPECT_EQ(R->PremierePlaceOuvreeApres(13, 1), 13);
        EXPECT_EQ(R->DernierePlaceOuvreeAvant(13, 1), 13);
    }
    OptionsProgramme.PlacesOuvertesHorsJoursFeries = initial;
}

TEST_F(TRequetesAbsenceRessourceEssai, TableDeGenreRessource) {
    // Tables of different types are returned through their common base class, hence the cast on
    // the expected side before the addresses are compared.
    EXPECT_EQ(TableDeGenreRessource(*Base, GR::Professeur),
              static_cast<TXiClientServeur_ *>(Base->XiProfesseur));
    EXPECT_EQ(TableDeGenreRessource(*Base, GR::Classe),
              static_cast<TXiClientServeur_ *>(Base->XiClasse));
}
