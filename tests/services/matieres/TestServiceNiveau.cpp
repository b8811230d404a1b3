#include "services/matieres/ServiceNiveau.h"

#include "services/support/BaseServieEssai.h"

#include "school/classes/Niveau.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The level for classes without one: made once, or taken from a user's level of its label
// (in any case), which is given the exact label and the mark; later calls find it at once.
TEST(ServiceNiveau, NonDesigneTrouveOuCree) {
    struct Cas {
        const char *Nom;
        QString LibelleExistant; // a user's level made first; none when empty
    };
    const Cas cas[] = {
        {"créé", QString()},
        {"libellé exact", u"Non désigné"_s},
        {"autre casse", u"NON DÉSIGNÉ"_s},
    };
    for (const Cas &c : cas) {
        TBaseServie servie;
        TXiNiveau &niveaux = *servie.Base->XiNiveau;
        ASSERT_EQ(niveaux.NumeroNiveauNonDesigne(), 0u) << c.Nom;
        uint32_t existant = 0;
        if (!c.LibelleExistant.isEmpty()) {
            TypeNiveau n = niveaux.Defaut();
            n.Libelle = c.LibelleExistant;
            existant = niveaux.Creer(n);
        }
        const int32_t avant = niveaux.NombreArticles();
        const TPtr<IServiceNiveau> service = DonnerService<IServiceNiveau>(*servie.Base);
        uint32_t niveau = 0;
        service->ChercherOuCreerNonDesigne(niveau);
        ASSERT_NE(niveau, 0u) << c.Nom;
        if (existant != 0) {
            EXPECT_EQ(niveau, existant) << c.Nom;
        }
        EXPECT_EQ(niveaux.NombreArticles(), avant + (existant == 0 ? 1 : 0)) << c.Nom;
        EXPECT_EQ(niveaux.GetExistant(niveau).Libelle, u"Non désigné"_s) << c.Nom;
        EXPECT_EQ(niveaux.NumeroNiveauNonDesigne(), niveau) << c.Nom;
        uint32_t encore = 0;
        service->ChercherOuCreerNonDesigne(encore);
        EXPECT_EQ(encore, niveau) << c.Nom;
        EXPECT_EQ(niveaux.NombreArticles(), avant + (existant == 0 ? 1 : 0)) << c.Nom;
    }
}
