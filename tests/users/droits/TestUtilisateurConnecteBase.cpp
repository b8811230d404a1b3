#include "users/droits/UtilisateurConnecteBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "users/BaseUTIEssai.h"
#include "users/base/BasesUtilisateurs.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/droits/UtilisateurConnecteEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The batch's question, asked where and as it asks it.
TPtr<IUtilisateurConnecteBase> QuestionDuLot() {
    TPtr<IUtilisateurConnecteBase> u;
    EXPECT_TRUE(TryGetExtension(u) && u);
    return u;
}

} // namespace

// The layer's start-up registered it: the batch finds it, and it follows the connected-user
// manager when there is one, else the application's logged-in user.
TEST(UtilisateurConnecteBase, LeLotLeTrouveApresLeDemarrage) {
    const TPtr<IUtilisateurConnecteBase> u = QuestionDuLot();
    ASSERT_TRUE(u);
    EXPECT_FALSE(u->AvecUtilisateurConnecte());
    EXPECT_EQ(u->NumeroUtilisateurConnecte(), 0u);

    // The application's users base, its supervisor logged in.
    TBaseUTIEssai b;
    const uint32_t superviseur = b.CreerUtilisateur(u"SPR"_s);
    const TPtr<TGestionBaseUtilisateurs> gestion = Creer<TGestionBaseUtilisateurs>(b.Base.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(gestion.get())));
    Creer<TBaseUtilisateurDApplication>();
    EXPECT_FALSE(u->AvecUtilisateurConnecte());
    TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(
        1, TBasesUtilisateurs::GetBaseUtilisateurS(TBasesUtilisateurs::KIndexApplication),
        AutoriseModif);
    EXPECT_TRUE(u->AvecUtilisateurConnecte());
    EXPECT_EQ(u->NumeroUtilisateurConnecte(), superviseur);

    // The connected-user manager decides when it is there, nobody included.
    const TPtr<TUtilisateurConnecteEssai> connecte = Creer<TUtilisateurConnecteEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID,
        TPtr<IInterface>(static_cast<IGestionUtilisateurConnecte *>(connecte.get())));
    EXPECT_FALSE(u->AvecUtilisateurConnecte());
    connecte->Utilisateur = 7;
    EXPECT_TRUE(u->AvecUtilisateurConnecte());
    EXPECT_EQ(u->NumeroUtilisateurConnecte(), 7u);

    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TBasesUtilisateurs::Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    EXPECT_EQ(QuestionDuLot()->NumeroUtilisateurConnecte(), 0u);
}
