/*
 * Checks the links around a class in a served base: those added when the class service creates it,
 * and the refusal of a staff link that points to no row. The first test prepares cycle days and a
 * staff member before the class, since the creation links the class to what already exists. The
 * second writes its class straight to the table, so no link is there before the refused call.
 */
#include "services/professeurs/ServiceRelationPersonnelRessource.h"

#include "services/contrats/ServiceClasse.h"
#include "services/support/BaseServieEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/PeriodeNotation.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/personnels/Personnel.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A class made through the registry's services: the level without a designation, a link to
// every marking period and to the year, every staff member, and the half-board days.
TEST(ServicesAutourDUneClasse, ClasseCreeeAvecSesLiens) {
    TBaseServie servie;
    TBaseEcoleEssai &b = *servie.Base;
    for (int32_t i = 0; i < 3; ++i) {
        TypeJourDeCycle j = b.XiJourDeCycle->Defaut();
        j.Indice = i;
        // Days 0 and 2 are concerned and day 1 is not, hence the two half-board rows expected at
        // the end.
        j.ConcerneParDemiPension = i != 1;
        b.XiJourDeCycle->Creer(j);
    }
    TypePersonnel p = b.XiPersonnel->Defaut();
    p.Nom = u"DUPONT"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = b.CreerAuthentifiant(u"dupont"_s);
    const uint32_t personnel = b.XiPersonnel->Creer(p);

    uint32_t classe = 0;
    DonnerService<IServiceClasse>(b)->Creer(u"Atelier"_s, false, false, 0, classe);
    ASSERT_NE(classe, 0u);
    EXPECT_EQ(b.XiClasse->GetExistant(classe).NumeroNiveau, b.XiNiveau->NumeroNiveauNonDesigne());
    // Without this check, the comparison above would also pass if both numbers were 0.
    EXPECT_NE(b.XiNiveau->NumeroNiveauNonDesigne(), 0u);
    // One link for each marking period, plus the one for the year, which is found under period
    // number 0.
    EXPECT_EQ(b.XiRelationPeriodeNotationClasse->RelationsDeLaClasse(classe).size(),
              b.XiPeriodeNotation->NombreArticles() + 1);
    EXPECT_NE(b.XiRelationPeriodeNotationClasse->RelationDe(classe, 0), 0u);
    EXPECT_NE(b.XiRelationPersonnelRessource->NumeroRelation(personnel, TypeGenreRessource::Classe,
                                                             classe),
              0u);
    EXPECT_EQ(b.XiRelationRessourceJourDemiPension
                  ->RelationsDeRessource(classe, TypeGenreRessource::Classe)
                  .size(),
              2);
}

// The table refuses a link whose staff member or resource is no row.
TEST(ServicesAutourDUneClasse, LienPersonnelSansLigneRefuse) {
    TBaseServie servie;
    TBaseEcoleEssai &b = *servie.Base;
    TypeClasse c = b.XiClasse->Defaut();
    c.Nom = u"6A"_s;
    // The constraints row is created first because the class row holds its number.
    c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
    const uint32_t classe = b.XiClasse->Creer(c);
    const TPtr<IServiceRelationPersonnelRessource> liens =
        DonnerService<IServiceRelationPersonnelRessource>(b);
    uint32_t n = 0;
    // The class is real and only the staff number 999 has no row, so the refusal must come from
    // the staff side.
    EXPECT_ANY_THROW(liens->Creer(999, TypeGenreRessource::Classe, classe, n));
    // The refused call must not leave a row behind.
    EXPECT_EQ(b.XiRelationPersonnelRessource->NombreArticles(), 0);
}
