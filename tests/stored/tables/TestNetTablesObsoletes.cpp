#include "stored/ConvertisseursAnciensEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/tables/NetHorsEquipePedagogiqueRestreinteAvant2017.h"
#include "stored/tables/NetInternetRelationEvenementPublic.h"
#include "stored/tables/NetRelationMessageFichierExterneAvant27.h"
#include "stored/tables/NetRelationRessourceNumeriqueKiosqueRessourceAvant2017.h"
#include "stored/tables/NetSiegeSocialAvant27.h"

#include "school/agenda/InternetEvenement.h"
#include "school/classes/Classe.h"
#include "school/communication/Message.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// The tables only older files hold: with its converter registered, the converter receives
// every row, its references translated; without it, the rows are lost with one error naming
// the table; at and above the end version no stored form exists. None keeps a row in memory.

namespace {

template <class T> TPtr<T> Declarer(TBasesEcole &ABase, const char16_t *ANom) {
    const TPtr<T> c = Creer<T>();
    ABase.Net->Convertisseurs()->AjouterConvertisseur(QString::fromUtf16(ANom),
                                                      TPtr<IInterface>(c->CommeInterface()));
    return c;
}

QString Perdus(const QString &ATag, int32_t ANombre, const char16_t *ANom) {
    return QStringLiteral("%1 : %2 articles non repris, convertisseur %3 absent")
        .arg(ATag)
        .arg(ANombre)
        .arg(QString::fromUtf16(ANom));
}

// Registered below AFin only.
void VerifierFin(const QString &ATag, const TypeVersion &ADernier, const TypeVersion &AFin) {
    EXPECT_NE(TBasesEcole(false, ADernier).Net->Table(ATag), nullptr) << ATag.toStdString();
    EXPECT_EQ(TBasesEcole(false, AFin).Net->Table(ATag), nullptr) << ATag.toStdString();
}

} // namespace

TEST(NetTablesObsoletes, HorsEquipePedagogiqueRestreinte) {
    const QString tag = QStringLiteral("HORSEQUIPEPEDAGOGIQUERESTREINTE");
    const char16_t *nom = KNomConvertisseurHorsEquipePedagogiqueRestreinteAvant2017;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {27, 0, 2, 0});
        const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("4B"));
        CreerReserveesDesCours(*cible.Base);
        const uint32_t prof = cible.Base->XiProfesseur->Creer(
            cible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Léa")));
        const TPtr<TConvertisseurHorsEquipeEssai> c =
            avec ? Declarer<TConvertisseurHorsEquipeEssai>(cible, nom) : nullptr;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetHorsEquipePedagogiqueRestreinteAvant2017>(
                tag, {{1, cible.Base->XiProfesseur->IdentDeNumero(prof),
                       cible.Base->XiClasse->IdentDeNumero(classe), true},
                      {2, 999, cible.Base->XiClasse->IdentDeNumero(classe), false}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 2, nom)), 1) << erreurs.toStdString();
            continue;
        }
        // The broken reference is reported and the row still handed on, with 0.
        EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 999"))) << erreurs.toStdString();
        ASSERT_EQ(c->Articles.size(), 2);
        EXPECT_EQ(c->Articles[0].NumeroProfesseur, prof);
        EXPECT_EQ(c->Articles[0].NumeroClasse, classe);
        EXPECT_TRUE(c->Articles[0].EstRemplacant);
        EXPECT_EQ(c->Articles[1].NumeroProfesseur, 0u);
    }
    VerifierFin(tag, {27, 0, 2, 0}, {2017, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {21, 0, 0, 0}).Net->Table(tag), nullptr);
}

// A public of a kind without a table (a parent) names nobody, without a word.
TEST(NetTablesObsoletes, InternetRelationEvenementPublic) {
    const QString tag = QStringLiteral("INTERNETRELATIONEVENEMENTPUBLIC");
    const char16_t *nom = KNomConvertisseurEvenementPublicAvant27;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeInternetEvenement e{};
        e.Titre = QStringLiteral("Kermesse");
        e.GenreIndividu = GIA_Personnel;
        const uint32_t evenement = cible.Base->XiInternetEvenement->Creer(e);
        const uint32_t identEvenement = cible.Base->XiInternetEvenement->IdentDeNumero(evenement);
        const uint32_t personnel = PersonnelDeCopie(*cible.Base, QStringLiteral("Roux"), 0);
        const TPtr<TConvertisseurPublicsEssai> c =
            avec ? Declarer<TConvertisseurPublicsEssai>(cible, nom) : nullptr;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetInternetRelationEvenementPublicAvant27>(
                tag, {{1, identEvenement, cible.Base->XiPersonnel->IdentDeNumero(personnel),
                       InternetPublic_Personnel},
                      {2, identEvenement, 55, InternetPublic_Parent}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 2, nom)), 1) << erreurs.toStdString();
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Articles.size(), 2);
        EXPECT_EQ(c->Articles[0].NumeroInternetEvenement, evenement);
        EXPECT_EQ(c->Articles[0].NumeroPublic, personnel);
        EXPECT_EQ(c->Articles[1].NumeroPublic, 0u);
        EXPECT_EQ(c->Articles[1].GenrePublic, InternetPublic_Parent);
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
    EXPECT_EQ(CasStockageFaux(tag, {{PKV_TAV, {19, 0, 0, 0}, false},
                                    {PKV_DORVANE, {11, 0, 0, 0}, true},
                                    {PKV_DORVANE, {10, 0, 0, 0}, false}})
                  .toStdString(),
              "");
}

TEST(NetTablesObsoletes, RelationMessageFichierExterne) {
    const QString tag = QStringLiteral("RELATIONMESSAGEFICHIEREXTERNE");
    const char16_t *nom = KNomConvertisseurRelationMessageFichierExterneAvant27;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeMessage m{};
        m.Objet = QStringLiteral("Objet");
        m.GenreEmetteur = GIA_Personnel;
        m.NumeroEmetteur = PersonnelDeCopie(*cible.Base, QStringLiteral("Roux"), 0);
        const uint32_t message = cible.Base->XiMessage->Creer(m);
        const uint32_t fichier = cible.Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 2, QStringLiteral("pj.pdf"), 1, QString()});
        const TPtr<TConvertisseurMessageFichierEssai> c =
            avec ? Declarer<TConvertisseurMessageFichierEssai>(cible, nom) : nullptr;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationMessageFichierExterne>(
            tag, {{1, cible.Base->XiMessage->IdentDeNumero(message),
                   cible.Base->XiFichierExterne->IdentDeNumero(fichier), QStringLiteral("PJ 😀")}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 1, nom)), 1) << erreurs.toStdString();
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Articles.size(), 1);
        EXPECT_EQ(c->Articles[0].NumeroMessage, message);
        EXPECT_EQ(c->Articles[0].NumeroFichierExterne, fichier);
        EXPECT_EQ(c->Articles[0].Libelle, QStringLiteral("PJ 😀"));
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(tag), nullptr);
}

// The head offices' identifiers stay the file's (the companies name them by it); contact details
// and insurance company are optional.
TEST(NetTablesObsoletes, SiegeSocial) {
    const QString tag = QStringLiteral("SIEGESOCIAL");
    const char16_t *nom = KNomConvertisseurSiegeSocialEntreprise;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        const uint32_t assurance = cible.Base->XiCompagnieAssurance->Creer(
            TypeCompagnieAssurance{0, QStringLiteral("Assur")});
        const TPtr<TConvertisseurSiegeSocialEssai> c =
            avec ? Declarer<TConvertisseurSiegeSocialEssai>(cible, nom) : nullptr;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetSiegeSocial>(
            tag,
            {{7, QStringLiteral("Siège 😀"), 0, QStringLiteral("123"), QStringLiteral("456"),
              cible.Base->XiCompagnieAssurance->IdentDeNumero(assurance), QStringLiteral("P-1")}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 1, nom)), 1) << erreurs.toStdString();
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Sieges.size(), 1);
        EXPECT_EQ(c->Sieges[0].Ident, 7u);
        EXPECT_EQ(c->Sieges[0].Nom, QStringLiteral("Siège 😀"));
        EXPECT_EQ(c->Sieges[0].NumeroCoordonnees, 0u);
        EXPECT_EQ(c->Sieges[0].NumeroCompagnieAssurance, assurance);
        EXPECT_EQ(c->Sieges[0].PoliceAssurance, QStringLiteral("P-1"));
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
}

// No base of that time held a row: one found is dropped without a word.
TEST(NetTablesObsoletes, RelationRessourceNumeriqueKiosqueRessource) {
    const QString tag = QStringLiteral("RELATIONRESSOURCENUMERIQUEKIOSQUERESSOURCE");
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017>(
                      tag, {{1, 2, 3, 4, 5}}))
                  .toStdString(),
              "");
    VerifierFin(tag, {27, 0, 2, 0}, {2017, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(tag), nullptr);
}
