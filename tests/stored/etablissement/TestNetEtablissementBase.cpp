#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetEtablissementBase.h"

#include "school/echanges/ExportationParEtablissement.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const QString KTagEtablissementBase = QStringLiteral("ETABLISSEMENTBASE");

// A base read into, with an establishment and the default header the file's rows name (their
// tables are stored too, and emptied): the rows as a file of the same base would bring them.
struct TCibleEtablissementBase {
    TBasesEcole Bases;
    uint32_t Etablissement;
    explicit TCibleEtablissementBase(const TypeVersion &AVersion) : Bases(false, AVersion) {
        TypeEtablissement e{};
        e.Nom = QStringLiteral("Lycée Hélène-Boucher");
        Etablissement = Bases.Base->XiEtablissement->Creer(e);
        Bases.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    }
    template <class TNet> TNet Ancien(uint32_t AIdent) const {
        TBaseEcoleEssai &b = *Bases.Base;
        TNet n{};
        n.Ident = AIdent;
        n.Rang = 0x0100 | Et_Principal; // only the low byte is the rank
        n.IdentEtablissement = b.XiEtablissement->IdentDeNumero(Etablissement);
        n.NumeroRNESconet = QStringLiteral("0750001A");
        n.CertificatSynchroSconetChiffre = QByteArray("certificat");
        n.MotDePasseSynchroSconet = TypeMotDePasseChiffre::Create(QStringLiteral("secret"));
        n.OrigineConstruction = OC_STSWEB;
        n.IdentEnteteParDefaut = b.XiEntete->IdentDeNumero(b.XiEntete->NumeroEnteteParDefaut());
        n.DateImportSiecle = 45000.25;
        return n;
    }
    const TypeEtablissementBase *Lu() const {
        const TXiEtablissementBase &t = *Bases.Base->XiEtablissementBase;
        return t.NombreArticles() == 1 ? t.Get(t.TousLesNumeros()[0]) : nullptr;
    }
};

} // namespace

// The import choices are a 64-bit set, bit n for the n-th item, then the date.
TEST(NetEtablissementBase, OctetsDesChoixDImport) {
    const TypeNetParametresImportSiecle p{(uint64_t(1) << DIS_MAJMefClasses) | 1, 45000.5};
    double date = 45000.5;
    EXPECT_EQ(OctetsEnregistrement(p).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(1u << (DIS_MAJMefClasses - 32)) +
               QByteArray(reinterpret_cast<const char *>(&date), 8))
                  .toHex()
                  .toStdString());
}

// Every field set, a main and a secondary row; the passwords kept as held.
TEST(NetEtablissementBase, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeEtablissement etablissement{};
    etablissement.Nom = QStringLiteral("Annexe Saint-Éloi 😀");
    TypeEtablissementBase s;
    e.XiEtablissementBase->ValeursParDefautDe(s);
    s.Rang = Et_Secondaire;
    s.NumeroEtablissement = e.XiEtablissement->Creer(etablissement);
    s.Sensible = true;
    s.DateFichiersSconet = 45100.5;
    s.NumeroRNESconet = QStringLiteral("0930002Y");
    s.AnneeScolaireSconet = 2024;
    s.PfxSynchroSconet = QByteArray("\x30\x82\x00\xff", 4);
    s.MotDePassePfxSynchroSconet = TypeMotDePasseChiffre::Create(QStringLiteral("pfx"));
    s.MotDePasseSynchroSconet = TypeMotDePasseChiffre::Create(QStringLiteral("synchro"));
    s.ReferenceClient = QStringLiteral("REF-1");
    s.OrigineConstruction = OC_AUTRE;
    s.CheminExportationDorvane = QStringLiteral("/srv/exports/é");
    s.NumeroHebergement = QStringLiteral("H-9");
    s.DateImportSiecle = 45101.75;
    s.ParametresImportSiecle.Initialiser(
        TypeDonneesImportSiecle{DIS_MAJEleves, DIS_MAJStatutEleves, DIS_MAJMefClasses}, 45102);
    e.XiEtablissementBase->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
    EXPECT_FALSE(b.Ecrire().contains("synchro"));
}

// From 27 to 2017 the old certificate is dropped; at 26 each old import item becomes the
// item of its name; below 26 the choices are the defaults from the year's first date.
TEST(NetEtablissementBase, AnciennesFormes) {
    {
        const TCibleEtablissementBase c({27, 0, 0, 0});
        auto n = c.Ancien<TypeNetEtablissementBaseAvant2017>(5);
        n.ParametresImportSiecle = {uint64_t(1) << DIS_MAJMefClasses, 45003};
        ASSERT_EQ(
            c.Bases
                .Lire(FichierAncien<TypeNetEtablissementBaseAvant2017>(KTagEtablissementBase, {n}))
                .toStdString(),
            "");
        const TypeEtablissementBase *l = c.Lu();
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Ident, 5u);
        EXPECT_EQ(l->Rang, Et_Principal);
        EXPECT_EQ(l->NumeroEtablissement, c.Etablissement);
        EXPECT_EQ(l->OrigineConstruction, OC_STSWEB);
        EXPECT_TRUE(l->PfxSynchroSconet.isEmpty());
        EXPECT_TRUE(l->MotDePasseSynchroSconet.MemeValeurQue(QStringLiteral("secret")));
        EXPECT_EQ(l->ParametresImportSiecle.Donnees, TypeDonneesImportSiecle{DIS_MAJMefClasses});
        EXPECT_EQ(l->DateImportSiecle, 45000.25);
    }
    {
        const TCibleEtablissementBase c({26, 4, 0, 0});
        auto n = c.Ancien<TypeNetEtablissementBaseVuzAvant2700>(6);
        n.ParametresImportSiecle = {(uint64_t(1) << DIS_MAJOptionsElevesAvant27) |
                                        (uint64_t(1) << DIS_IgnorerElevesSortisAvant27) |
                                        (uint64_t(1) << DIS_MAJRegimeElevesAvant27),
                                    45004};
        ASSERT_EQ(c.Bases
                      .Lire(FichierAncien<TypeNetEtablissementBaseVuzAvant2700>(
                          KTagEtablissementBase, {n}))
                      .toStdString(),
                  "");
        ASSERT_TRUE(c.Lu());
        EXPECT_EQ(c.Lu()->ParametresImportSiecle.Donnees,
                  (TypeDonneesImportSiecle{DIS_MAJOptionsEleves, DIS_IgnorerElevesSortis,
                                           DIS_MAJRegimeEleves}));
        EXPECT_EQ(c.Lu()->ParametresImportSiecle.DatePourSortieEleves, 45004);
    }
    {
        const TCibleEtablissementBase c({25, 0, 0, 0});
        auto n = c.Ancien<TypeNetEtablissementBaseVuzAvant2600>(7);
        ASSERT_EQ(c.Bases
                      .Lire(FichierAncien<TypeNetEtablissementBaseVuzAvant2600>(
                          KTagEtablissementBase, {n}))
                      .toStdString(),
                  "");
        TypeEtablissementBase defaut;
        c.Bases.Base->XiEtablissementBase->ValeursParDefautDe(defaut);
        ASSERT_TRUE(c.Lu());
        EXPECT_EQ(c.Lu()->ParametresImportSiecle.Donnees, defaut.ParametresImportSiecle.Donnees);
        EXPECT_EQ(c.Lu()->ParametresImportSiecle.DatePourSortieEleves,
                  defaut.ParametresImportSiecle.DatePourSortieEleves);
    }
}

// Below 26 the export settings become two export rows, the manual task's and the digital
// workspace's, for the partner, with the path or the URL; "as the main one" gives neither.
TEST(NetEtablissementBase, ExportationsDesBasesAvant26) {
    const struct {
        TypeExportDestination destination;
        const char *chemin, *url;
    } cas[] = {{TypeExportDestination::URL, "", "https://ent.exemple.fr/depot"},
               {TypeExportDestination::Chemin, "../exports/ent", ""},
               {TypeExportDestination::VoirEtabPrincipal, "", ""}};
    for (const auto &k : cas) {
        const TCibleEtablissementBase c({25, 0, 0, 0});
        auto n = c.Ancien<TypeNetEtablissementBaseVuzAvant2600>(7);
        n.ExportationSocleENT = {TypeExportPartenaire::Kosmos, k.destination,
                                 QStringLiteral("../exports/ent"),
                                 QStringLiteral("https://ent.exemple.fr/depot")};
        ASSERT_EQ(c.Bases
                      .Lire(FichierAncien<TypeNetEtablissementBaseVuzAvant2600>(
                          KTagEtablissementBase, {n}))
                      .toStdString(),
                  "");
        ASSERT_TRUE(c.Lu());
        const uint32_t lu = c.Bases.Base->XiEtablissementBase->NumeroDeIdent(7);
        const TXiExportationParEtablissement &x = *c.Bases.Base->XiExportationParEtablissement;
        ASSERT_EQ(x.NombreArticles(), 2) << int(k.destination);
        const TypeExportTache taches[] = {TypeExportTache::Manuel, TypeExportTache::SocleENT};
        for (int i = 0; i < 2; ++i) {
            const TypeExportationParEtablissement *r = x.Get(x.TousLesNumeros()[i]);
            EXPECT_EQ(r->Tache, taches[i]);
            EXPECT_EQ(r->NumeroEtablissement, lu);
            EXPECT_EQ(r->Partenaire, TypeExportPartenaire::Kosmos);
            EXPECT_EQ(r->Chemin, QString::fromUtf8(k.chemin));
            EXPECT_EQ(r->URL, QString::fromUtf8(k.url));
            EXPECT_EQ(r->Destination, k.destination == TypeExportDestination::URL
                                          ? TypeExportDestination::URL
                                          : TypeExportDestination::Chemin);
        }
    }
}

// A new base (an empty table) gets one main establishment "ORLEK" with no national number,
// once; only checking makes none, and a table that holds a row gets none.
TEST(NetEtablissementBase, EtablissementPrincipalDUneNouvelleBase) {
    {
        TBasesEcole b(false);
        ViderTablesFondatrices(b.Net->Tables);
        b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
        TXiEtablissementBase &t = *b.Base->XiEtablissementBase;
        b.Base->TraiterArticlesInitiaux(TXiEtablissementBase::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiEtablissementBase::ClassType(), false);
            ASSERT_EQ(t.NombreArticles(), 1) << passe;
            const uint32_t principal = t.NumeroEtablissementBasePrincipal();
            ASSERT_NE(principal, 0u);
            const TypeEtablissement *e =
                b.Base->XiEtablissement->Get(t.GetNumeroEtablissement(principal));
            ASSERT_TRUE(e);
            EXPECT_EQ(e->Nom, QStringLiteral("ORLEK"));
            EXPECT_EQ(e->NumeroRNE, QString());
            EXPECT_EQ(b.Base->XiEtablissement->NombreArticles(), 1);
        }
    }
    {
        const TCibleEtablissementBase c(TNetBase::VersionProgramme());
        TypeEtablissementBase s;
        c.Bases.Base->XiEtablissementBase->ValeursParDefautDe(s);
        s.Rang = Et_Secondaire;
        s.NumeroEtablissement = c.Etablissement;
        ViderTablesFondatrices(c.Bases.Net->Tables);
        c.Bases.Base->XiEtablissementBase->Creer(s);
        c.Bases.Base->TraiterArticlesInitiaux(TXiEtablissementBase::ClassType(), false);
        EXPECT_EQ(c.Bases.Base->XiEtablissementBase->NombreArticles(), 1);
        EXPECT_EQ(c.Bases.Base->XiEtablissementBase->NumeroEtablissementBasePrincipal(), 0u);
    }
}

// Stored from 20 in a Dizudo base, 16 in a Tav one, 12 in a Dorvane one.
TEST(NetEtablissementBase, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagEtablissementBase, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                      {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                      {PKV_TAV, {15, 0, 0, 0}, false},
                                                      {PKV_TAV, {16, 0, 0, 0}, true},
                                                      {PKV_DORVANE, {11, 0, 0, 0}, false},
                                                      {PKV_DORVANE, {12, 0, 0, 0}, true}}),
              QString());
}
