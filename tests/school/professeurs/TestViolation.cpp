/*
 * Checks the table of timetable violations and the table that ties each violation to the courses
 * involved. A violation is known by its identity record, made of a resource, a range of days, a
 * part of the day, a diagnostic and possibly a constraint, and two rows may not share one. The
 * fixture's methods build an identity, store it through a shared record, then attach courses to
 * the violation number obtained. The tests cover uniqueness, refused references, sorted searches,
 * the round trip of the large per-cycle amounts, and deletions blocked while a row is still named
 * elsewhere.
 */
#include "school/professeurs/Violation.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
struct TViolationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // V and R refer to tables owned by Base, which therefore has to be declared first.
    TXiViolation &V = *Base->XiViolation;
    TXiRelationViolationCours &R = *Base->XiRelationViolationCours;
    uint32_t Classe = Base->CreerClasse(u"3A"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // A record is 16 KB: kept off the test's stack.
    std::unique_ptr<TypeViolation> Record = std::make_unique<TypeViolation>();

    static TypeIdentiteViolation Identite(TypeGenreRessource AGenre, uint32_t ARessource,
                                          TypeDiagnostic ADiagnostic = DiagSuccessionMatiere,
                                          TypePlageViolation APlage = pvMatin) {
        // The braces zero every field, so an identity that sets no constraint holds 0 there. The
        // search for violations without a constraint relies on it.
        TypeIdentiteViolation r{};
        r.FGenreRessource = AGenre;
        r.FNumeroRessource = ARessource;
        r.FPremierJour = 0;
        r.FDernierJour = 4;
        r.FPlage = APlage;
        r.FDiagnostic = ADiagnostic;
        return r;
    }
    uint32_t Violation(const TypeIdentiteViolation &AIdentite) {
        // Record is shared by all calls in a test, so it is reset first; otherwise amounts from an
        // earlier violation would be stored with the new one.
        V.ArticleParDefaut(Record.get());
        Record->FIdentite = AIdentite;
        return V.Creer(*Record);
    }
    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t Relation(uint32_t AViolation, uint32_t ACours, uint32_t APere, uint32_t AEsclave = 0,
                      uint32_t APereEsclave = 0) {
        // Zeroed first, so that contribution fields not set below have a known value.
        TypeRelationViolationCours r{};
        r.FNumeroViolation = AViolation;
        r.FNumeroCours = ACours;
        r.FNumeroCoursPere = APere;
        // 0 stands for no slave accomplice and is accepted, while a number that is not 0 must name
        // an existing course.
        r.FContribution.FNumeroCompliceEsclave = AEsclave;
        r.FContribution.FNumeroPereDeCompliceEsclave = APereEsclave;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TViolationsEssai, IdentiteUnique) {
    const TypeIdentiteViolation matin = Identite(TypeGenreRessource::Classe, Classe);
    const uint32_t a = Violation(matin);
    const uint32_t b =
        Violation(Identite(TypeGenreRessource::Classe, Classe, DiagSuccessionMatiere, pvSoir));
    EXPECT_NE(a, b);
    EXPECT_THROW(Violation(matin), EExceptionCreationImpossible);
    // Two and not three: the refused duplicate left no row behind. The two accepted identities
    // differ only by the part of the day.
    EXPECT_EQ(V.NombreArticles(), 2);
    EXPECT_EQ(V.NumeroDeIdentite(matin), a);

    // Each field of the identity tells two violations apart.
    TypeIdentiteViolation autre = matin;
    autre.FDernierJour = 5;
    EXPECT_EQ(V.NumeroDeIdentite(autre), 0u);
    const uint32_t c = Violation(autre);
    EXPECT_EQ(V.NumeroDeIdentite(autre), c);
    // Adding a close neighbour must not disturb the search for the first identity.
    EXPECT_EQ(V.NumeroDeIdentite(matin), a);
}

TEST_F(TViolationsEssai, RessourcesInterdites) {
    // The first four cases name rows reserved as "empty" in their own tables, which are refused as
    // a violation's resource just as 0 and a missing number are.
    const struct {
        const char *Cas;
        TypeGenreRessource Genre;
        uint32_t Numero;
    } refusees[] = {
        {"empty class", TypeGenreRessource::Classe, Base->XiClasse->NumeroClasseVide()},
        {"empty part", TypeGenreRessource::PartieDivision,
         Base->XiPartieDeClasse->NumeroPartieParDefaut()},
        {"empty teacher", TypeGenreRessource::Professeur,
         Base->XiProfesseur->NumeroProfesseurVide()},
        {"empty room", TypeGenreRessource::Salle, Base->XiSalle->NumeroSalleVide()},
        {"no resource", TypeGenreRessource::Classe, 0},
        {"missing class", TypeGenreRessource::Classe, 999},
    };
    for (const auto &c : refusees) {
        // Makes sure the genre is tied to a table, so that the refusal below is about the number
        // and not about an unknown genre.
        ASSERT_NE(Base->Association().TableDe(c.Genre), nullptr) << c.Cas;
        EXPECT_THROW(Violation(Identite(c.Genre, c.Numero)), EExceptionReferencementInvalide)
            << c.Cas;
    }
    // None of the refused creations may leave a row, and the counts that follow start from this
    // zero.
    EXPECT_EQ(V.NombreArticles(), 0);
    Violation(Identite(TypeGenreRessource::Classe, Classe));
    Violation(Identite(TypeGenreRessource::Professeur, Prof));
    EXPECT_EQ(V.NombreArticles(), 2);

    // The refusal follows the current empty class once the values are declared again.
    const uint32_t ancienne = Base->XiClasse->NumeroClasseVide();
    const uint32_t nouvelle = Base->CreerClasse(u"VIDE"_s);
    Base->XiClasse->SetNumeroClasseVide(nouvelle);
    // Must come after SetNumeroClasseVide, since the table is to pick up the new number here.
    V.DeclarerValeursInterdites();
    EXPECT_THROW(Violation(Identite(TypeGenreRessource::Classe, nouvelle)),
                 EExceptionReferencementInvalide);
    // The former empty class is now an ordinary resource. With the class and the teacher accepted
    // earlier, that makes 3 violations.
    Violation(Identite(TypeGenreRessource::Classe, ancienne));
    EXPECT_EQ(V.NombreArticles(), 3);
}

TEST_F(TViolationsEssai, RecherchesParRessourceEtContrainte) {
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    const uint32_t maths = Base->XiMatiere->Creer(m);
    TypeContrainteMatiereClasse cmc;
    Base->XiContrainteMatiereClasse->ValeursParDefautDe(cmc);
    cmc.NumeroClasse = Classe;
    // Both sides of the constraint name the same subject, so one subject is enough for the test.
    cmc.NumeroMatiere1 = cmc.NumeroMatiere2 = maths;
    cmc.Incompatibilite = MaxHJournee;
    const uint32_t contrainte = Base->XiContrainteMatiereClasse->Creer(cmc);

    // Created out of diagnostic order.
    TypeIdentiteViolation parContrainte =
        Identite(TypeGenreRessource::Classe, Classe, DiagSuccessionMatiere);
    // Only this violation names the constraint; the others keep the 0 set by Identite.
    parContrainte.FNumeroContrainteMatiere = contrainte;
    const uint32_t c3 = Violation(parContrainte);
    const uint32_t c1 = Violation(Identite(TypeGenreRessource::Classe, Classe, DiagVoeuCours));
    const uint32_t c2 = Violation(Identite(TypeGenreRessource::Classe, Classe, DiagVoeuRessource));
    const uint32_t p = Violation(Identite(TypeGenreRessource::Professeur, Prof, DiagVoeuCours));

    // The list follows the diagnostic: c3 was created first but comes last, after the two wish
    // diagnostics.
    EXPECT_EQ(V.ViolationsDeRessource(Classe, TypeGenreRessource::Classe),
              (TCardinalDynArray{c1, c2, c3}));
    EXPECT_EQ(V.ViolationsDeRessource(Prof, TypeGenreRessource::Professeur), TCardinalDynArray{p});
    // The teacher's number under the room genre finds nothing, because the genre is part of the
    // search.
    EXPECT_TRUE(V.ViolationsDeRessource(Prof, TypeGenreRessource::Salle).isEmpty());
    EXPECT_EQ(V.ViolationsDeContrainteMatiere(contrainte), TCardinalDynArray{c3});
    // Searching for 0 returns the violations that name no constraint, whatever their resource: the
    // two of the class and the one of the teacher.
    EXPECT_EQ(V.ViolationsDeContrainteMatiere(0), (TCardinalDynArray{c1, c2, p}));

    // A subject constraint that a violation names cannot go.
    EXPECT_ANY_THROW(Base->XiContrainteMatiereClasse->Supprimer({contrainte}));
    // The refusal must also leave the constraint in place, not just throw.
    EXPECT_TRUE(Base->XiContrainteMatiereClasse->Existe(contrainte));
}

// The amounts of every cycle go in and come back whole, through a creation and a change.
TEST_F(TViolationsEssai, QuantitesParCycle) {
    V.ArticleParDefaut(Record.get());
    // Amounts start at zero, which gives meaning to the later check that an untouched cycle still
    // reads 0.
    EXPECT_EQ(Record->FQuantiteCycles[62].DemiJours[20].TotalSoir, 0);
    Record->FIdentite = Identite(TypeGenreRessource::Classe, Classe, DiagDemiPensionMaximaDepasses);
    // Cycles far apart are filled, 1 and 62, and cycle 31 is read back later as 0, so an amount
    // stored at the wrong position would show.
    Record->FDomaineViole = TypeDomaine::FromArray({1, 62});
    Record->FQuantiteCycles[1].Places = 3;
    // A negative amount checks that the sign survives storage.
    Record->FQuantiteCycles[62].DemiJours[20].TotalSoir = -7;
    Record->FNbComplicesCycles[62] = 12;
    Record->FDebutDP = 40;
    Record->FDureeDP = 2;
    const uint32_t n = V.Creer(*Record);

    const TypeViolation *lu = V.Get(n);
    // Stops the test here if the row is not found, since the next lines dereference the pointer.
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->FQuantiteCycles[1].Places, 3);
    EXPECT_EQ(lu->FQuantiteCycles[62].DemiJours[20].TotalSoir, -7);
    EXPECT_EQ(lu->FQuantiteCycles[31].DemiJours[10].TotalMidi, 0);
    EXPECT_EQ(lu->FNbComplicesCycles[62], 12);
    EXPECT_EQ(lu->FDomaineViole.Valeur, TypeDomaine::FromArray({1, 62}).Valeur);
    EXPECT_EQ(lu->FDebutDP, 40u);

    *Record = *lu;
    // Record now holds the stored row, so Modifier writes back the earlier amounts together with
    // these two changes.
    Record->FQuantiteCycles[62].LimitesAuPlus[0].TotalAuPlusTard = 5;
    Record->FQuantiteCycles[2].ServicesOqp.Inclure(31);
    V.Modifier(n, *Record);
    // Read again after the change, so that the checks look at the stored row and not through a
    // pointer obtained before Modifier.
    lu = V.Get(n);
    EXPECT_EQ(lu->FQuantiteCycles[62].LimitesAuPlus[0].TotalAuPlusTard, 5);
    EXPECT_TRUE(lu->FQuantiteCycles[2].ServicesOqp.Contient(31));
    EXPECT_EQ(lu->FQuantiteCycles[1].Places, 3);
    // The identity did not change, so it must still lead to the same number.
    EXPECT_EQ(V.NumeroDeIdentite(Record->FIdentite), n);
}

TEST_F(TViolationsEssai, RelationsDeCours) {
    const uint32_t v1 = Violation(Identite(TypeGenreRessource::Classe, Classe));
    const uint32_t v2 = Violation(Identite(TypeGenreRessource::Professeur, Prof));
    // Declarators are initialised from left to right, so the courses are created in this order.
    // The sorted list of v1's relations further down depends on it.
    const uint32_t k1 = Cours(), k2 = Cours(), k3 = Cours(), pere = Cours(), esclave = Cours(),
                   pereEsclave = Cours(), seul = Cours();

    const uint32_t r1 = Relation(v1, k1, pere, esclave, pereEsclave);
    // Violation, course and slave accomplice form the key. Another parent, k2 in place of pere,
    // does not make the row distinct, whereas r2 passes because its accomplice is k3.
    EXPECT_THROW(Relation(v1, k1, k2, esclave), EExceptionCreationImpossible);
    const uint32_t r2 = Relation(v1, k1, pere, k3);
    // A course may be its own parent, and no accomplice is needed.
    const uint32_t r3 = Relation(v1, k2, k2);
    const uint32_t r4 = Relation(v2, k1, k1);
    EXPECT_EQ(R.NombreArticles(), 4);

    // The violation, the course and the parent are mandatory, so 0 is refused for each; for the
    // slave, only a missing number such as 999 is.
    const struct {
        const char *Cas;
        uint32_t Violation, Cours, Pere, Esclave;
    } refusees[] = {
        {"no violation", 0, k2, k2, 0},     {"missing violation", 99, k2, k2, 0},
        {"no course", v2, 0, k2, 0},        {"no parent", v2, k2, 0, 0},
        {"missing slave", v2, k2, k2, 999},
    };
    for (const auto &c : refusees)
        EXPECT_THROW(Relation(c.Violation, c.Cours, c.Pere, c.Esclave),
                     EExceptionReferencementInvalide)
            << c.Cas;

    // Index 2: course, then slave accomplice (k3 was made before esclave).
    EXPECT_EQ(R.RelationsDeViolation(v1), (TCardinalDynArray{r2, r1, r3}));
    // One course's rows span both violations and come in creation order: r1 precedes r2 here, the
    // reverse of the list by violation.
    EXPECT_EQ(R.RelationsDeCours(k1), (TCardinalDynArray{r1, r2, r4}));
    EXPECT_EQ(R.RelationsDeCompliceEsclave(esclave), TCardinalDynArray{r1});
    EXPECT_EQ(R.RelationsDePereDeCompliceEsclave(pereEsclave), TCardinalDynArray{r1});
    EXPECT_EQ(R.RelationsDeCoursPere(pere), (TCardinalDynArray{r1, r2}));

    // Any of the four roles makes a course involved. The last case is a real course that no
    // relation names.
    const struct {
        const char *Cas;
        uint32_t Cours;
        bool Implique;
    } roles[] = {{"course", k2, true},
                 {"slave accomplice", k3, true},
                 {"slave's parent only", pereEsclave, true},
                 {"parent only", pere, true},
                 {"no role", seul, false}};
    for (const auto &c : roles)
        EXPECT_EQ(R.CoursImpliqueDansViolation(c.Cours), c.Implique) << c.Cas;

    // A violation or a course that a relation names cannot go; once free, it can.
    EXPECT_ANY_THROW(V.Supprimer({v2}));
    // A refused deletion must leave the violation whole.
    EXPECT_TRUE(V.Existe(v2));
    EXPECT_ANY_THROW(Base->XiCours->Supprimer({pereEsclave}));
    EXPECT_TRUE(Base->XiCours->Existe(pereEsclave));
    // r4 is the only relation that names v2, so removing it is enough to free the violation.
    R.Supprimer({r4});
    V.Supprimer({v2});
    EXPECT_FALSE(V.Existe(v2));
}
