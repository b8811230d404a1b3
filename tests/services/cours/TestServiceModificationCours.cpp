/*
 * Checks the service that records the last change made to a course and who made it. Each test adds
 * records through the service and reads them back from the table of the trial base. The array
 * operations are run under several error options, with a missing number placed in the middle of
 * the list. Snapshots then show whether the valid entries around it were kept or undone.
 */
#include "services/cours/ServiceModificationCours.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiModificationCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceModificationCours> Service;

    TEssaiModificationCours() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceModificationCours>(&Liste, Base.get());
        Service = Liste.GetService<IServiceModificationCours>();
    }
    ~TEssaiModificationCours() override {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Cours() {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.StatutCours = EnseignementNormal;
        return Base->XiCours->Creer(c);
    }
    // The author is given as a user with number 0, so a test that needs another one sets it
    // afterwards with ModifierModifiant.
    uint32_t Ajouter(uint32_t ACours, TypeOperationCours AOperation, double ADate) {
        uint32_t n = 0;
        Service->Ajouter(ACours, AOperation, TDateTime(ADate), GIA_Utilisateur, 0, n);
        return n;
    }
    TypeModificationCours Lire(uint32_t A) const {
        return Base->XiModificationCours->GetExistant(A);
    }
};

// A course has one record at a time: the second call overwrites operation and date in the same
// row, whose number and identifier do not change.
TEST_F(TEssaiModificationCours, AjouterDeuxFoisGardeUneLigne) {
    const uint32_t c = Cours();
    const uint32_t premier = Ajouter(c, opcCreation, 45000.5);
    const uint32_t ident = Lire(premier).Ident;
    const uint32_t second = Ajouter(c, opcDuree, 45001.25);
    EXPECT_EQ(second, premier);
    EXPECT_EQ(Base->XiModificationCours->NombreArticles(), 1u);
    EXPECT_EQ(Lire(second).Ident, ident);
    EXPECT_EQ(Lire(second).OperationCours, opcDuree);
    EXPECT_DOUBLE_EQ(Lire(second).DateModification, 45001.25);
}

TEST_F(TEssaiModificationCours, ModifiantOteGardeLeGenre) {
    const uint32_t n = Ajouter(Cours(), opcSalle, 45000);
    Service->ModifierModifiant(n, 0, GIA_Professeur);
    // Removing the author clears its number but leaves its kind, so the record still says that a
    // teacher made the change.
    Service->SupprimerModifiant(n);
    EXPECT_EQ(Lire(n).GenreModifiant, GIA_Professeur);
    EXPECT_EQ(Lire(n).NumeroModifiant, 0u);

    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Service->ModifierModifiant(9999, 0, GIA_Eleve), EExceptionArticleInexistant);
    EXPECT_THROW(Service->SupprimerModifiant(9999), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Supprimer(9999), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// Under OOT_AnnulerSiErreur one transaction encloses the array: nothing of the call stays.
TEST_F(TEssaiModificationCours, Tableaux) {
    struct Cas {
        // The first two fields choose the call, the last two say whether it must throw and how
        // many entries it must count as done.
        bool suppression;
        TypeOptionOperationTableau option;
        bool leve;
        int32_t succes;
    };
    // With the list a, 9999, b a cancelling call stops at 9999 after one success, while a
    // continuing one goes on to b and counts two.
    const Cas cas[] = {
        {true, OOT_AnnulerSiErreur, true, 1},
        {true, OOT_ContinuerSiErreur, false, 2},
        {false, OOT_AnnulerSiErreur, true, 1},
        {false, OOT_ContinuerSiErreurRetourSucces, false, 2},
    };
    for (const Cas &c : cas) {
        // The trace is the option's value, plus 10 for a deletion, so a failure message tells the
        // four cases apart.
        SCOPED_TRACE(int(c.option) + (c.suppression ? 10 : 0));
        // Two courses are needed: a second record on the same course would reuse the row and make
        // a and b the same number.
        const uint32_t a = Ajouter(Cours(), opcSalle, 45000);
        const uint32_t b = Ajouter(Cours(), opcDomaine, 45000);
        // A number other than 0 is set first, otherwise its removal could not be seen.
        for (uint32_t n : {a, b}) Service->ModifierModifiant(n, 7, GIA_Administratif);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        const uint32_t numeros[] = {a, 9999, b};
        // Gathers the outcome in one form, whether the call returned its result or threw it.
        const TResultatTableauEssai r = TResultatTableauEssai::De([&] {
            return c.suppression ? Service->SupprimerTableau(numeros, c.option)
                                 : Service->SupprimerModifiantTableau(numeros, c.option);
        });
        EXPECT_EQ(r.Leve, c.leve);
        ASSERT_TRUE(r.Partiel);
        EXPECT_EQ(r.Partiel->NumerosEchecs(), QList<uint32_t>{9999});
        // The count tells what was done before the stop, so it is 1 even in the cases where the
        // rollback then takes that entry back.
        EXPECT_EQ(r.Partiel->NombreSucces(), c.succes);
        if (c.leve) {
            EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)),
                      QString());
        } else {
            for (uint32_t n : {a, b}) {
                if (c.suppression)
                    EXPECT_FALSE(Base->XiModificationCours->Existe(n));
                else
                    EXPECT_EQ(Lire(n).NumeroModifiant, 0u);
            }
        }
    }
}

} // namespace
