#include "stored/NetBaseEcoleEssai.h"

#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/familles/NetResponsable.h"

#include "school/familles/Responsable.h"
#include "school/tables/O365.h"

#include <gtest/gtest.h>

namespace {

// A guardian's two required logins: not stored here, made in the same order in every base.
struct TLoginsResponsable {
    uint32_t Principal, ENT;
};

TLoginsResponsable CreerLogins(TBaseEcoleEssai &ABase) {
    return {ABase.CreerAuthentifiant(QStringLiteral("p.blanc")),
            ABase.CreerAuthentifiant(QStringLiteral("p.blanc.ent"))};
}

uint32_t CreerResponsable(TBaseEcoleEssai &ABase, const TLoginsResponsable &ALogins) {
    TypeResponsable r;
    ABase.XiResponsable->ValeursParDefautDe(r);
    r.Nom = QStringLiteral("BLANC");
    r.NomDeNaissance = QStringLiteral("NOIR");
    r.Prenoms = QStringLiteral("Pascale 😀");
    r.DateNaissance = 29000;
    r.NumeroInsee = QStringLiteral("2750612345678");
    r.NbEnfantsACharge = 3;
    r.IdentSconet = 4242;
    r.ModificationsSiecle = TypeModificationsSiecleResponsable{msrAdresse, msrEMail};
    r.InterdictionReponseMessage = true;
    r.EstMembreDuCA = true;
    r.EstExtrait = true;
    r.NumeroAuthentifiant = ALogins.Principal;
    r.NumeroAuthentifiantENT = ALogins.ENT;
    return ABase.XiResponsable->Creer(r);
}

// An older record of a guardian over the base's logins.
template <class TNet>
TNet ResponsableAncien(const TBasesEcole &ACible, const TLoginsResponsable &AL) {
    TNet r{};
    r.Ident = 3;
    r.Nom = QStringLiteral("BLANC");
    r.Prenoms = QStringLiteral("Paul");
    r.NbEnfantsEtablissement = 2;
    r.IdentSconet = 17;
    r.IdentAuthentifiant = ACible.Base->XiAuthentifiant->IdentDeNumero(AL.Principal);
    r.IdentAuthentifiantENT = ACible.Base->XiAuthentifiant->IdentDeNumero(AL.ENT);
    return r;
}

const TypeResponsable *SeulLu(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiResponsable->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiResponsable->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

TEST(NetResponsable, AllerRetour) {
    TBasesEcole b;
    CreerResponsable(*b.Base, CreerLogins(*b.Base));
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { CreerLogins(*ACible.Base); })
                  .toStdString(),
              "");
}

// Plain below 27, enciphered from 27.0.0.0 on: the older layout of 26 as it stands, that of
// 27 as its form enciphers it; the current one as the base writes it.
TEST(NetResponsable, ChiffreDepuis27) {
    const QString tag = QStringLiteral("RESPONSABLE");
    {
        TBasesEcole cible(false, {26, 9, 0, 0});
        const TLoginsResponsable l = CreerLogins(*cible.Base);
        const QByteArray fichier = FichierAncien<TypeNetResponsableAvant27>(
            tag, {ResponsableAncien<TypeNetResponsableAvant27>(cible, l)});
        EXPECT_TRUE(fichier.contains(QByteArrayLiteral("BLANC")));
        EXPECT_EQ(cible.Lire(fichier), QString());
        ASSERT_NE(SeulLu(cible), nullptr);
        EXPECT_EQ(SeulLu(cible)->Nom, QStringLiteral("BLANC"));
    }
    {
        TBasesEcole cible(false, {27, 0, 0, 0});
        const TLoginsResponsable l = CreerLogins(*cible.Base);
        const QByteArray fichier = FichierAncien<TypeNetResponsableAvant2017>(
            cible, tag, {ResponsableAncien<TypeNetResponsableAvant2017>(cible, l)});
        EXPECT_FALSE(fichier.contains(QByteArrayLiteral("BLANC")));
        EXPECT_EQ(cible.Lire(fichier), QString());
        ASSERT_NE(SeulLu(cible), nullptr);
        EXPECT_EQ(SeulLu(cible)->Nom, QStringLiteral("BLANC"));
    }
    TBasesEcole b;
    CreerResponsable(*b.Base, CreerLogins(*b.Base));
    EXPECT_FALSE(TableDeSection(b.Ecrire(), tag).contains(QByteArrayLiteral("BLANC")));
}

// The fields each older layout lacks: the birth date, the INSEE number and the board
// membership before 2017, the birth name and the reply ban before 27 as well.
TEST(NetResponsable, CouchesAnciennes) {
    {
        TBasesEcole cible(false, {2016, 0, 0, 0});
        const TLoginsResponsable l = CreerLogins(*cible.Base);
        auto r = ResponsableAncien<TypeNetResponsableAvant2017>(cible, l);
        r.NomDeNaissance = QStringLiteral("NOIR");
        r.InterdictionReponseMessage = true;
        r.IDKiosque = QStringLiteral("K-1");
        ASSERT_EQ(cible.Lire(FichierAncien<TypeNetResponsableAvant2017>(
                      cible, QStringLiteral("RESPONSABLE"), {r})),
                  QString());
        const TypeResponsable *lu = SeulLu(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NomDeNaissance, QStringLiteral("NOIR"));
        EXPECT_TRUE(lu->InterdictionReponseMessage);
        EXPECT_FALSE(lu->EstMembreDuCA);
        EXPECT_EQ(lu->DateNaissance, 0.0);
        EXPECT_EQ(lu->NbEnfantsEtablissement, 2u);
        EXPECT_EQ(lu->IdentSconet, 17u);
        EXPECT_TRUE(lu->EstExtrait);
    }
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        const TLoginsResponsable l = CreerLogins(*cible.Base);
        ASSERT_EQ(cible.Lire(FichierAncien<TypeNetResponsableAvant27>(
                      QStringLiteral("RESPONSABLE"),
                      {ResponsableAncien<TypeNetResponsableAvant27>(cible, l)})),
                  QString());
        const TypeResponsable *lu = SeulLu(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_FALSE(lu->InterdictionReponseMessage);
        EXPECT_EQ(lu->NumeroAuthentifiantENT, l.ENT);
    }
}

// Below 26 the cloud account is stored under its older name.
TEST(NetResponsable, CompteO365Avant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    const TLoginsResponsable l = CreerLogins(*cible.Base);
    TypeO365 o{};
    o.Email = QStringLiteral("p.blanc@exemple.fr");
    const uint32_t compte = cible.Base->XiO365->Creer(o);
    auto r = ResponsableAncien<TypeNetResponsableAvant26>(cible, l);
    r.IdentVeziDaz = cible.Base->XiO365->IdentDeNumero(compte);
    ASSERT_EQ(
        cible.Lire(FichierAncien<TypeNetResponsableAvant26>(QStringLiteral("RESPONSABLE"), {r})),
        QString());
    ASSERT_NE(SeulLu(cible), nullptr);
    EXPECT_EQ(SeulLu(cible)->NumeroO365, compte);
}

// A main login of 0 is a broken reference, a CAS login of 0 is none.
TEST(NetResponsable, LoginPrincipalObligatoire) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TLoginsResponsable l = CreerLogins(*cible.Base);
    auto r = ResponsableAncien<TypeNetResponsableAvant27>(cible, l);
    r.IdentAuthentifiant = 0;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetResponsableAvant27>(QStringLiteral("RESPONSABLE"), {r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
    ASSERT_NE(SeulLu(cible), nullptr);
    EXPECT_EQ(SeulLu(cible)->NumeroAuthentifiant, 0u);
    EXPECT_EQ(SeulLu(cible)->NumeroAuthentifiantCAS, 0u);
}

// Files of 25 and 26 give each guardian with a partner identifier its identifier row.
TEST(NetResponsable, IdentifiantPartenaire) {
    struct Cas {
        TypeVersion version;
        int identifiants;
    };
    for (const Cas &c : {Cas{{25, 0, 0, 0}, 1}, Cas{{26, 0, 0, 0}, 1}, Cas{{24, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version, PKV_TAV, 8);
        const TLoginsResponsable l = CreerLogins(*cible.Base);
        auto r = ResponsableAncien<TypeNetResponsableAvant26>(cible, l);
        r.IDPartenaire = QStringLiteral("RESP-9");
        QByteArray fichier;
        if (c.version < TypeVersion{26}) {
            fichier = FichierAncien<TypeNetResponsableAvant26>(QStringLiteral("RESPONSABLE"), {r});
        } else {
            auto r27 = ResponsableAncien<TypeNetResponsableAvant27>(cible, l);
            r27.IDPartenaire = r.IDPartenaire;
            fichier =
                FichierAncien<TypeNetResponsableAvant27>(QStringLiteral("RESPONSABLE"), {r27});
        }
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        ASSERT_EQ(ids.Identifiants.size(), c.identifiants);
        if (!c.identifiants) continue;
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Responsable);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("RESP-9"));
        EXPECT_EQ(ids.Identifiants[0].Ressource,
                  cible.Base->XiResponsable->TousLesNumeros().first());
    }
}
