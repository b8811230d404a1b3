/*
 * Writes links between a violation and courses into a test base and checks which ones the table
 * check reports and deletes. Each link goes through the check twice: first without correction, to
 * read the report, then with correction, to see whether the row survives. The links share one
 * violation and three courses set up by the fixture, so they differ only in the course, the
 * accomplice and the fathers they record. A separate test compares declared and retained corrector
 * counts for five record types.
 */
#include "verify/professeurs/VerificateursRelationsRessources.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/familles/SousFamille.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRessourceGestionnaire.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A father course with one child, and a course without father.
struct RelationViolationCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Base has to stay declared above these numbers: members are initialised in declaration order,
    // and Cours() writes through Base. Each call creates its own row, so the three courses are
    // distinct.
    uint32_t Pere = Cours(), Fils = Cours(), Seul = Cours(), NumeroViolation = 0;

    void SetUp() override {
        Base->XiRelationCours->Creer(TypeRelationCours{0, Pere, Fils});
        TypeViolation v{};
        v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
        v.FIdentite.FNumeroRessource =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        v.FIdentite.FPlage = pvMatinOuSoir;
        v.FIdentite.FDiagnostic = DiagDemiPensionPasDeService;
        NumeroViolation = Base->XiViolation->Creer(v);
    }
    uint32_t Cours() {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        return Base->XiCours->Creer(c);
    }
    uint32_t Violation(uint32_t ACours, uint32_t APere, uint32_t AComplice,
                       uint32_t APereComplice) {
        TypeRelationViolationCours r{};
        r.FNumeroCours = ACours;
        r.FNumeroViolation = NumeroViolation;
        r.FNumeroCoursPere = APere;
        r.FContribution.FNumeroCompliceEsclave = AComplice;
        r.FContribution.FNumeroPereDeCompliceEsclave = APereComplice;
        return Base->XiRelationViolationCours->Creer(r);
    }
};

TEST_F(RelationViolationCours, LesPeresGardesSontCeuxDesCours) {
    struct TCas {
        const char *Nom;
        // A zero Complice means that the link has no accomplice, in which case PereComplice must
        // be zero as well.
        uint32_t Cours, Pere, Complice, PereComplice;
        const char16_t *Erreur; // nullptr: sound
    };
    // The recorded father must be the real one, or the course itself when it has none. Fils has
    // Pere as father, so (Fils, Pere) passes and (Fils, Fils) fails, while (Seul, Seul) passes.
    // The accomplice pair follows the same rule.
    const TCas cas[] = {
        {"fils et son père", Fils, Pere, 0, 0, nullptr},
        {"cours sans père, lui-même", Seul, Seul, Seul, Seul, nullptr},
        {"complice fils et son père", Seul, Seul, Fils, Pere, nullptr},
        {"fils gardé comme son propre père", Fils, Fils, 0, 0, u"FNumeroCoursPere incorrect"},
        {"complice absent mais père gardé", Seul, Seul, 0, Pere,
         u"FContribution.FNumeroPereDeCompliceEsclave incorrect"},
        {"complice fils sans son père", Seul, Seul, Fils, Fils,
         u"FContribution.FNumeroPereDeCompliceEsclave incorrect"},
    };
    for (const TCas &c : cas) {
        // Emptying the table keeps an earlier case's row out of this report, which is tested as a
        // whole for being empty.
        Base->XiRelationViolationCours->Vider();
        const uint32_t v = Violation(c.Cours, c.Pere, c.Complice, c.PereComplice);
        ASSERT_NE(v, 0u) << c.Nom;
        const QString test = VerifierTable<TVerificateurRelationViolationCours>(
            *Base, Base->XiRelationViolationCours, false);
        EXPECT_EQ(!test.isEmpty(), c.Erreur != nullptr) << c.Nom << test.toStdString();
        if (c.Erreur) {
            EXPECT_TRUE(test.contains(QString::fromUtf16(c.Erreur))) << c.Nom;
        }
        // The correcting run deletes a faulty link instead of rewriting its father, so the row
        // must be gone in exactly the cases that expect an error.
        VerifierTable<TVerificateurRelationViolationCours>(*Base, Base->XiRelationViolationCours,
                                                           true);
        EXPECT_EQ(Base->XiRelationViolationCours->Get(v) == nullptr, c.Erreur != nullptr) << c.Nom;
    }
}

// Every declared field is a reference of its table's record: a misspelt one would be dropped.
TEST(VerificateursRelationsRessources, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationViolationCours, 5),
        TAV_CAS_CORRECTEURS(b, RelationPersonnelRessource, 2),
        TAV_CAS_CORRECTEURS(b, RelationRessourceGestionnaire, 2),
        TAV_CAS_CORRECTEURS(b, RelationRessourceJourDemiPension, 2),
        TAV_CAS_CORRECTEURS(b, SousFamille, 1),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
