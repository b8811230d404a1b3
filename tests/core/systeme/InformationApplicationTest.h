#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/InformationApplication.h"

// An application identity of the tests.
class TInformationApplicationTest : public TObjetInterfacable, public IInformationApplication {
    TAV_INTERFACES(TInformationApplicationTest, TObjetInterfacable, IInformationApplication)
public:
    TInformationApplicationTest() : TObjetInterfacable(true) {}

    // Independent of FTitre, which repeats the number as text: a test that changes one and reads
    // both must change the other too.
    QList<uint32_t> FVersion{2017, 0, 2, 10};
    QString FLibelle;
    TypeProduitOrlek FProduit = PKV_TAV;
    TypePaysDistribution FPays = FRANCE;
    TypeGenreApplicationOrlek FGenre = GAI_Client;
    QString FIdentifiantNomProduit = QStringLiteral("TAV");
    QString FTitre = QStringLiteral("Tav 2017.0.2.10");

    QList<uint32_t> Version() override { return FVersion; }
    QString LibelleVersion() override { return FLibelle; }
    QString NomDossierProduit() override { return QStringLiteral("Tav"); }
    // The level plays no part in the answer, and any root but RacineDocuments gives "Client".
    QString NomDossierApplication(uint8_t ARacine, TypeNiveauDossierSpecial) override {
        return ARacine == RacineDocuments ? QStringLiteral("Mes bases") : QStringLiteral("Client");
    }
    TypePaysDistribution PaysDistribution() override { return FPays; }
    TypeProduitOrlek Produit() override { return FProduit; }
    TypeGenreApplicationOrlek GenreApplication() override { return FGenre; }
    QString IdentifiantNomProduit() override { return FIdentifiantNomProduit; }
    // The arguments asked with are kept, so a test sees them.
    QString TitreApplication(int32_t A, int32_t B, int32_t C) override {
        // Replaced at each call, so only the latest arguments remain; the list is empty until the
        // first one.
        FArgumentsTitre = {A, B, C};
        return FTitre;
    }
    QList<int32_t> FArgumentsTitre;
};

// Unlike the identity above, its kind and name are fixed at construction.
class TContexteExecutionTest : public TObjetInterfacable, public IContexteExecution {
    TAV_INTERFACES(TContexteExecutionTest, TObjetInterfacable, IContexteExecution)
public:
    TContexteExecutionTest(TypeGenreContexteExecution AGenre, const QString &ANom)
        : TObjetInterfacable(true), FGenre(AGenre), FNom(ANom) {}
    TypeGenreContexteExecution GenreContexte() override { return FGenre; }
    QString NomContexte() override { return FNom; }

private:
    TypeGenreContexteExecution FGenre;
    QString FNom;
};
