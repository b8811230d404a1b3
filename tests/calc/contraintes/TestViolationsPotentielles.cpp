/*
 * Checks how a potential violation is built from a diagnostic, merged with others, printed as
 * text, and made to measure what one course adds to it. Tests fill a TypePreViolation through the
 * fixture, construct a violation from it directly or through InstancierViolation, then pass it a
 * course and read the returned quantity, weeks and master number. The link from diagnostic to
 * class is static state shared by the whole process, so the test that alters it must declare the
 * classes again before it ends.
 */
#include "calc/contraintes/DefViolations.h"

#include "calc/EcoleCalculEssai.h"

#include "school/cours/ContrainteMatiereClasse.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfP = TypeGenreRessource::Professeur;

// One teacher is created per test. The helpers build violations and courses for him, so a course
// from CoursDuProf concerns the same resource as a violation from Pre.
struct ViolationsEssai : TEcoleCalculEssai {
    uint32_t Professeur = 0;

    // The four alternating weeks matter later: a trial in SemaineA is expected to yield exactly
    // weeks 1 and 3.
    void SetUp() override {
        SemainesAB(4);
        Construire([&] { Professeur = Prof(u"Martin"_s); });
    }
    // ADebut and ADuree give the complicity range as a first place and a length; the weeks are
    // always 1 to 4.
    TypePreViolation Pre(TypeDiagnostic ADiag, uint32_t ADebut, uint32_t ADuree,
                         TypePlageViolation APlage = pvJournee) const {
        TypePreViolation p;
        p.FIdentite.FGenreRessource = GProfP;
        p.FIdentite.FNumeroRessource = Professeur;
        p.FIdentite.FDiagnostic = ADiag;
        p.FIdentite.FPlage = APlage;
        p.FDomaine = Semaines(1, 4);
        p.FDebutComplicite = ADebut;
        p.FDureeComplicite = ADuree;
        // Starting the lunch range one past the last place of the cycle keeps it out of reach of
        // every course; cases that need one overwrite it.
        p.FDebutDP = Base->ParametresGrille->GetPlacesParCycle();
        return p;
    }
    // A course of the teacher at APlace.
    const TypeCours &CoursDuProf(uint32_t ADuree, uint32_t APlace) {
        // Filled by reference inside the callback, so the lookup below must come after Construire.
        uint32_t c = 0;
        Construire([&] {
            c = CoursPlace(ADuree, APlace, Semaines(1, 4));
            Lier(c, GProfP, Professeur);
        });
        // The reference is still read after further courses are created, as with the evening
        // course below, so it relies on the store keeping its records in place.
        return Base->XiCours->GetExistant(c);
    }
    // Starts from a default pose and drops the master number; tests that check either one call
    // ContributionCours themselves.
    TypeContributionViolation Contribution(TViolationPotentielle &V, const TypeCours &C,
                                           bool AEvalue = false) {
        TypeInfosPoseViolation pose;
        uint32_t maitre = 0;
        return V.ContributionCours(C, pose, AEvalue, maitre);
    }
};

} // namespace

// Each diagnostic makes its registered kind, a plain violation otherwise; a later declaration
// replaces an earlier one.
TEST_F(ViolationsEssai, Registre) {
    struct Cas {
        TypeDiagnostic Diag;
        const char *Classe;
    };
    // The last case expects the base class itself, the fallback for a diagnostic without a kind of
    // its own.
    for (const Cas &c : {Cas{DiagMaximumHoraireMatiereSoirQ, "TViolationCumulMatiereSymetrique"},
                         Cas{DiagPoidsPedagogiquesMatin, "TViolationPoidsPedagogiques"},
                         Cas{DiagSuccessionMatiere, "TViolationSuccessionMatiere"},
                         Cas{DiagMatieresEcartDj, "TViolationIncompatibiliteMatieres"},
                         Cas{DiagSitesIncompatiblesDureeTrajet, "TViolationSite"},
                         Cas{DiagPlageHoraireGarantie, "TViolationRepartitionDemiJournees"},
                         Cas{DiagJoursEcourtesGarantis, "TViolationJoursEcourtesGarantis"},
                         Cas{DiagDemiPensionPasDeService, "TViolationDemiPension"},
                         Cas{DiagPicOccupation, "TViolationPicOccurrences"},
                         Cas{DiagEnchainementImposeJournee, "TViolationSuccessionImposee"},
                         Cas{DiagOrdreHebdo, "TViolationOrdreHebdo"},
                         Cas{DiagMaximumHoraireRessourceJourneeAB, "TViolationPotentielle"}}) {
        const auto v = TViolationPotentielle::InstancierViolation(*Base, Pre(c.Diag, 0, 1));
        // typeid on the dereferenced pointer gives the dynamic type. Its name is
        // implementation-defined and may be mangled, hence a search for the class name rather than
        // an equality.
        EXPECT_NE(QString::fromLatin1(typeid(*v).name()).indexOf(QString::fromLatin1(c.Classe)), -1)
            << c.Classe;
        EXPECT_EQ(v->FIdentite.FDiagnostic, c.Diag);
    }
    TViolationPotentielle::DeclarerClasseViolation<TViolationSite>({DiagOrdreHebdo});
    // The temporary violation lives until the comparison ends, so the cast pointer is tested while
    // its object still exists.
    EXPECT_NE(
        dynamic_cast<TViolationSite *>(
            TViolationPotentielle::InstancierViolation(*Base, Pre(DiagOrdreHebdo, 0, 1)).get()),
        nullptr);
    // Empties the registry, which also removes the replacement made above; the declaration that
    // follows restores the normal kinds for later tests.
    TViolationPotentielle::InitialiserClassesViolation();
    EXPECT_EQ(TViolationPotentielle::ClasseViolation(DiagSuccessionMatiere), nullptr);
    DeclarerClassesViolationCalcul();
    EXPECT_NE(TViolationPotentielle::ClasseViolation(DiagSuccessionMatiere), nullptr);
}

TEST_F(ViolationsEssai, FusionEtTexte) {
    TViolationPotentielle a(*Base, Pre(DiagMaximumHoraireRessourceJourneeAB, 10, 4));
    TypePreViolation p = Pre(DiagMaximumHoraireRessourceJourneeAB, 10, 4);
    TViolationPotentielle b(*Base, p);
    EXPECT_TRUE(a.EstFusionnableAvec(b));
    // The constraint number is part of the identity: this one difference prevents merging, though
    // the resource comparison further down ignores it.
    p.FIdentite.FNumeroContrainteMatiere = 3;
    TViolationPotentielle c(*Base, p);
    EXPECT_FALSE(a.EstFusionnableAvec(c));
    // The printed end is inclusive: start 10 and length 4 give 10 + 4 - 1 = 13.
    EXPECT_TRUE(a.FormatViolation().endsWith(u"complicite 10-13"_s))
        << qPrintable(a.FormatViolation());
    EXPECT_TRUE(a.FormatViolation().startsWith(u"diag "_s));
    EXPECT_TRUE(a.ConcerneLaMemeRessourceQue(c.FIdentite));
    TypeIdentiteViolation autre = c.FIdentite;
    autre.FNumeroRessource = Professeur + 1;
    EXPECT_FALSE(a.ConcerneLaMemeRessourceQue(autre));
    // Master and slave merge only with the same courses.
    p.FCoursMaitre = 1;
    p.FCoursEsclave = 2;
    // Both copies share one identity, so changing the slave of the second is the only thing that
    // can stop the merge.
    TViolationSite s1(*Base, p), s2(*Base, p);
    EXPECT_TRUE(s1.EstFusionnableAvec(s2));
    s2.FCoursEsclave = 3;
    EXPECT_FALSE(s1.EstFusionnableAvec(s2));
}

// What one course brings: its overlap with the complicity range, more across the lunch range
// of a morning-or-afternoon violation, nothing outside it or in a fortnight tried as SemaineQ.
TEST_F(ViolationsEssai, ContributionDeBase) {
    // The course occupies places 4 and 5, against which each range below is measured.
    const TypeCours &c = CoursDuProf(2, 4);
    struct Cas {
        uint32_t Debut, Duree;
        TypePlageViolation Plage;
        uint32_t DebutDP, DureeDP;
        int32_t Places;
        bool Domaine;
    };
    const uint32_t sansDP = Base->ParametresGrille->GetPlacesParCycle();
    // Range 0-3 misses the course, 0-5 covers both places, 5-8 and 2-4 take one each. In the
    // morning-or-afternoon cases the overlap is 2; a lunch range at place 5 lies under the course
    // and brings it to 3, while one at place 8 or past the cycle adds nothing.
    for (const Cas &k :
         {Cas{0, 4, pvJournee, sansDP, 0, 0, false}, Cas{0, 6, pvJournee, sansDP, 0, 2, true},
          Cas{5, 4, pvJournee, sansDP, 0, 1, true}, Cas{2, 3, pvJournee, sansDP, 0, 1, true},
          Cas{4, 2, pvMatinOuSoir, 5, 1, 3, true}, Cas{4, 2, pvMatinOuSoir, sansDP, 1, 2, true},
          Cas{4, 2, pvMatinOuSoir, 8, 1, 2, true}}) {
        TypePreViolation p = Pre(DiagMaximumHoraireRessourceJourneeAB, k.Debut, k.Duree, k.Plage);
        p.FDebutDP = k.DebutDP;
        p.FDureeDP = k.DureeDP;
        TViolationPotentielle v(*Base, p);
        const TypeContributionViolation r = Contribution(v, c);
        EXPECT_EQ(r.FQuantiteContribuee.Places, k.Places) << k.Debut << "+" << k.Duree;
        EXPECT_EQ(r.FDomaineContribue.EstVide(), !k.Domaine) << k.Debut << "+" << k.Duree;
    }
    TViolationPotentielle v(*Base, Pre(DiagMaximumHoraireRessourceJourneeAB, 0, 10));
    TypeInfosPoseViolation essai{true, 4, TypeGenrePeriode::SemaineQ};
    // A non-zero start proves that the call resets the master number, even when the course
    // contributes nothing.
    uint32_t maitre = 7;
    EXPECT_TRUE(v.ContributionCours(c, essai, true, maitre).FDomaineContribue.EstVide());
    EXPECT_EQ(maitre, 0u);
    // The same trial in the A fortnight keeps only the odd weeks of the course's four.
    essai.FrequenceTestee = TypeGenrePeriode::SemaineA;
    EXPECT_EQ(v.ContributionCours(c, essai, true, maitre).FDomaineContribue,
              TypeDomaine::FromArray({1, 3}));
}

// The kinds' own quantities on the half-board grid: two days of four places, lunch window 1 to 3,
// services 0 (place 1) and 1 (place 2).
TEST_F(ViolationsEssai, ContributionsDesGenres) {
    // Must come before the first Pre, which reads the cycle length: 2 days x 4 places = 8, so the
    // range 0-7 used below covers the whole cycle.
    Base->GrilleDemiPensionEssai();
    // Place 7 is place 3 of day 1, just after the lunch window, so it counts as afternoon and not
    // as midday.
    const TypeCours &soir = CoursDuProf(1, 4 + 3);
    TViolationRepartitionDemiJournees dj(*Base, Pre(DiagDemiJourneeTravaillee, 0, 8));
    TypeContributionViolation r = Contribution(dj, soir);
    EXPECT_EQ(r.FQuantiteContribuee.DemiJours[1].TotalSoir, 1);
    EXPECT_EQ(r.FQuantiteContribuee.DemiJours[1].TotalMidi, 0);
    EXPECT_EQ(r.FQuantiteContribuee.DemiJours[1].TotalMatin, 0);

    // Service 1 ends at place 3, where the course starts: not occupied.
    TViolationDemiPension dp(*Base, Pre(DiagDemiPensionPasDeService, 0, 8));
    r = Contribution(dp, soir);
    EXPECT_TRUE(r.FDomaineContribue.EstVide());
    // Place 6 is place 2 of day 1, where service 1 sits; service 0, at place 1, stays free.
    const TypeCours &midi = CoursDuProf(1, 4 + 2);
    r = Contribution(dp, midi);
    EXPECT_TRUE(r.FQuantiteContribuee.ServicesOqp.Contient(1));
    EXPECT_FALSE(r.FQuantiteContribuee.ServicesOqp.Contient(0));
    EXPECT_FALSE(r.FDomaineContribue.EstVide());

    // Master and slave: the slave follows its master.
    TypePreViolation p = Pre(DiagSitesIncompatiblesDureeTrajet, 0, 8);
    p.FCoursMaitre = midi.Ident;
    p.FCoursEsclave = soir.Ident;
    TViolationSite site(*Base, p);
    TypeInfosPoseViolation pose;
    uint32_t maitre = 0;
    // Given the slave, the call returns the master's number through the last argument, and the
    // slave still contributes its four weeks.
    r = site.ContributionCours(soir, pose, false, maitre);
    EXPECT_EQ(maitre, midi.Ident);
    EXPECT_EQ(r.FDomaineContribue, Semaines(1, 4));
    // Given the master, that argument comes back as 0 and the contribution names the slave
    // instead, with the master's own single place as quantity.
    r = site.ContributionCours(midi, pose, false, maitre);
    EXPECT_EQ(maitre, 0u);
    EXPECT_EQ(r.FNumeroCompliceEsclave, soir.Ident);
    EXPECT_EQ(r.FQuantiteContribuee.Places, 1);
}

// Before any evaluated course, the accomplices of subject 2 contribute and those of subject 1
// never do.
TEST_F(ViolationsEssai, OrdreHebdoAvantLeCoursEvalue) {
    uint32_t mat1 = 0, mat2 = 0, classe = 0, contrainte = 0, c1 = 0, c2 = 0;
    Construire([&] {
        mat1 = Matiere(u"MA"_s);
        mat2 = Matiere(u"FR"_s);
        classe = Classe(u"6A"_s);
        contrainte = ContrainteMatieres(classe, mat1, mat2, OrdreHebdo);
        // The pointer tells which course is being made: c1 gets the first subject, c2 the second.
        // Both share place, weeks and class, so only the subject can explain a different
        // contribution.
        for (uint32_t *n : {&c1, &c2}) {
            *n = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &r) {
                r.Place = 12;
                r.DomaineCours = Semaines(1, 4);
                r.NumeroMatiere = n == &c1 ? mat1 : mat2;
            });
            Lier(*n, TypeGenreRessource::Classe, classe);
        }
    });
    for (bool complicesMat1 : {false, true}) {
        // Range 0-49 contains place 12, so an empty result cannot come from the course lying
        // outside it.
        TypePreViolation p = Pre(DiagOrdreHebdo, 0, 50);
        p.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
        p.FIdentite.FNumeroRessource = classe;
        p.FIdentite.FNumeroContrainteMatiere = contrainte;
        p.FComplicesSontMat1 = complicesMat1;
        TViolationOrdreHebdo v(*Base, p);
        // The largest uint32_t value marks that no evaluated course has set the place;
        // Contribution passes AEvalue as false, so these calls present none.
        EXPECT_EQ(v.FPlaceCoursEvalue, 4294967295u);
        const TypeContributionViolation r1 = Contribution(v, Base->XiCours->GetExistant(c1));
        const TypeContributionViolation r2 = Contribution(v, Base->XiCours->GetExistant(c2));
        EXPECT_TRUE(r1.FDomaineContribue.EstVide()) << complicesMat1;
        // With accomplices of subject 2 the second course contributes; with accomplices of subject
        // 1 neither does, so emptiness equals the flag.
        EXPECT_EQ(r2.FDomaineContribue.EstVide(), complicesMat1) << complicesMat1;
    }
}
