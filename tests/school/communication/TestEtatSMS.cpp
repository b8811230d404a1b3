/*
 * Checks how a numeric SMS code becomes a state, how a state becomes a detailed or short label,
 * and which states are held as not final. Each test walks a table of expected values and needs no
 * database, since the functions work on their arguments alone.
 */
#include "school/communication/EtatSMS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

// Code -3 is the one negative value with a state of its own, and 0 to 8 map one to one. The
// neighbours -4, -2, -1 and 9 pin the edges of those ranges: they fall to the unknown error.
TEST(EtatSMS, EtatDeCode) {
    const struct {
        int32_t code;
        TypeEtatSMS etat;
    } cas[] = {{-4, ES_ErreurInconnue},  {-3, ES_Inconnu},
               {-2, ES_ErreurInconnue},  {-1, ES_ErreurInconnue},
               {0, ES_NonEnvoye},        {1, ES_SMSEnAttente},
               {2, ES_SMSEnvoye},        {3, ES_SMSRecu},
               {4, ES_SMSInconnu},       {5, ES_SMSRejeteAvantEnvoi},
               {6, ES_SMSAbandonne},     {7, ES_DestinataireInjoignable},
               {8, ES_EnErreur},         {9, ES_ErreurInconnue},
               {1000, ES_ErreurInconnue}};
    for (const auto &c : cas) EXPECT_EQ(EtatSMSDeCode(c.code), c.etat) << c.code;
}

// The error text is used for ES_ErreurInconnue alone; ES_EnErreur drops it. With code 17 and no
// text the short label gives the code, whereas with "Quota" it is just that text and the code is
// left out.
TEST(EtatSMS, Libelles) {
    const struct {
        TypeEtatSMS etat;
        int32_t code;
        QString erreur, detaille, court;
    } cas[] = {
        {ES_Inconnu, -3, {}, u"(-3) État inconnu"_s, u"Envoyé"_s},
        {ES_NonEnvoye, 0, {}, u"(0) SMS non envoyé"_s, u"SMS non envoyé"_s},
        {ES_SMSEnAttente, 1, {}, u"(1) SMS en attente"_s, u"Envoyé"_s},
        {ES_SMSEnvoye, 2, {}, u"(2) Envoyé"_s, u"Envoyé"_s},
        {ES_SMSRecu, 3, {}, u"(3) Reçu"_s, u"Reçu"_s},
        {ES_SMSInconnu, 4, {}, u"(4) SMS inconnu"_s, u"En échec"_s},
        {ES_SMSRejeteAvantEnvoi, 5, {}, u"(5) Rejeté avant envoi"_s, u"En échec"_s},
        {ES_SMSAbandonne, 6, {}, u"(6) Envoi abandonné"_s, u"En échec"_s},
        {ES_DestinataireInjoignable, 7, {}, u"(7) Destinataire injoignable"_s, u"En échec"_s},
        {ES_EnErreur, 8, u"ignorée"_s, u"(8) Erreur d'envoi"_s, u"En échec"_s},
        {ES_ErreurInconnue, 17, {}, u"(17) Erreur inconnue"_s, u"Erreur inconnue (code = 17)"_s},
        {ES_ErreurInconnue, 17, u"Quota"_s, u"(17) Erreur inconnue (\"Quota\")"_s, u"Quota"_s},
        // A value past the enumeration reads as an unknown error.
        {TypeEtatSMS(42), -1, {}, u"(-1) Erreur inconnue"_s, u"Erreur inconnue (code = -1)"_s},
        // The gateway's text is an argument, never a format.
        {ES_ErreurInconnue, 9, u"%s %d %1"_s, u"(9) Erreur inconnue (\"%s %d %1\")"_s,
         u"%s %d %1"_s},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(LibelleEtatSMS(c.etat, c.code, c.erreur, true), c.detaille) << int(c.etat);
        EXPECT_EQ(LibelleEtatSMS(c.etat, c.code, c.erreur, false), c.court) << int(c.etat);
    }
}

TEST(EtatSMS, EtatsNonDefinitifs) {
    const TypeEtatSMS attendus[] = {ES_Inconnu, ES_NonEnvoye, ES_SMSEnAttente, ES_SMSEnvoye,
                                    ES_ErreurInconnue};
    // Membership is checked both ways: a listed state must be in the set and an unlisted one must
    // not. A state numbered above 10 would not be visited.
    for (int32_t e = 0; e <= 10; ++e)
        EXPECT_EQ(EtatsSMSNonDefinitifs.Contient(TypeEtatSMS(e)),
                  std::find(std::begin(attendus), std::end(attendus), TypeEtatSMS(e)) !=
                      std::end(attendus))
            << e;
}
