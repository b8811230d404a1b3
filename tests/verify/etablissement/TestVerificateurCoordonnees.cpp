/*
 * Runs the address verifier on a test base and compares its report, and the rows left in the
 * table, with what is expected. The fixture creates addresses and the enterprises that point at
 * them, while a service double deletes rows in the base and notes each call. A deletion can thus
 * be told from a mere report. The double has to be installed before the correcting pass: with no
 * service, an orphan address is reported and stays.
 */
#include "verify/etablissement/VerificateurCoordonnees.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceCoordonnees.h"

#include "school/familles/Entreprise.h"
#include "school/lieux/Coordonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceCoordonnees : public TObjetInterfacable, public IServiceCoordonneesVerifie {
    TAV_INTERFACES(TFauxServiceCoordonnees, TObjetInterfacable, IServiceCoordonneesVerifie)
public:
    explicit TFauxServiceCoordonnees(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void Supprimer(uint32_t ANumero) override {
        // Noted before the deletion, so the list shows the request even if the deletion throws.
        Appels.append(u"Supprimer %1"_s.arg(ANumero));
        FBase.XiCoordonnees->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurCoordonnees : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    uint32_t Adresse(const QString &ALigne) {
        TypeCoordonnees c = Base->XiCoordonnees->Defaut();
        c.Adresse1 = ALigne;
        return Base->XiCoordonnees->Creer(c);
    }
    // Each call creates another enterprise, so two calls with one address give it two owners.
    void Proprietaire(uint32_t AAdresse) {
        TypeEntreprise e = Base->XiEntreprise->Defaut();
        e.NumeroCoordonnees = AAdresse;
        Base->XiEntreprise->Creer(e);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurCoordonnees>(*Base, Base->XiCoordonnees, ACorriger);
    }
};

TEST_F(VerificateurCoordonnees,
       UneAdresseSansProprietaireEstSupprimeeUnePartageeSignaleeSeulement) {
    const auto services =
        InstallerServiceEssai<IServiceCoordonneesVerifie, TFauxServiceCoordonnees>(*Base);
    const uint32_t propre = Adresse(u"1 rue Haute"_s);
    Proprietaire(propre);
    const uint32_t orpheline = Adresse(u"2 rue Basse"_s);
    const uint32_t partagee = Adresse(u"3 place Neuve"_s);
    Proprietaire(partagee);
    Proprietaire(partagee);
    const QString trop = u"Article est trop référencé !!!"_s;

    // This pass only reports: the orphan and the shared address are both named, yet no service
    // call may be noted.
    const QString test = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCoordonnees"_s, propre).isEmpty());
    EXPECT_TRUE(test.contains(u"Article n'est pas référencé !!!"_s)) << test.toStdString();
    EXPECT_EQ(test.count(trop), 1);
    EXPECT_TRUE(services->Appels.isEmpty());

    // The shared address is tested again after each of its three corrections, and kept.
    const QString correction = Verifier(true);
    EXPECT_EQ(correction.count(trop), 3) << correction.toStdString();
    // The whole list is compared, so a second deletion, or one aimed at the shared address, fails
    // here.
    EXPECT_EQ(services->Appels, QStringList{u"Supprimer %1"_s.arg(orpheline)});
    EXPECT_FALSE(Base->XiCoordonnees->Existe(orpheline));
    EXPECT_TRUE(Base->XiCoordonnees->Existe(partagee));
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(partagee).Adresse1, u"3 place Neuve"_s);
    // Only the orphan message is looked for, since the shared address still has its two owners.
    EXPECT_FALSE(Verifier(false).contains(u"n'est pas référencé"_s));
}

TEST_F(VerificateurCoordonnees, SansServiceLAdresseOrphelineReste) {
    const uint32_t orpheline = Adresse(u"2 rue Basse"_s);
    // No service is installed in this test, so the correction can only report its absence.
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Service IServiceCoordonnees absent"_s)) << texte.toStdString();
    EXPECT_TRUE(Base->XiCoordonnees->Existe(orpheline));
}

TEST(VerificateurCoordonneesCorrecteurs, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {TAV_CAS_CORRECTEURS(b, Coordonnees, 4)};
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
