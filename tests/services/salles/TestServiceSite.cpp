/*
 * Checks the site and travel services as a caller obtains them once the whole registry is
 * installed. The fixture attaches the proxies list to the base, activates the interlocutor and
 * then creates the services; its destructor goes the other way. The case writes through the
 * services and reads the tables and the site parameters directly.
 */
#include "services/salles/ServiceSite.h"

#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresSite.h"

#include "data/base/ServicesBase.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSitesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TSitesEssai() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    ~TSitesEssai() override {
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        // The list belongs to the interlocutor, which is destroyed before the base, so the base
        // must let go of it here.
        Base->SetListeProxies(nullptr);
    }
};

} // namespace

// Through the registry's proxies: a site with its name and colour, a travel time one way, the
// change limits in the site block; the tables refuse a name or a pair already there.
TEST_F(TSitesEssai, SitesEtTrajets) {
    const TPtr<IServiceSite> sites = DonnerService<IServiceSite>(*Base);
    const TPtr<IServiceTrajetSite> trajets = DonnerService<IServiceTrajetSite>(*Base);
    uint32_t annexe = 0;
    sites->Creer(u"Annexe"_s, 255, annexe);
    ASSERT_NE(annexe, 0u);
    EXPECT_EQ(Base->XiSite->GetNom(annexe), u"Annexe"_s);
    EXPECT_EQ(Base->XiSite->GetCouleur(annexe), 255);
    uint32_t autre = 0;
    EXPECT_ANY_THROW(sites->Creer(u"Annexe"_s, 0, autre));

    const uint32_t principal = Base->XiSite->NumeroSitePrincipal();
    uint32_t t = 0;
    trajets->Creer(annexe, principal, TypeDuree{10.0 / 1440}, t);
    TypeDuree d{};
    EXPECT_TRUE(Base->XiTrajetSite->DureeTrajet(annexe, principal, d));
    // An exact comparison is right here, since both sides come from the same expression and the
    // value is only stored and read back.
    EXPECT_EQ(d.Valeur, 10.0 / 1440);
    // The opposite direction was never entered, and it is not deduced from the first.
    EXPECT_FALSE(Base->XiTrajetSite->DureeTrajet(principal, annexe, d));
    // The duration differs from the stored one, so the refusal rests on the pair of sites alone.
    EXPECT_ANY_THROW(trajets->Creer(annexe, principal, TypeDuree{}, t));

    // The two settings are made for different kinds of person, and each is read back under its own
    // kind.
    sites->ModifierMaxChangements(grsEleve, 3);
    sites->ModifierGenreActivation(grsProfesseur, SurPauses);
    EXPECT_EQ(Base->ParametresSite->GetMaxChangements(grsEleve), 3);
    EXPECT_EQ(Base->ParametresSite->GetGenreActivation(grsProfesseur), SurPauses);
}
