#include "school/communication/InternetActualiteChoix.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/PublicationSurInternet.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A question's choices come by rank; text and rank are each unique within the question, and
// a choice belongs to a live content.
TEST(ChoixActualite, ParRangEtUniques) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t categorie =
        base->XiInternetCategorie->Creer(TypeInternetCategorie{0, OCIC_Utilisateur, u"Club"_s});
    TypeInternetActualite a{};
    a.GenreIndividu = GIA_Personnel; // nobody in particular
    a.NumeroCategorie = categorie;
    const uint32_t actualite = base->XiInternetActualite->Creer(a);
    const uint32_t question = base->XiInternetActualiteContenu->Creer(
        TypeInternetActualiteContenu{0, actualite, 1, ChoixUnique, u"Quel jour ?"_s, 0});
    const uint32_t autre = base->XiInternetActualiteContenu->Creer(
        TypeInternetActualiteContenu{0, actualite, 2, ChoixMultiple, u"Quoi ?"_s, 0});
    TXiInternetActualiteChoix &C = *base->XiInternetActualiteChoix;
    const uint32_t mardi = C.Creer({0, question, u"Mardi"_s, 2});
    const uint32_t lundi = C.Creer({0, question, u"Lundi"_s, 1});
    C.Creer({0, autre, u"Lundi"_s, 1});
    EXPECT_EQ(C.ChoixDuContenu(question), (TCardinalDynArray{lundi, mardi}));
    EXPECT_THROW(C.Creer({0, question, u"Lundi"_s, 3}), EExceptionCreationImpossible);
    EXPECT_THROW(C.Creer({0, question, u"Jeudi"_s, 2}), EExceptionCreationImpossible);
    EXPECT_THROW(C.Creer({0, 999, u"Jeudi"_s, 1}), EExceptionReferencementInvalide);
    EXPECT_TRUE(C.ChoixDuContenu(999).isEmpty());
}

// The settings form a tree: a root has no parent, a child names a live setting's identifier,
// and a name stands once per parent and index.
TEST(PublicationSurInternet, ArbreDesReglages) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiPublicationSurInternet &P = *base->XiPublicationSurInternet;
    TypePublicationSurInternet r{};
    r.Nom = u"Accueil"_s;
    r.TypeVariable = TypeHttpCategorie;
    const uint32_t racine = P.Creer(r);
    r.IdentPere = P.GetExistant(racine).Ident;
    r.Nom = u"Couleur"_s;
    r.TypeVariable = TypeHttpColor;
    EXPECT_NE(P.Creer(r), 0u);
    EXPECT_THROW(P.Creer(r), EExceptionCreationImpossible);
    r.Indice = 1;
    EXPECT_NE(P.Creer(r), 0u);
    r.IdentPere = 0xFFFFFF;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
}
