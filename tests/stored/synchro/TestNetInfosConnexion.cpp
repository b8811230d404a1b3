#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetInfosConnexion.h"

#include "school/professeurs/Professeur.h"
#include "school/synchro/InfosConnexion.h"

#include <gtest/gtest.h>

namespace {

const QString KTagInfosConnexion = QStringLiteral("INFOSCONNEXION");

TypeLoginChiffre JetonChiffre(const QString &AValeur) {
    TypeLoginChiffre j;
    j.Affecter(AValeur);
    return j;
}

} // namespace

// The teacher through the teachers' table, the token enciphered as memory holds it: the
// file holds its enciphered text, never the token.
TEST(NetInfosConnexion, AllerRetourJetonChiffre) {
    TBasesEcole b;
    const uint32_t professeur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiInfosConnexion->Creer(
        TypeInfosConnexion{0, GIA_Professeur, professeur, 45200.5, u"192.0.2.7"_qs,
                           JetonChiffre(u"jeton-très-secret-42"_qs), u"{\"langue\":\"fr\"}"_qs});
    b.Base->XiInfosConnexion->Creer(
        TypeInfosConnexion{0, GIA_Administratif, 0, 45201, QString(), {}, QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const QByteArray table = TableDeSection(b.Ecrire(), KTagInfosConnexion);
    EXPECT_FALSE(table.contains("jeton"));
    const TypeInfosConnexion *c = b.Base->XiInfosConnexion->Get(
        b.Base->XiInfosConnexion->NumeroInfosConnexion(GIA_Professeur, professeur));
    ASSERT_TRUE(c);
    EXPECT_TRUE(table.contains(OctetsChaine(c->Jeton.ValeurHexa())));
}

// A token text that is no enciphered form is the row's error and reads as no token; the
// administration names nobody, without error; a kind outside the enumeration gives no
// individual and the genre's error. The rows are read.
TEST(NetInfosConnexion, JetonIllisibleEtGenres) {
    TBasesEcole b(false);
    const TypeNetInfosConnexion administration{7,         GIA_Administratif, 5,        45000,
                                               u"::1"_qs, u"pas-hexa"_qs,    QString()};
    const TypeNetInfosConnexion inconnu{
        8, TypeGenreIndividuAuteur(200), 6, 45000, QString(), QString(), QString()};
    const QString erreurs =
        b.Lire(FichierAncien<TypeNetInfosConnexion>(KTagInfosConnexion, {administration, inconnu}));
    EXPECT_EQ(erreurs.count(u"Jeton de connexion illisible"_qs), 1) << erreurs.toStdString();
    EXPECT_EQ(erreurs.count(u"Article IndividuAuteur inexistant pour le genre"_qs), 1)
        << erreurs.toStdString();
    TXiInfosConnexion &t = *b.Base->XiInfosConnexion;
    ASSERT_EQ(t.NombreArticles(), 2);
    for (const uint32_t n : t.TousLesNumeros()) EXPECT_EQ(t.Get(n)->NumeroIndividu, 0u);
    const TypeInfosConnexion *c = t.Get(t.NumeroDeIdent(7));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Jeton.FValeurChiffree.isEmpty());
    EXPECT_EQ(c->AdresseIP, u"::1"_qs);
}

TEST(NetInfosConnexion, StockeeDepuis26) {
    EXPECT_EQ(CasStockageFaux(KTagInfosConnexion, {{PKV_TAV, {25, 0, 0, 0}, false},
                                                   {PKV_TAV, {26, 0, 0, 0}, true},
                                                   {PKV_DIZUDO, {26, 0, 0, 0}, true}}),
              QString());
}
