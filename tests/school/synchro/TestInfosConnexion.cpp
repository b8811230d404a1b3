#include "school/synchro/InfosConnexion.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/LigneEcriteEssai.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TInfosConnexionEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInfosConnexion &Infos = *Base->XiInfosConnexion;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);

    uint32_t Connexion(TypeGenreIndividuAuteur AGenre, uint32_t ANumero, double AQuand,
                       const QString &AJeton = u"jeton"_s) {
        TypeInfosConnexion r{};
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = ANumero;
        r.DerniereConnexion = AQuand;
        r.AdresseIP = u"192.0.2.7"_s;
        r.Jeton = TypeLoginChiffre::Create(AJeton);
        return Infos.Creer(r);
    }
};
} // namespace

// One row per individual, named by genre and number; the second index runs from the most
// recent connection.
TEST_F(TInfosConnexionEssai, UneLigneParIndividu) {
    const uint32_t prof = Connexion(GIA_Professeur, Prof, 45000.25);
    const uint32_t eleve = Connexion(GIA_Eleve, Eleve, 45002.5);
    const uint32_t admin = Connexion(GIA_Administratif, 0, 45001);
    EXPECT_THROW(Connexion(GIA_Professeur, Prof, 45003), EExceptionCreationImpossible);
    EXPECT_THROW(Connexion(GIA_Eleve, 999, 45003), EExceptionReferencementInvalide);

    EXPECT_EQ(Infos.NumeroInfosConnexion(GIA_Professeur, Prof), prof);
    EXPECT_EQ(Infos.NumeroInfosConnexion(GIA_Eleve, Eleve), eleve);
    EXPECT_EQ(Infos.NumeroInfosConnexion(GIA_Administratif, 0), admin);
    EXPECT_EQ(Infos.NumeroInfosConnexion(GIA_Personnel, Prof), 0u);

    // Ident index first, then the indexes in declaration order.
    EXPECT_EQ(Infos.IndexTries().at(2)->Numeros(), (TCardinalDynArray{eleve, admin, prof}));
}

// The connection token is held enciphered: in clear only when asked, never in a row's text.
TEST_F(TInfosConnexionEssai, JetonChiffre) {
    const uint32_t n = Connexion(GIA_Professeur, Prof, 45000, u"sess-7f3a9c-SECRET"_s);
    const TypeInfosConnexion &r = *Infos.Get(n);
    EXPECT_EQ(r.Jeton.ValeurEnClair(), u"sess-7f3a9c-SECRET"_s);

    const QByteArray ecrit = TexteDeLigne(&r, InfoType<TypeInfosConnexion>());
    EXPECT_TRUE(ecrit.contains("192.0.2.7")) << ecrit.toStdString();
    EXPECT_FALSE(ecrit.contains("SECRET")) << ecrit.toStdString();
    for (const auto &[forme, octets] : FormesEnClair(u"sess-7f3a9c-SECRET"_s))
        EXPECT_FALSE(ecrit.contains(octets)) << forme.toStdString() << ": " << ecrit.toStdString();
}
