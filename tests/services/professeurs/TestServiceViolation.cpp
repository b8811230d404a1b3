/*
 * Drives the violation service against a small in-memory school and checks what reaches the
 * tables. The fixture registers the service on the base, then looks it up again by interface, as a
 * caller would. Writes of violations and relations go through that interface, while the
 * expectations read the tables directly, so the service is not judged by its own answers. The
 * tests cover a full life cycle, refused calls and the deletion of everything. The last two
 * compare snapshots of the base to show that nothing moved.
 */
#include "services/professeurs/ServiceViolation.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Diagnostic.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The member order matters: Base is declared before Liste and Service, so it is destroyed after
// them. The destructor body undoes the links between the three before that.
struct TEssaiServiceViolation : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceViolation> Service;
    uint32_t Prof = 0, Pere = 0, Fils = 0, Simple = 0;
    // A record is 16 KB: kept off the test's stack.
    std::unique_ptr<TypeViolation> Violation = std::make_unique<TypeViolation>();

    TEssaiServiceViolation() {
        // The base must know the list before the lookup below, which goes through the base and not
        // through the list.
        Base->SetListeProxies(&Liste);
        Creer<TServiceViolation>(&Liste, Base.get());
        Service =
            Interroger<IServiceViolation>(GetServiceBaseDeGuid(*Base, IServiceViolation::IID));
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        // The father is created first because the child's row stores its number; 0 stands for a
        // course without a father.
        Pere = Cours(CoursPere, 0);
        Fils = Cours(CoursFils, Pere);
        Simple = Cours(CoursSimple, 0);
        // Defaults go in first, since they would overwrite the fields set below.
        Base->XiViolation->ArticleParDefaut(Violation.get());
        Violation->FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
        Violation->FIdentite.FNumeroRessource = Prof;
        Violation->FIdentite.FDernierJour = 4;
        Violation->FIdentite.FDiagnostic = DiagSuccessionMatiere;
        Violation->FDomaineViole = TypeDomaine::FromArray({3, 4});
        Violation->FDebutDP = 12;
        Violation->FDureeDP = 2;
    }
    ~TEssaiServiceViolation() override {
        // The interface reference is dropped before the list is emptied. The base is detached
        // last, because it outlives Liste and would otherwise keep a pointer to a destroyed list.
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Cours(TypeParenteCours AParente, uint32_t APere) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        return Base->XiCours->Creer(c);
    }
    TypeRelationViolationCours Relation(uint32_t AViolation, uint32_t ACours,
                                        uint32_t AEsclave = 0) const {
        // FNumeroCoursPere is deliberately not set here, so the value the tests read afterwards is
        // the one the service filled in.
        TypeRelationViolationCours r{};
        r.FNumeroViolation = AViolation;
        r.FNumeroCours = ACours;
        r.FContribution.FNumeroCompliceEsclave = AEsclave;
        r.FContribution.FNumeroPereDeCompliceEsclave = Pere; // to be overwritten, or kept
        r.FDomaineVioleSiCoursAbsent = TypeDomaine::FromArray({4});
        return r;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
    int32_t NombreRelations() const { return Base->XiRelationViolationCours->NombreArticles(); }
};

// Compares two relations apart from Ident, which is zeroed on local copies so the arguments stay
// intact. Since memcmp takes the whole record, a field added later is compared with no change
// here.
bool MemesOctets(const TypeRelationViolationCours &A, const TypeRelationViolationCours &B) {
    TypeRelationViolationCours a = A, b = B;
    a.Ident = b.Ident = 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// A violation with two courses, brought down to one, then deleted.
TEST_F(TEssaiServiceViolation, CycleDeVie) {
    uint32_t v = 0;
    Service->CreerSurModele(*Violation, v);
    ASSERT_NE(v, 0u);
    const TypeViolation &lue = Base->XiViolation->GetExistant(v);
    EXPECT_EQ(lue.FIdentite.FNumeroRessource, Prof);
    EXPECT_EQ(lue.FDomaineViole.Valeur, Violation->FDomaineViole.Valeur);
    EXPECT_EQ(lue.FDebutDP, 12u);

    // Both father fields are exercised at once: the course Fils leads to Pere, while the
    // accomplice Simple replaces the Pere that Relation had preset.
    TypeRelationViolationCours fils = Relation(v, Fils, Simple);
    TypeRelationViolationCours simple = Relation(v, Simple);
    uint32_t rFils = 0, rSimple = 0;
    Service->CreerRelationCoursSurModele(fils, rFils);
    Service->CreerRelationCoursSurModele(simple, rSimple);
    EXPECT_EQ(NombreRelations(), 2);
    // The parents are filled in the caller's record and in the row.
    EXPECT_EQ(fils.FNumeroCoursPere, Pere);
    // A course that is not a child is its own parent.
    EXPECT_EQ(fils.FContribution.FNumeroPereDeCompliceEsclave, Simple);
    EXPECT_EQ(simple.FNumeroCoursPere, Simple);
    EXPECT_EQ(simple.FContribution.FNumeroPereDeCompliceEsclave, Pere); // no accomplice: kept
    EXPECT_TRUE(MemesOctets(Base->XiRelationViolationCours->GetExistant(rFils), fils));
    EXPECT_TRUE(MemesOctets(Base->XiRelationViolationCours->GetExistant(rSimple), simple));

    // The slave accomplice becomes the child: its father is taken.
    TypeRelationViolationCours change = Relation(v, Simple, Fils);
    // The model is built afresh, so it must take over the Ident of the row it is about to replace.
    change.Ident = Base->XiRelationViolationCours->GetExistant(rSimple).Ident;
    Service->ModifierRelationCoursSurModele(rSimple, change);
    EXPECT_EQ(change.FContribution.FNumeroPereDeCompliceEsclave, Pere);
    EXPECT_TRUE(MemesOctets(Base->XiRelationViolationCours->GetExistant(rSimple), change));

    // Violation still holds the values used at creation; with the row's Ident added, only the
    // duration changes, from 2 to 1.
    Violation->Ident = lue.Ident;
    Violation->FDureeDP = 1;
    Service->ModifierSurModele(v, *Violation);
    Service->SupprimerRelationCours(rFils);
    EXPECT_EQ(Base->XiViolation->GetExistant(v).FDureeDP, 1u);
    EXPECT_EQ(Base->XiRelationViolationCours->RelationsDeViolation(v), TCardinalDynArray{rSimple});

    // The relation rSimple still refers to the violation here, so the zero count below shows that
    // deleting a violation takes its relations along.
    Service->Supprimer(v);
    EXPECT_EQ(Base->XiViolation->NombreArticles(), 0);
    EXPECT_EQ(NombreRelations(), 0);
}

// Refused writes leave both tables as they were.
TEST_F(TEssaiServiceViolation, RefusSansEffet) {
    uint32_t v = 0, r = 0;
    Service->CreerSurModele(*Violation, v);
    TypeRelationViolationCours bonne = Relation(v, Simple);
    Service->CreerRelationCoursSurModele(bonne, r);
    // Taken once, after one valid violation and one relation exist: every refused call must bring
    // the base back to this same state.
    const TInstantaneBase avant = Instantane();
    struct Cas {
        const char *nom;
        std::function<void()> appel;
        bool inexistant; // else a refused reference (EExceptionReferencementInvalide)
    };
    // The cases rely on no violation, course or relation bearing this number.
    const uint32_t absent = 999;
    const Cas cas[] = {
        {"cours absent",
         [&] {
             TypeRelationViolationCours x = Relation(v, absent);
             uint32_t n;
             Service->CreerRelationCoursSurModele(x, n);
         },
         true},
        {"complice absent",
         [&] {
             TypeRelationViolationCours x = Relation(v, Pere, absent);
             uint32_t n;
             Service->CreerRelationCoursSurModele(x, n);
         },
         true},
        {"violation absente dans la relation",
         [&] {
             // The course exists and only the violation number is wrong. This is the one case that
             // expects a refused reference rather than a missing row.
             TypeRelationViolationCours x = Relation(absent, Pere);
             uint32_t n;
             Service->CreerRelationCoursSurModele(x, n);
         },
         false},
        {"modifier une violation absente", [&] { Service->ModifierSurModele(absent, *Violation); },
         true},
        {"modifier la violation 0", [&] { Service->ModifierSurModele(0, *Violation); }, true},
        {"modifier une relation absente",
         [&] {
             TypeRelationViolationCours x = Relation(v, Pere);
             Service->ModifierRelationCoursSurModele(absent, x);
         },
         true},
        {"modifier vers un cours absent",
         [&] {
             // Starts from the record already accepted, so the course number is the only possible
             // cause of the refusal.
             TypeRelationViolationCours x = bonne;
             x.FNumeroCours = absent;
             Service->ModifierRelationCoursSurModele(r, x);
         },
         true},
        {"supprimer une relation absente", [&] { Service->SupprimerRelationCours(absent); }, true},
        {"supprimer une violation absente", [&] { Service->Supprimer(absent); }, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.inexistant)
            EXPECT_THROW(c.appel(), EExceptionArticleInexistant);
        else
            EXPECT_THROW(c.appel(), EExceptionReferencementInvalide);
        // Checked after each case, so a leftover is reported under the name of the call that
        // caused it.
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }
}

TEST_F(TEssaiServiceViolation, ToutSupprimer) {
    const TInstantaneBase vide = Instantane();
    Service->ToutSupprimer(); // an empty base: nothing changes, the transaction is closed
    EXPECT_EQ(TInstantaneBase::Difference(vide, Instantane()), QString());
    for (const uint32_t cours : {Pere, Simple}) {
        uint32_t v = 0, r = 0;
        Violation->FIdentite.FPremierJour = cours; // a distinct identity per violation
        Service->CreerSurModele(*Violation, v);
        TypeRelationViolationCours x = Relation(v, cours);
        Service->CreerRelationCoursSurModele(x, r);
    }
    Service->ToutSupprimer();
    EXPECT_EQ(Base->XiViolation->NombreArticles(), 0);
    EXPECT_EQ(NombreRelations(), 0);
    // A level of 0 shows that the deletion also closed its transaction when there were rows to
    // remove.
    EXPECT_EQ(Instantane().NiveauTransaction, 0);
}
