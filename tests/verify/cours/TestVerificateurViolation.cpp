/*
 * Checks the verifier of violations: the identity of a violation, its matter constraint, its
 * relations to courses and its weeks. The fixture creates one class, one teacher, one course and
 * one constraint, and a helper plants violations on them. Faults are looked up in the report of a
 * run without correction. A correcting run acts differently: at the first fault it asks the course
 * service to switch violations off, and it leaves the rows in place.
 */
#include "verify/cours/VerificateurViolation.h"

#include "verify/VerificationEssai.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"

#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in the order they are declared: Base has to stay first, and Classe
// before ContrainteMatiere, whose initialiser reads it.
struct ViolationVerifiee : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Classe = Base->CreerClasse(u"3A"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Cours = [this] {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        return Base->XiCours->Creer(c);
    }();
    uint32_t ContrainteMatiere = [this] {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        TypeContrainteMatiereClasse c;
        Base->XiContrainteMatiereClasse->ValeursParDefautDe(c);
        c.NumeroClasse = Classe;
        // Both sides of the constraint name the same subject, created on the spot.
        c.NumeroMatiere1 = c.NumeroMatiere2 = Base->XiMatiere->Creer(m);
        c.Incompatibilite = MaxHJournee;
        return Base->XiContrainteMatiereClasse->Creer(c);
    }();
    // A record is 16 KB: kept off the test's stack.
    std::unique_ptr<TypeViolation> Record = std::make_unique<TypeViolation>();

    // A sound violation of that identity, tied to the course unless told otherwise.
    uint32_t Violation(TypeGenreRessource AGenre, TypeDiagnostic ADiagnostic, uint32_t AContrainte,
                       TypeDomaine ADomaine = TypeDomaine::FromArray({3}), bool ARelation = true) {
        // Record is shared by successive calls, so it is reset first; otherwise a field set for an
        // earlier violation could remain.
        Base->XiViolation->ArticleParDefaut(Record.get());
        Record->FIdentite.FGenreRessource = AGenre;
        // Anything other than Classe gets the teacher's number, so the helper suits just these two
        // kinds of resource.
        Record->FIdentite.FNumeroRessource = AGenre == TypeGenreRessource::Classe ? Classe : Prof;
        Record->FIdentite.FDernierJour = 4;
        Record->FIdentite.FDiagnostic = ADiagnostic;
        Record->FIdentite.FNumeroContrainteMatiere = AContrainte;
        Record->FDomaineViole = ADomaine;
        const uint32_t n = Base->XiViolation->Creer(*Record);
        if (ARelation) {
            TypeRelationViolationCours r{};
            r.FNumeroViolation = n;
            // The course stands in both fields, as its own father.
            r.FNumeroCours = r.FNumeroCoursPere = Cours;
            Base->XiRelationViolationCours->Creer(r);
        }
        return n;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurViolation>(*Base, Base->XiViolation, ACorriger);
    }
};

// A class violation with these diagnostics must refer to a constraint, a teacher's must not. Both
// need at least one relation and one week. Each case is planted, tested and removed before the
// next.
TEST_F(ViolationVerifiee, IdentiteRelationsEtDomaine) {
    const auto classe = TypeGenreRessource::Classe, prof = TypeGenreRessource::Professeur;
    struct Cas {
        const char *Nom;
        TypeGenreRessource Genre;
        TypeDiagnostic Diagnostic;
        bool AvecContrainte, Relation;
        TypeDomaine Domaine;
        const char16_t *Erreur; // nullptr: none
    };
    // The fourth case differs from the third only in having no constraint, and its weeks 1 and 62
    // show that both ends of the range are accepted.
    const Cas cas[] = {
        {"contrainte de classe", classe, DiagMaximumHoraireMatiereJourneeAB, true, true,
         TypeDomaine::FromArray({3}), nullptr},
        {"contrainte perdue", classe, DiagOrdreHebdo, false, true, TypeDomaine::FromArray({3}),
         u"Contrainte matière référencée"},
        {"contrainte d'un professeur", prof, DiagSuccessionMatiere, true, true,
         TypeDomaine::FromArray({3}), u"Contrainte matière référencée (devrait être 0)"},
        {"professeur sans contrainte", prof, DiagSuccessionMatiere, false, true,
         TypeDomaine::FromArray({1, 62}), nullptr},
        {"sans relations", prof, DiagSuccessionMatiere, false, false, TypeDomaine::FromArray({3}),
         u"Violation sans relations"},
        {"domaine vide", prof, DiagSuccessionMatiere, false, true, TypeDomaine(), u"DomaineViole"},
    };
    for (const Cas &c : cas) {
        const uint32_t n = Violation(
            c.Genre, c.Diagnostic, c.AvecContrainte ? ContrainteMatiere : 0, c.Domaine, c.Relation);
        // Run without correction, since a correcting run would stop at the first fault and call
        // the course service, which is not installed here.
        const QString entrees = EntreesDeLArticle(Verifier(false), u"TXiViolation"_s, n);
        // Matches the end of the entry rather than a part of it: "Contrainte matière référencée"
        // is also the start of the longer message for teachers and would otherwise match that one
        // too.
        if (c.Erreur)
            EXPECT_TRUE(entrees.endsWith(u"> "_s + QString::fromUtf16(c.Erreur)))
                << c.Nom << " " << entrees.toStdString();
        else
            EXPECT_EQ(entrees, QString()) << c.Nom;
        // The relations go first, while they can still be found from the violation's number. The
        // next case then starts from a table without this one.
        Base->XiRelationViolationCours->SupprimerNumeros(
            Base->XiRelationViolationCours->RelationsDeViolation(n));
        Base->XiViolation->SupprimerNumeros(TCardinalDynArray{n});
    }
}

// The first faulty violation switches the violations off and ends the pass: the next is not
// tested, and nothing is deleted.
TEST_F(ViolationVerifiee, LaPremiereFauteCoupeLesViolations) {
    // Installed before the runs so that it records the calls the verifier makes to the course
    // service.
    const TPtr<TFauxServicesCours> cours = TFauxServicesCours::Installer(*Base);
    const uint32_t premiere =
        Violation(TypeGenreRessource::Professeur, DiagSuccessionMatiere, 0, TypeDomaine(), true);
    // Faulty for another reason, its lack of relations, so its absence from the correction report
    // can only come from the pass having ended.
    const uint32_t seconde = Violation(TypeGenreRessource::Professeur, DiagOrdreHebdo, 0,
                                       TypeDomaine::FromArray({2}), false);
    // Without correction the pass goes on after the first fault and reports the second violation
    // too.
    EXPECT_NE(EntreesDeLArticle(Verifier(false), u"TXiViolation"_s, seconde), QString());
    EXPECT_TRUE(cours->Appels.isEmpty());

    const QString correction = Verifier(true);
    EXPECT_NE(EntreesDeLArticle(correction, u"TXiViolation"_s, premiere), QString());
    EXPECT_EQ(EntreesDeLArticle(correction, u"TXiViolation"_s, seconde), QString())
        << correction.toStdString();
    // Compares the full list, so a second call would fail the test as much as a missing one.
    EXPECT_EQ(cours->Appels,
              QStringList{u"ActiverViolations %1"_s.arg(uint32_t(cDesactiverViolations))});
    EXPECT_TRUE(Base->XiViolation->Existe(premiere));
    EXPECT_TRUE(Base->XiViolation->Existe(seconde));
}

// With no service installed, a correcting run that meets a fault must report the missing service
// instead of failing silently.
TEST_F(ViolationVerifiee, SansServiceDeCours) {
    Violation(TypeGenreRessource::Professeur, DiagSuccessionMatiere, 0, TypeDomaine());
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceCours absent"_s));
}

} // namespace
