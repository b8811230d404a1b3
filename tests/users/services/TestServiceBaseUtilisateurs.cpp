#include "users/services/ServiceBaseUtilisateurs.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "users/BaseUTIEssai.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/notification/EcouteNotifications.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TServiceEssai : ::testing::Test {
    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceUTIParametresSaisieMotsDePasse> Service =
        Creer<TServiceUTIParametresSaisieMotsDePasse>(&Liste, b.Base.get());
    TPtr<TEcouteNotificationsUTI> Ecoute = Creer<TEcouteNotificationsUTI>();
    void SetUp() override { EcouterNotifications(b.Base->GestionnaireInvocateurs(), Ecoute); }
};
} // namespace

TEST_F(TServiceEssai, ChaqueChangementAnnonceLesDeuxRegles) {
    IServiceParametresSaisieMotsDePasse &service = *Service;
    service.ModifierTailleMinMotDePasse(0);
    service.ModifierOptionsGenerationMotDePasse({});
    service.ModifierTailleMinMotDePasse(-3);
    EXPECT_EQ(Ecoute->Lignes,
              (QStringList{u"paramètres 0 3"_s, u"paramètres 0 0"_s, u"paramètres -3 0"_s}));
    EXPECT_EQ(b.Base->ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), -3);
    // Each change was committed in its own transaction.
    EXPECT_FALSE(b.Base->TransactionEnCours());
}

TEST_F(TServiceEssai, UnAutreGenreDeBaseEstRefuse) {
    EXPECT_THROW(Creer<TServiceUTIParametresSaisieMotsDePasse>(&Liste, nullptr), EInvalidCast);
}
