#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetSMSEnvoye.h"
#include "stored/communication/NetSuiviRoviroz.h"

#include "school/communication/SMSEnvoye.h"
#include "school/communication/SuiviRoviroz.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/SMSType.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSMSEnvoye = QStringLiteral("SMSENVOYE");

TypeSMSEnvoyeCP SMSEssai(const TBaseEcoleEssai &ABase, const QString &ADvSMID) {
    TypeSMSEnvoyeCP s = ABase.XiSMSEnvoye->Defaut();
    s.DvSMID = ADvSMID;
    s.DateEnvoi = 45004.75;
    s.GenreCible_ = GI_Professeur;
    s.NumeroCible = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    s.NomCible = QStringLiteral("M. Dupont 😀");
    s.GenreDestinataire_ = GI_Academie;
    s.NomDestinataire = QStringLiteral("Rectorat");
    s.TelDestinataire = QStringLiteral("0601020304");
    s.Texte = QStringLiteral("Réunion à 17 h");
    s.CodeEtat = 3;
    s.Etat = ES_SMSRecu;
    s.Cout = 0.07;
    s.ProduitEnvoyeur = PKV_TAV;
    s.Categorie_ = 10;
    return s;
}

// The copy of a letter (the external files are not stored here), made alike in every base.
uint32_t FichierLettre(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(TypeFichierExterne{
        0, TXiLettreEnvoyeeCP::GenreFichierLettreEnvoyee, QStringLiteral("l.pdf"), 0, QString()});
}

} // namespace

// The target by its genre's table, a recipient of the academy as nobody, the template optional.
TEST(NetSMSEnvoye, AllerRetour) {
    TBasesEcole b;
    TypeSMSEnvoyeCP s = SMSEssai(*b.Base, QStringLiteral("A1"));
    const TCardinalDynArray modeles = b.Base->XiSMSType->TousLesNumeros();
    if (!modeles.isEmpty()) s.NumeroSMSType = modeles.first();
    b.Base->XiSMSEnvoye->Creer(s);
    s = SMSEssai(*b.Base, QStringLiteral("A2"));
    s.GenreCible_ = GI_Academie;
    s.NumeroCible = 0;
    b.Base->XiSMSEnvoye->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}, PKV_DIZUDO).Net->Table(KTagSMSEnvoye), nullptr);
    EXPECT_NE(TBasesEcole(false, {19, 0, 0, 0}, PKV_TAV).Net->Table(KTagSMSEnvoye), nullptr);
}

// Below 26 the state is derived from the gateway's code, which is kept.
TEST(NetSMSEnvoye, EtatAvant26) {
    const struct {
        int32_t code;
        TypeEtatSMS etat;
    } cas[] = {{-3, ES_Inconnu}, {0, ES_NonEnvoye},      {3, ES_SMSRecu},
               {8, ES_EnErreur}, {9, ES_ErreurInconnue}, {-1, ES_ErreurInconnue}};
    TBasesEcole cible(false, {25, 9, 0, 0});
    QList<TypeNetSMSEnvoyeVuzAvant26_0_0> anciens;
    for (const auto &c : cas) {
        TypeNetSMSEnvoyeVuzAvant26_0_0 r{};
        r.Ident = uint32_t(anciens.size() + 1);
        r.DvSMID = QString::number(r.Ident);
        r.GenreDestinataire_ = GI_Academie;
        r.IdentDestinataire = 4;
        r.CodeEtat26 = c.code;
        anciens.append(r);
    }
    EXPECT_EQ(cible.Lire(FichierAncien(KTagSMSEnvoye, anciens)).toStdString(), "");
    const TXiSMSEnvoye &t = *cible.Base->XiSMSEnvoye;
    for (int32_t i = 0; i < int32_t(std::size(cas)); ++i) {
        const TypeSMSEnvoyeCP *s = t.Get(t.NumeroDeIdent(uint32_t(i + 1)));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->CodeEtat, cas[i].code);
        EXPECT_EQ(s->Etat, cas[i].etat) << cas[i].code;
        EXPECT_EQ(s->NumeroDestinataire, 0u);
    }
}

// The tracking of a letter travels with its letter (required).
TEST(NetSuiviRoviroz, AllerRetour) {
    TBasesEcole b;
    TypeLettreEnvoyeeCP l = b.Base->XiLettreEnvoyee->Defaut();
    l.GenreDestinataire_ = GI_Academie;
    l.GenreCible_ = GI_Academie;
    l.NumeroFichierExterne = FichierLettre(*b.Base);
    l.ProduitEnvoyeur = PKV_TAV;
    TypeSuiviRoviroz s = b.Base->XiSuiviRoviroz->Defaut();
    s.NumeroLettreEnvoyee = b.Base->XiLettreEnvoyee->Creer(l);
    s.NotificationID = 17;
    s.DepositTrackID = QStringLiteral("Trk-1 😀");
    s.Status = QStringLiteral("DELIVERED");
    s.DateReception = 45005.25;
    s.PagesCount = 2;
    s.EstEnCouleur = true;
    b.Base->XiSuiviRoviroz->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      FichierLettre(*ACible.Base);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(QStringLiteral("SUIVIROVIROZ")),
              nullptr);
}
