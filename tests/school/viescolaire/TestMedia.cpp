/*
 * Exercises the table of media and the text built from a set of letter media. The last field of a
 * medium's row tells sending from receiving, and both the label and the predefined origin are
 * unique within one direction. Lookups by origin return 0 when they find no row to name.
 */
#include "school/BaseEcoleEssai.h"
#include "school/viescolaire/MediaLettreEnvoyee.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/OrigineCreationMedia.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Media, UnLibelleParValeurDEnvoi) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMedia &t = *base->XiMedia;
    const uint32_t envoi = t.Creer(TypeMedia{0, OCM_Pre_Lettre, 1, u"Cou"_s, u"Courrier"_s, true});
    const uint32_t recu = t.Creer(TypeMedia{0, OCM_Pre_Lettre, 1, u"Cou"_s, u"Courrier"_s, false});
    // The origin differs from the first row's, so this is a clash of label among the sending
    // media.
    EXPECT_THROW(t.Creer(TypeMedia{0, OCM_Utilisateur, 2, u"C"_s, u"Courrier"_s, true}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(t.Creer(TypeMedia{0, OCM_Pre_Lettre, 3, u"L"_s, u"Lettre"_s, true}),
                 EExceptionCreationImpossible);
    const uint32_t sms = t.Creer(TypeMedia{0, OCM_Pre_SMS, 6, u"SMS"_s, u"SMS"_s, false});
    const uint32_t libre = t.Creer(TypeMedia{0, OCM_Utilisateur, 9, u"P"_s, u"Pigeon"_s, true});

    // Two rows hold the predefined letter origin, one per direction, and this shortcut picks the
    // sending one.
    EXPECT_EQ(t.NumeroMediaLettre(), envoi);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCM_Pre_Lettre, false), recu);
    // The predefined SMS medium exists only for receiving.
    EXPECT_EQ(t.NumeroMediaSMS(), 0u);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCM_Pre_SMS, false), sms);
    // The medium libre has this origin and direction, yet the user origin names no single row, so
    // the answer is 0.
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCM_Utilisateur, true), 0u);
    for (const uint32_t n : {envoi, sms}) {
        EXPECT_FALSE(t.EstModifiable(n));
        EXPECT_FALSE(t.EstSupprimable(n));
    }
    EXPECT_TRUE(t.EstModifiable(libre));
    EXPECT_FALSE(t.EstSupprimable(999));
}

TEST(MediaLettreEnvoyee, StrMediaLettreEnvoyee) {
    const struct {
        TypeMediaLettreEnvoyee medias;
        bool lettre, courriel, roviroz, pdf;
        QString attendu;
    } cas[] = {
        {{}, true, true, true, true, QString()},
        {{MLE_PDF}, true, true, true, true, u"PDF"_s},
        {TypeMediaLettreEnvoyee::Plein(), true, true, true, true,
         u"Courrier et PDF et e-mail et Roviroz"_s},
        {{MLE_Lettre, MLE_Courriel}, true, true, true, true, u"Courrier et e-mail"_s},
        {{MLE_Lettre, MLE_Courriel}, true, false, true, true, u"Courrier"_s},
        {{MLE_Roviroz}, true, true, false, true, QString()},
    };
    // The flags filter the set before the labels are joined: {MLE_Lettre, MLE_Courriel} with
    // courriel false gives "Courrier", with no " et " left over.
    for (const auto &c : cas)
        EXPECT_EQ(TUtilitaireMediaLettreEnvoyee::StrMediaLettreEnvoyee(
                      c.medias, c.lettre, c.courriel, c.roviroz, c.pdf),
                  c.attendu);
}
