/*
 * Checks the links between classes and their main teachers, and their effect on the personalised
 * teaching teams. The fixture registers the main teacher service and the team service on a test
 * school with three teachers. The tests write team rows straight to their table, act through the
 * main teacher interface, then read the tables back. They cover single creation, the two array
 * forms, substitution and removal, with snapshots showing that a refused call leaves the base
 * unchanged.
 */
#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"
#include "services/classes/ServiceRelationClassePP.h"
#include "services/support/InstantaneBase.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/RelationClassePP.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

struct TEssaiProfesseursPrincipaux : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationClassePP> PP;
    uint32_t Un = 0, Deux = 0, Trois = 0;

    TEssaiProfesseursPrincipaux() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationClassePP>(&Liste, Base.get());
        Creer<TServiceEquipePedagogiquePersonnalisee>(&Liste, Base.get());
        PP = Liste.GetService<IServiceRelationClassePP>();
        Un = Professeur(u"UN"_s);
        Deux = Professeur(u"DEUX"_s);
        Trois = Professeur(u"TROIS"_s);
    }
    ~TEssaiProfesseursPrincipaux() override {
        PP.reset();
        Liste.Vider();
        // The base outlives this struct's members, so its pointer to the list is cleared before
        // the list is destroyed.
        Base->SetListeProxies(nullptr);
    }
    // Writes the row directly on its table, for the fixture's class only, and returns its number
    // so that a test can ask later whether the row survived.
    uint32_t Personnalisation(uint32_t AProfesseur, TypePersonnalisationEquipePedagogique APerso) {
        TypeEquipePedagogiquePersonnalisee e = Base->XiEquipePedagogiquePersonnalisee->Defaut();
        e.GenreRessource = G::Professeur;
        e.NumeroRessource = AProfesseur;
        e.NumeroClasse = Classe;
        e.Personnalisation = APerso;
        return Base->XiEquipePedagogiquePersonnalisee->Creer(e);
    }
    TCardinalDynArray Principaux(uint32_t AClasse) const {
        return Base->XiRelationClassePP->ProfesseursPrincipauxDeClasse(AClasse);
    }
};

} // namespace

// A main teacher belongs to the team: his taking out goes, an addition stays.
TEST_F(TEssaiProfesseursPrincipaux, RetraitDeLEquipeAnnule) {
    const uint32_t retrait = Personnalisation(Un, PEP_EnMoins);
    const uint32_t ajout = Personnalisation(Deux, PEP_EnPlus);
    uint32_t n = 0;
    PP->Creer(Classe, Un, n);
    PP->Creer(Classe, Deux, n);
    EXPECT_FALSE(Base->XiEquipePedagogiquePersonnalisee->Existe(retrait));
    EXPECT_TRUE(Base->XiEquipePedagogiquePersonnalisee->Existe(ajout));
    EXPECT_EQ(Principaux(Classe), (TCardinalDynArray{Un, Deux}));
    // A second time: refused, the taking out of another teacher left in place.
    const uint32_t autreRetrait = Personnalisation(Trois, PEP_EnMoins);
    // Taken once the third teacher's withdrawal exists, so the comparison also covers that row.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_ANY_THROW(PP->Creer(Classe, Un, n));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_TRUE(Base->XiEquipePedagogiquePersonnalisee->Existe(autreRetrait));
}

// By classes the array is all or nothing under OOT_AnnulerSiErreur; by teachers the rows
// made before the failure stay.
TEST_F(TEssaiProfesseursPrincipaux, TableauxSelonLeCote) {
    uint32_t n = 0;
    // This existing link makes the second element of the array below fail after the first has
    // succeeded, so an empty result for the first class proves the rollback.
    PP->Creer(Autre, Un, n);
    const uint32_t classes[] = {Classe, Autre};
    EXPECT_ANY_THROW(PP->CreerTableauAvecClasses(Un, classes, OOT_AnnulerSiErreur));
    EXPECT_TRUE(Principaux(Classe).isEmpty());

    PP->Creer(Classe, Deux, n);
    // Un is linked, Deux fails because he is already a main teacher, and Trois is not reached: the
    // class ends with Un and Deux.
    const uint32_t professeurs[] = {Un, Deux, Trois};
    EXPECT_ANY_THROW(PP->CreerTableauAvecProfesseurs(Classe, professeurs, OOT_AnnulerSiErreur));
    EXPECT_EQ(Principaux(Classe), (TCardinalDynArray{Un, Deux}));
    // An unknown owner of the whole array raises even under the option that continues past errors,
    // which covers the elements only.
    EXPECT_THROW(PP->CreerTableauAvecProfesseurs(9999, professeurs, OOT_ContinuerSiErreur),
                 EExceptionArticleInexistant);
    EXPECT_THROW(PP->CreerTableauAvecClasses(9999, classes, OOT_ContinuerSiErreur),
                 EExceptionArticleInexistant);
}

TEST_F(TEssaiProfesseursPrincipaux, Substitution) {
    uint32_t n = 0;
    PP->Creer(Classe, Un, n);
    // Deux is listed twice on purpose: the repeat must give neither a second link nor a refusal,
    // and Un, who is not listed, loses his.
    const uint32_t liste[] = {Deux, Trois, Deux};
    PP->SubstituerPPxDeClasseAvecProfesseurs(Classe, liste);
    EXPECT_EQ(Principaux(Classe), (TCardinalDynArray{Deux, Trois}));
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(PP->SubstituerPPxDeClasseAvecProfesseurs(9999, liste),
                 EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // Removing from an unknown class raises nothing, whereas substituting on one throws.
    PP->SupprimerPPxDeClasse(9999);
    PP->SupprimerPPxDeClasse(Classe);
    EXPECT_TRUE(Principaux(Classe).isEmpty());
}
