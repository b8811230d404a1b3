/*
 * Checks that address, label and order are each unique among the links. From one stored link, each
 * refused case repeats exactly one of the three values, so a refusal points to one key.
 */
#include "school/cours/LienUtile.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LienUtile, AdresseLibelleEtOrdreUniques) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiLienUtile &l = *base->XiLienUtile;
    const auto lien = [&](const QString &AUrl, const QString &ALibelle, int32_t AOrdre) {
        return l.Creer(TypeLienUtile{0, ALibelle, AUrl, TypeGenresIndividuAuteur{GIA_Eleve},
                                     QString(), AOrdre});
    };
    const uint32_t n = lien(u"https://a.example"_s, u"A"_s, 4);
    const struct {
        QString Url, Libelle;
        int32_t Ordre;
    } refuses[] = {{u"https://a.example"_s, u"B"_s, 5},
                   {u"https://b.example"_s, u"A"_s, 5},
                   {u"https://b.example"_s, u"B"_s, 4}};
    for (const auto &c : refuses)
        EXPECT_THROW(lien(c.Url, c.Libelle, c.Ordre), EExceptionCreationImpossible)
            << c.Url.toStdString();
    // The refused rows left nothing behind: this address, label and order 5 all appeared in them
    // and are still free.
    EXPECT_NE(lien(u"https://b.example"_s, u"B"_s, 5), 0u);
    EXPECT_EQ(l.GetOrdre(n), 4);
    // Number 0 names no link, and the order is then -1.
    EXPECT_EQ(l.GetOrdre(0), -1);
}
