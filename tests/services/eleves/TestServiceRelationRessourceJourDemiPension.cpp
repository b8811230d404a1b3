/*
 * Checks that the half-board service links a class only to days of the cycle flagged for half
 * board, and that refused creations leave the table's row count unchanged. The test builds one
 * flagged and one unflagged day, tries the valid link, the refused ones and a duplicate in turn,
 * then deletes the valid link through the array form.
 */
#include "services/eleves/ServiceRelationRessourceJourDemiPension.h"

#include "services/support/BaseServieEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Half board only on the days it concerns: another day, or no day, is refused and leaves no
// row; a day recorded twice for one resource is refused by the table.
TEST(ServiceRelationRessourceJourDemiPension, JoursConcernesSeulement) {
    TBaseServie servie;
    TBaseEcoleEssai &b = *servie.Base;
    QList<uint32_t> jours;
    for (int32_t i = 0; i < 2; ++i) {
        TypeJourDeCycle j = b.XiJourDeCycle->Defaut();
        j.Indice = i;
        j.ConcerneParDemiPension = i == 0;
        jours.append(b.XiJourDeCycle->Creer(j));
    }
    TypeClasse c = b.XiClasse->Defaut();
    c.Nom = u"6A"_s;
    c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
    const uint32_t classe = b.XiClasse->Creer(c);
    const TPtr<IServiceRelationRessourceJourDemiPension> service =
        DonnerService<IServiceRelationRessourceJourDemiPension>(b);
    TXiRelationRessourceJourDemiPension &liens = *b.XiRelationRessourceJourDemiPension;

    uint32_t n = 0;
    service->Creer(classe, TypeGenreRessource::Classe, jours[0], n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(liens.NumeroDeRelation(TypeGenreRessource::Classe, classe, jours[0]), n);
    const int32_t apres = liens.NombreArticles();
    // The first number is an existing day that is not flagged, the second a day the table does not
    // hold; both have to be refused alike.
    for (const uint32_t jour : {jours[1], jours[1] + 100}) {
        // Starts at a non-zero value so that reading 0 after the exception proves the service
        // itself reset the output.
        uint32_t refuse = 7;
        EXPECT_THROW(service->Creer(classe, TypeGenreRessource::Classe, jour, refuse), EResultat)
            << jour;
        EXPECT_EQ(refuse, 0u);
    }
    uint32_t double_ = 0;
    EXPECT_ANY_THROW(service->Creer(classe, TypeGenreRessource::Classe, jours[0], double_));
    EXPECT_EQ(liens.NombreArticles(), apres);

    const uint32_t tableau[] = {n};
    service->SupprimerTableau(tableau, OOT_AnnulerSiErreur);
    EXPECT_FALSE(liens.Existe(n));
}
