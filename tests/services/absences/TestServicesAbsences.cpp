/*
 * Tests the services for replacement requests and for the teachers linked to a resource's absence,
 * on a test base where both run for real. The fixture prepares what their rows refer to: a
 * teacher, a cancelled course and a class's absence with its reason. The tests call the services
 * by interface, then read the tables to see which rows were written, kept or removed.
 */
#include "services/absences/ServiceInfosDemandeRemplacement.h"
#include "services/absences/ServiceRelationAbsenceRessourceProf.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct ServicesAbsences : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceInfosDemandeRemplacement> Demandes;
    TPtr<IServiceRelationAbsenceRessourceProf> Accompagnateurs;
    uint32_t Prof = 0, Annulation = 0, Absence = 0;

    ServicesAbsences() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceInfosDemandeRemplacement>(&Liste, Base.get());
        ::Creer<TServiceRelationAbsenceRessourceProf>(&Liste, Base.get());
        Demandes = Liste.GetService<IServiceInfosDemandeRemplacement>();
        Accompagnateurs = Liste.GetService<IServiceRelationAbsenceRessourceProf>();
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        const uint32_t cours = CreerCours(*Base, DomainePlein, [](TypeCours &) {});
        // The domain has bits 2 and 3 set, so the cancellation covers two positions of the
        // course's full domain.
        Annulation = AnnulerCours(*Base, cours, cacManuelle, TypeDomaine(0b1100));
        TypeAbsenceRessource a{};
        a.GenreRessource = TypeGenreRessource::Classe;
        a.NumeroRessource = Base->CreerClasse(QStringLiteral("6A"));
        // The reason is stored first because the absence names it by number.
        a.NumeroMotif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
            0, OCMAR_Utilisateur, 0, {}, QStringLiteral("Sortie"), depAucun, 0});
        Absence = Base->XiAbsenceRessource->Creer(a);
    }
    ~ServicesAbsences() override {
        Demandes.reset();
        Accompagnateurs.reset();
        // The fetched services are released before the list is emptied, and the base lets go of
        // the list before the list itself is destroyed.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Gives an unsaved request that is valid as it stands; the week is what sets one test row
    // apart from another.
    TypeInfosDemandeRemplacement Modele(uint32_t ASemaine) const {
        TypeInfosDemandeRemplacement r = Base->XiInfosDemandeRemplacement->Defaut();
        r.NumeroAnnulation = Annulation;
        r.SemaineRemplacement = ASemaine;
        r.NumeroProfesseur = Prof;
        return r;
    }
};

// A row rewritten from a record keeps its own number and identifier; a number naming no row
// creates one.
TEST_F(ServicesAbsences, ModifierSinonCreerSurModele) {
    TypeInfosDemandeRemplacement m = Modele(3);
    uint32_t n = 0;
    Demandes->CreerSurModele(m, n);
    // The identifier is copied out before the row is rewritten, to have the earlier value to
    // compare with.
    const uint32_t ident = Base->XiInfosDemandeRemplacement->GetExistant(n).Ident;
    TypeInfosDemandeRemplacement autre = Modele(7);
    // A different identifier is put in the record on purpose: the rewrite must take the week and
    // the flag from it but ignore this field.
    autre.Ident = ident + 1000;
    autre.EstProfesseurExclu = true;
    uint32_t sortie = 0;
    Demandes->ModifierSinonCreerSurModele(n, autre, sortie);
    EXPECT_EQ(sortie, n);
    const TypeInfosDemandeRemplacement &lu = Base->XiInfosDemandeRemplacement->GetExistant(n);
    EXPECT_EQ(lu.Ident, ident);
    EXPECT_EQ(lu.SemaineRemplacement, 7u);
    EXPECT_TRUE(lu.EstProfesseurExclu);
    TypeInfosDemandeRemplacement nouveau = Modele(9);
    // No row has the number 999, so a row is created and sortie receives its number; the requested
    // 999 is not a promise about the number given.
    Demandes->ModifierSinonCreerSurModele(999, nouveau, sortie);
    EXPECT_NE(sortie, n);
    EXPECT_EQ(Base->XiInfosDemandeRemplacement->GetExistant(sortie).SemaineRemplacement, 9u);
    EXPECT_EQ(Base->XiInfosDemandeRemplacement->NombreArticles(), 2);
    // The plain modification has no such fallback: on an unknown number it throws and creates
    // nothing.
    EXPECT_THROW(Demandes->ModifierSurModele(999, nouveau), EExceptionArticleInexistant);
}

TEST_F(ServicesAbsences, SettersEtTableaux) {
    uint32_t a = 0, b = 0;
    Demandes->Creer(Annulation, 2, Prof, false, 0, a);
    Demandes->Creer(Annulation, 3, Prof, false, 0, b);
    Demandes->ModifierEstProfesseurExclu(a, true);
    EXPECT_TRUE(Base->XiInfosDemandeRemplacement->GetEstProfesseurExclu(a));
    EXPECT_THROW(Demandes->ModifierEstProfesseurExclu(999, true), EExceptionArticleInexistant);
    // The unknown number sits between two valid ones. The error is reported in the result, yet b,
    // which comes after it, is deleted too and the table ends up empty.
    const TPtr<IResultat> r =
        Demandes->SupprimerTableau(TCardinalDynArray{a, 999, b}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Base->XiInfosDemandeRemplacement->NombreArticles(), 0);

    uint32_t lien = 0;
    Accompagnateurs->Creer(Absence, Prof, lien);
    EXPECT_EQ(Base->XiRelationAbsenceRessourceProf->GetExistant(lien).NumeroProf, Prof);
    Accompagnateurs->Supprimer(lien);
    // Deleting the same link again throws, so a caller cannot repeat a deletion as if it had no
    // effect.
    EXPECT_THROW(Accompagnateurs->Supprimer(lien), EExceptionArticleInexistant);
}

} // namespace
