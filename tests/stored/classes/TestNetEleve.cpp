/*
 * Checks how pupils are written and read: the round trip of a full record, the layout chosen for a
 * version, the encipherment from 27 on and what older files give or leave out. EleveAncien fills
 * an older record with identifiers taken from the target base, FichierAncien turns it into a file,
 * Lire reads it into that same target and SeulLu returns the one pupil expected. The target must
 * therefore exist, with its version, before the record is built, since its login and exit
 * authorisation are looked up there.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/classes/NetEleve.h"

#include "school/classes/Eleve.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/tables/O365.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

const QString KTag = QStringLiteral("ELEVE");

// A pupil with a value in every kind of field: nested records, sets, the forecast schooling,
// a CAS login of its own and a cloud account.
uint32_t CreerEleveComplet(TBaseEcoleEssai &ABase) {
    const uint32_t numero =
        ABase.CreerEleve(QStringLiteral("DURAND"), QStringLiteral("Léa 😀"), 39000);
    // Works on a copy: the table keeps the pupil as first created until ModifierArticle below
    // hands the copy back under the same number.
    TypeEleve e = *ABase.XiEleve->GetArticleExistant(numero);
    e.NomDeNaissance = QStringLiteral("MARTIN");
    e.Prenom2 = QStringLiteral("Anne");
    e.NumeroNational = QStringLiteral("123456789AB");
    e.InfoNaissance.Sexe = true;
    e.ScolariteActive.Redoublant = true;
    e.ScolariteActive.DateDebutScolarite = 45170;
    e.ScolaritePrecedente.NomClasse = QStringLiteral("4B");
    e.DateSortieEtablissement = 45500;
    e.InfoParents.Pupille = true;
    // The two days differ in their number of meals, one against two, so sets of different sizes
    // are stored beside days left at their default.
    e.RegimeHebdomadaire[2] = TypeRepasEleve{RepasMidi};
    e.RegimeHebdomadaire[6] = TypeRepasEleve{RepasMidi, RepasSoir};
    e.APS = TE_Oui;
    e.DateAPS = 44000;
    e.NumeroSecuriteSociale = {QStringLiteral("2090675123456"), QStringLiteral("42")};
    e.CotisationMutuelle = TE_Non;
    e.IdentSconet = 777;
    e.IdPrv = 31;
    e.IdentifiantSelf = QStringLiteral("S-12");
    // The two elements lie far apart, 0 and 46, so a set cut short in storage would lose the
    // second.
    e.ModificationsSiecle = TypeModificationsSiecleEleve{TypeModificationSiecleEleve(0),
                                                         TypeModificationSiecleEleve(46)};
    e.ScolaritePrevisionnelle.Redoublant = true;
    e.ScolaritePrevisionnelle.Comportement = ecB;
    e.InterdictionReponseMessage = true;
    e.AccesEspaceEleve = false;
    // The login and the account are created in this base first because the pupil keeps only their
    // numbers.
    e.NumeroAuthentifiantCAS = ABase.CreerAuthentifiant(QStringLiteral("lea.cas"));
    TypeO365 o;
    ABase.XiO365->ValeursParDefautDe(o);
    o.Email = QStringLiteral("lea@exemple.fr");
    e.NumeroO365 = ABase.XiO365->Creer(o);
    ABase.XiEleve->ModifierArticle(numero, &e);
    return numero;
}

// The yearly exit authorisation of a base read into, made by its manager; its identifier.
uint32_t IdentAutorisationAnnuelle(const TBasesEcole &ACible) {
    // Makes the initial records if they are absent, so calling it can change the target base;
    // without them there would be no yearly authorisation to identify.
    ACible.Base->TraiterArticlesInitiaux(TXiAutorisationSortie::ClassType(), false);
    const TXiAutorisationSortie &a = *ACible.Base->XiAutorisationSortie;
    return a.IdentDeNumero(a.AutorisationAnnuelle());
}

// An older record of a pupil over the base's shared pupils' login.
template <class TNet> TNet EleveAncien(const TBasesEcole &ACible) {
    TNet r{};
    r.Ident = 3;
    r.Nom = QStringLiteral("DURAND");
    r.Prenom = QStringLiteral("Léa");
    r.IdentSconet = 17;
    r.DateEntreeEtablissement = 45000;
    // The number is translated into an identifier of the target, which is what a stored record
    // holds; a value from another base might name no login there.
    const uint32_t login = ACible.Base->XiAuthentifiant->IdentDeNumero(ACible.Base->LoginEleves());
    r.IdentAuthentifiant = login;
    r.IdentAuthentifiantENT = login;
    // Chosen at compile time: for a layout whose ScolariteActive has another type the assignment
    // is discarded, so it need not compile, and the target gets no authorisation from here.
    if constexpr (std::is_same_v<decltype(r.ScolariteActive), TypeNetScolariteActive>)
        r.ScolariteActive.IdentAutorisationSortie = IdentAutorisationAnnuelle(ACible);
    return r;
}

// Null unless exactly one pupil was read, so the tests' check against null also catches an empty
// table or an extra pupil.
const TypeEleve *SeulLu(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiEleve->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiEleve->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

TEST(NetEleve, AllerRetour) {
    TBasesEcole b;
    CreerEleveComplet(*b.Base);
    b.Base->CreerEleve(QStringLiteral("PETIT"));
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The pupils name these logins by identifier, so the target
                                      // needs the shared login and one of the same name as in
                                      // CreerEleveComplet.
                                      ACible.Base->LoginEleves();
                                      ACible.Base->CreerAuthentifiant(QStringLiteral("lea.cas"));
                                  })
                  .toStdString(),
              "");
}

// The layout each version reads with, and whether the partner identifiers are recovered.
TEST(NetEleve, CoucheSelonVersion) {
    struct Cas {
        TypeVersion version;
        int couche; // 0 current, 1 before 2017, 2 before 27, 3 before 26
    };
    // Versions compare by their first part as a number, so 27.5 lies well below 2017 and takes
    // layout 1, while 25 and 24 share layout 3.
    for (const Cas &c : {Cas{{2017, 0, 2, 10}, 0}, Cas{{27, 5, 0, 0}, 1}, Cas{{26, 3, 0, 0}, 2},
                         Cas{{25, 0, 0, 0}, 3}, Cas{{24, 0, 0, 0}, 3}}) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole b(false, c.version);
        TNetXi *t = b.Net->Table(KTag);
        ASSERT_NE(t, nullptr);
        // Each cast is compared with the expected layout both ways, so exactly one must succeed; a
        // table class derived from another of the four would fail here.
        EXPECT_EQ(dynamic_cast<TNetEleve *>(t) != nullptr, c.couche == 0);
        EXPECT_EQ(dynamic_cast<TNetEleveAvant2017 *>(t) != nullptr, c.couche == 1);
        EXPECT_EQ(dynamic_cast<TNetEleveAvant27 *>(t) != nullptr, c.couche == 2);
        EXPECT_EQ(dynamic_cast<TNetEleveAvant26 *>(t) != nullptr, c.couche == 3);
    }
}

// Plain below 27, enciphered from 27.0.0.0 on.
TEST(NetEleve, ChiffreDepuis27) {
    {
        TBasesEcole cible(false, {26, 9, 0, 0});
        // This form takes no base and leaves the name readable in the bytes; the one used for 27
        // takes cible as well, and there the name must not be found.
        const QByteArray fichier =
            FichierAncien<TypeNetEleveAvant27>(KTag, {EleveAncien<TypeNetEleveAvant27>(cible)});
        EXPECT_TRUE(fichier.contains(QByteArrayLiteral("DURAND")));
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        ASSERT_NE(SeulLu(cible), nullptr);
        EXPECT_EQ(SeulLu(cible)->Nom, QStringLiteral("DURAND"));
    }
    {
        TBasesEcole cible(false, {27, 0, 0, 0});
        const QByteArray fichier = FichierAncien<TypeNetEleveAvant2017>(
            cible, KTag, {EleveAncien<TypeNetEleveAvant2017>(cible)});
        EXPECT_FALSE(fichier.contains(QByteArrayLiteral("DURAND")));
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        ASSERT_NE(SeulLu(cible), nullptr);
        EXPECT_EQ(SeulLu(cible)->Nom, QStringLiteral("DURAND"));
    }
    TBasesEcole b;
    b.Base->CreerEleve(QStringLiteral("DURAND"));
    // Only the ELEVE table is searched, so the name occurring in another table could not change
    // the result.
    EXPECT_FALSE(TableDeSection(b.Ecrire(), KTag).contains(QByteArrayLiteral("DURAND")));
}

// Before 2017 the pupils' space is open exactly to those without a leaving date; the birth
// name and the reply ban are kept from 27, the reply ban false before.
TEST(NetEleve, CouchesAnciennes) {
    for (const TDateTime sortie : {0.0, 45500.0}) {
        SCOPED_TRACE(sortie);
        TBasesEcole cible(false, {2016, 0, 0, 0});
        auto r = EleveAncien<TypeNetEleveAvant2017>(cible);
        r.NomDeNaissance = QStringLiteral("MARTIN");
        r.InterdictionReponseMessage = true;
        r.DateSortieEtablissement = sortie;
        // No assertion reads this field or the next one back; the record must load without error
        // with them filled.
        r.OptionHistoireDesArts = true;
        r.IDKiosque = QStringLiteral("K-1");
        r.ScolaritePrevisionnelle.Absenteisme = ecC;
        ASSERT_EQ(cible.Lire(FichierAncien<TypeNetEleveAvant2017>(cible, KTag, {r})).toStdString(),
                  "");
        const TypeEleve *lu = SeulLu(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->AccesEspaceEleve, sortie == 0);
        EXPECT_EQ(lu->NomDeNaissance, QStringLiteral("MARTIN"));
        EXPECT_TRUE(lu->InterdictionReponseMessage);
        EXPECT_EQ(lu->ScolaritePrevisionnelle.Absenteisme, ecC);
        EXPECT_EQ(lu->IdentSconet, 17u);
        EXPECT_EQ(lu->DateEntreeEtablissement, 45000.0);
    }
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        auto r = EleveAncien<TypeNetEleveAvant27>(cible);
        r.DateSortieEtablissement = 45500;
        ASSERT_EQ(cible.Lire(FichierAncien<TypeNetEleveAvant27>(KTag, {r})).toStdString(), "");
        const TypeEleve *lu = SeulLu(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_FALSE(lu->InterdictionReponseMessage);
        EXPECT_FALSE(lu->AccesEspaceEleve);
        EXPECT_TRUE(lu->NomDeNaissance.isEmpty());
        EXPECT_EQ(lu->ScolariteActive.NumeroAutorisationSortie,
                  cible.Base->XiAutorisationSortie->AutorisationAnnuelle());
    }
}

// Below 26 every pupil gets the yearly authorisation, whatever exit regime the file held, and
// the cloud account comes from its older name.
TEST(NetEleve, Avant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeO365 o{};
    o.Email = QStringLiteral("lea@exemple.fr");
    const uint32_t compte = cible.Base->XiO365->Creer(o);
    auto r = EleveAncien<TypeNetEleveAvant26>(cible);
    // No exit regime is created under 99, so a read without errors shows that this identifier is
    // not looked up.
    r.ScolariteActive.IdentRegimeSortie = 99;
    r.ScolariteActive.Redoublant = true;
    r.IdentVeziDaz = cible.Base->XiO365->IdentDeNumero(compte);
    ASSERT_EQ(cible.Lire(FichierAncien<TypeNetEleveAvant26>(KTag, {r})).toStdString(), "");
    const TypeEleve *lu = SeulLu(cible);
    ASSERT_NE(lu, nullptr);
    // Checked against 0 first, because the comparison that follows would also hold if both numbers
    // were 0.
    EXPECT_NE(lu->ScolariteActive.NumeroAutorisationSortie, 0u);
    EXPECT_EQ(lu->ScolariteActive.NumeroAutorisationSortie,
              cible.Base->XiAutorisationSortie->AutorisationAnnuelle());
    EXPECT_TRUE(lu->ScolariteActive.Redoublant);
    EXPECT_EQ(lu->NumeroO365, compte);
    EXPECT_TRUE(lu->AccesEspaceEleve);
}

// A main login of 0 is a broken reference, a CAS login of 0 is none.
TEST(NetEleve, LoginPrincipalObligatoire) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    auto r = EleveAncien<TypeNetEleveAvant27>(cible);
    r.IdentAuthentifiant = 0;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetEleveAvant27>(KTag, {r}));
    // Exactly one error is counted, so the other references of the record raise none; the pupil is
    // kept all the same, with login number 0.
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
    ASSERT_NE(SeulLu(cible), nullptr);
    EXPECT_EQ(SeulLu(cible)->NumeroAuthentifiant, 0u);
    EXPECT_EQ(SeulLu(cible)->NumeroAuthentifiantCAS, 0u);
}

// Files of 25 and 26 give each pupil with a partner identifier its identifier row.
TEST(NetEleve, IdentifiantPartenaire) {
    struct Cas {
        TypeVersion version;
        int identifiants;
    };
    for (const Cas &c : {Cas{{25, 0, 0, 0}, 1}, Cas{{26, 0, 0, 0}, 1}, Cas{{24, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version, PKV_TAV, 8);
        QByteArray fichier;
        // 24 and 25 use the same layout and the same identifier, so the 0 expected for 24 comes
        // from the version alone.
        if (c.version < TypeVersion{26}) {
            auto r = EleveAncien<TypeNetEleveAvant26>(cible);
            r.IDPartenaire = QStringLiteral("ELV-9");
            fichier = FichierAncien<TypeNetEleveAvant26>(KTag, {r});
        } else {
            auto r = EleveAncien<TypeNetEleveAvant27>(cible);
            r.IDPartenaire = QStringLiteral("ELV-9");
            fichier = FichierAncien<TypeNetEleveAvant27>(KTag, {r});
        }
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        ASSERT_EQ(ids.Identifiants.size(), c.identifiants);
        // Without a row there is no first element to look at.
        if (!c.identifiants) continue;
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Eleve);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("ELV-9"));
        EXPECT_EQ(ids.Identifiants[0].Ressource, cible.Base->XiEleve->TousLesNumeros().first());
    }
}
