#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServiceContrat.h"
#include "stored/etablissement/NetContrat.h"

#include "school/etablissement/Contrat.h"

#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

// The contract service in a test base: the contract made with that code; refuses when told.
class TServiceContratEssai : public TObjetInterfacable, public IServiceContrat {
    TAV_INTERFACES(TServiceContratEssai, TObjetInterfacable, IServiceContrat)
public:
    explicit TServiceContratEssai(TXiContrat *AContrats)
        : TObjetInterfacable(true), FContrats(AContrats) {}
    int32_t Creations = 0;
    bool Refuser = false;

    uint32_t Creer(const QString &ACode) override {
        if (Refuser) throw Exception(QStringLiteral("contrat refusé"));
        ++Creations;
        TypeContrat c{};
        c.Code = ACode;
        return FContrats->Creer(c);
    }

private:
    TXiContrat *FContrats;
};

TServiceContratEssai *DeclarerServiceContrat(TBasesEcole &AB) {
    const TPtr<TServiceContratEssai> service = Creer<TServiceContratEssai>(AB.Base->XiContrat);
    AB.Base->DictionnaireExtensions().AjouterExtension(IServiceContrat::IID,
                                                       TPtr<IInterface>(service->CommeInterface()));
    return service.get();
}

const QString KTagContrat = QStringLiteral("CONTRAT");

} // namespace

// Every field travels; the base read into keeps the empty-code contract it read as its
// initial one, not a new one.
TEST(NetContrat, AllerRetourEtContratInitialLu) {
    TBasesEcole b;
    b.Base->XiContrat->Creer(TypeContrat{0, QStringLiteral("21"), QStringLiteral("PU"),
                                         QStringLiteral("Public"), QStringLiteral("Public 😀 été")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    TServiceContratEssai *service = DeclarerServiceContrat(cible);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    const uint32_t initial = cible.Base->XiContrat->NumeroContratInitial();
    ASSERT_NE(initial, 0u);
    EXPECT_EQ(cible.Base->XiContrat->GetArticleExistant(initial)->Ident,
              b.Base->XiContrat->IdentDeNumero(b.Base->XiContrat->NumeroContratInitial()));
    EXPECT_EQ(service->Creations, 0);
}

// A new base (no fixture row) gets one empty-code contract through the service, once; only
// checking makes none; a refusal or a missing service is reported under the table.
TEST(NetContrat, ContratDeCodeVide) {
    {
        TBasesEcole b(false);
        TServiceContratEssai *service = DeclarerServiceContrat(b);
        TXiContrat &t = *b.Base->XiContrat;
        b.Base->TraiterArticlesInitiaux(TXiContrat::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        EXPECT_EQ(t.NumeroContratInitial(), 0u);
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiContrat::ClassType(), false);
            EXPECT_EQ(t.NombreArticles(), 1) << passe;
            EXPECT_EQ(service->Creations, 1) << passe;
            EXPECT_EQ(t.NumeroContratInitial(), t.NumeroDeCode(QString())) << passe;
            EXPECT_NE(t.NumeroContratInitial(), 0u) << passe;
        }
    }
    {
        TBasesEcole b(false);
        DeclarerServiceContrat(b)->Refuser = true;
        const QString erreurs = b.Lire(FichierAncien<TypeNetContrat>(KTagContrat, {}));
        EXPECT_TRUE(erreurs.contains(QStringLiteral("Articles initiaux CONTRAT : contrat refusé")))
            << erreurs.toStdString();
        EXPECT_EQ(b.Base->XiContrat->NumeroContratInitial(), 0u);
    }
    {
        // Without the contract service, the table's own write makes the initial contract.
        TBasesEcole b(false);
        EXPECT_EQ(b.Lire(FichierAncien<TypeNetContrat>(KTagContrat, {})).toStdString(), "");
        EXPECT_EQ(b.Base->XiContrat->NombreArticles(), 1);
        EXPECT_EQ(b.Base->XiContrat->NumeroContratInitial(),
                  b.Base->XiContrat->NumeroDeCode(QString()));
    }
}

// Stored from 20 in a Dizudo base and 12 in a Dorvane one, always in a timetable one; the
// manager runs even where the table is not stored.
TEST(NetContrat, VersionMinimaleSelonProduit) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DIZUDO, {20, 0, 0, 0}, true},
               {PKV_DORVANE, {11, 0, 0, 0}, false},
               {PKV_DORVANE, {12, 0, 0, 0}, true},
               {PKV_TAV, {1, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(KTagContrat) != nullptr, c.stockee)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        // A table not stored keeps the fixture's empty-code contract, which the manager finds.
        TServiceContratEssai *service = DeclarerServiceContrat(b);
        b.Base->TraiterArticlesInitiaux(TXiContrat::ClassType(), false);
        EXPECT_EQ(service->Creations, c.stockee ? 1 : 0) << int(c.produit);
        EXPECT_NE(b.Base->XiContrat->NumeroContratInitial(), 0u) << int(c.produit);
    }
}
