#include "school/communication/SMSEnvoye.h"

#include "school/BaseEcoleEssai.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/communication/EtatSMS.h"
#include "school/communication/SMSEnvoyeCP.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSMSEnvoyesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSMSEnvoye &S = *Base->XiSMSEnvoye;

    uint32_t SMS(const QString &ADvSMID, TypeEtatSMS AEtat = ES_SMSEnvoye, TDateTime ADate = 45000,
                 TypeGenreIndividu AGenre = GI_Eleve, uint32_t ADestinataire = 0,
                 uint32_t ACible = 0, uint32_t AModele = 0) {
        TypeSMSEnvoyeCP r{};
        r.DvSMID = ADvSMID;
        r.Etat = AEtat;
        r.DateEnvoi = ADate;
        r.GenreDestinataire_ = AGenre;
        r.NumeroDestinataire = ADestinataire;
        r.GenreCible_ = AGenre;
        r.NumeroCible = ACible;
        r.NumeroSMSType = AModele;
        return S.Creer(r);
    }
    uint32_t Modele(const QString &ALibelle) {
        TypeSMSTypeCP r{};
        r.Libelle = ALibelle;
        r.GenreDestinataire_ = GI_Responsable;
        return Base->XiSMSType->Creer(r);
    }
};
} // namespace

// The gateway's identifier is unique, the empty one included.
TEST_F(TSMSEnvoyesEssai, DvSMIDUnique) {
    const uint32_t a = SMS(u"A1"_s);
    EXPECT_THROW(SMS(u"A1"_s), EExceptionCreationImpossible);
    const uint32_t vide = SMS(QString());
    EXPECT_THROW(SMS(QString()), EExceptionCreationImpossible);
    EXPECT_EQ(S.NumeroSMSDeDvSMID(u"A1"_s), a);
    EXPECT_EQ(S.NumeroSMSDeDvSMID(QString()), vide);
    EXPECT_EQ(S.NumeroSMSDeDvSMID(u"B2"_s), 0u);
}

// Every state awaiting a final status, in creation order; none of the final ones.
TEST_F(TSMSEnvoyesEssai, SMSAMettreAJour) {
    TypeListeCardinal attendus;
    for (int32_t e = 10; e >= 0; --e) {
        const auto etat = TypeEtatSMS(e);
        const uint32_t n = SMS(u"S%1"_s.arg(e), etat);
        if (etat == ES_Inconnu || etat == ES_NonEnvoye || etat == ES_SMSEnAttente ||
            etat == ES_SMSEnvoye || etat == ES_ErreurInconnue)
            attendus.Add(n);
    }
    EXPECT_EQ(S.SMSAMettreAJour(), attendus);
}

// Recipient and target are checked in the table of their genre, 0 accepted; a genre outside
// the enumeration raises in the school's reads.
TEST_F(TSMSEnvoyesEssai, DestinataireEtCibleParGenre) {
    const uint32_t lea = Base->CreerEleve(u"Durand"_s);
    const uint32_t modele = Modele(u"Absence"_s);
    const uint32_t a = SMS(u"A"_s, ES_SMSEnvoye, 45000, GI_Eleve, lea, lea, modele);
    const uint32_t b = SMS(u"B"_s, ES_SMSEnvoye, 45000, GI_Eleve, 0, lea);
    EXPECT_THROW(SMS(u"C"_s, ES_SMSEnvoye, 45000, GI_Eleve, lea + 10),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(SMS(u"D"_s, ES_SMSEnvoye, 45000, GI_Eleve, 0, lea + 10),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(SMS(u"E"_s, ES_SMSEnvoye, 45000, GI_Eleve, 0, 0, modele + 10),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(S.SMSDeDestinataire(lea, GI_Eleve), TCardinalDynArray({a}));
    EXPECT_EQ(S.SMSDeDestinataire(lea, GI_Responsable), TCardinalDynArray());
    EXPECT_EQ(S.SMSDeDestinataire(lea, int32_t(GI_Eleve)), TCardinalDynArray({a}));
    EXPECT_EQ(S.SMSDeCible(lea, GI_Eleve), TCardinalDynArray({a, b}));
    EXPECT_EQ(S.SMSDeSMSType(modele), TCardinalDynArray({a}));
    EXPECT_EQ(S.GetNumeroSMSType(a), modele);
    EXPECT_EQ(S.GetNumeroSMSType(999), 0u);
    EXPECT_EQ(S.GenreDestinataireDeNumero(a), int32_t(GI_Eleve));
    EXPECT_EQ(S.GenreDestinataireDeNumero(999), 0);
    EXPECT_THROW(S.SMSDeDestinataire(lea, TypeGenreIndividu(9)), ERangeError);
    EXPECT_THROW(S.SMSDeCible(lea, TypeGenreIndividu(9)), ERangeError);
    TypeSMSEnvoyeCP r = S.GetExistant(a);
    r.GenreDestinataire_ = 0x100 | GI_Personnel;
    r.GenreCible_ = GI_Responsable;
    EXPECT_EQ(TXiSMSEnvoye::GenreDestinataireDeSMS(r), GI_Personnel);
    EXPECT_EQ(TXiSMSEnvoye::GenreCibleDeSMS(r), GI_Responsable);
    // What a sent SMS names stays.
    EXPECT_THROW(Base->XiEleve->Supprimer({lea}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiSMSType->Supprimer({modele}),
                 EExceptionReferencementArticleSurSuppression);
}

// The window's bounds: the day of an SMS at the zero date, the day after one sent exactly
// at the last date; the date itself otherwise.
TEST_F(TSMSEnvoyesEssai, BornesDesDates) {
    const TDateTime d = 45000.5, heure = 1.0 / 24;
    EXPECT_EQ(S.BorneDebutDates(d), d);
    EXPECT_EQ(S.BorneFinDates(d), d);
    SMS(u"A"_s, ES_SMSEnvoye, d + heure);
    SMS(u"B"_s, ES_SMSEnvoye, d - heure);
    EXPECT_EQ(S.BorneDebutDates(d), d);
    EXPECT_EQ(S.BorneFinDates(d), d);
    SMS(u"C"_s, ES_SMSEnvoye, d);
    EXPECT_EQ(S.BorneFinDates(d), 45001.0);
    EXPECT_EQ(S.BorneFinDates(d + heure), 45001.0);
    EXPECT_EQ(S.BorneFinDates(d + 2 * heure), d + 2 * heure);
    SMS(u"Z"_s, ES_SMSEnvoye, 0);
    EXPECT_EQ(S.BorneDebutDates(d), 0.0);
    EXPECT_EQ(S.BorneDebutDates(-1), -1.0);
}
