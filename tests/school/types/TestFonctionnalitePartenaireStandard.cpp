/*
 * Checks that the partner lookup recognises the exact names and gives psIndefini for other texts,
 * and pins one ordinal.
 */
#include "school/types/FonctionnalitePartenaireStandard.h"

#include "school/types/RessourceAbsence.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The partner's name is compared with its case, unlike the layer's texts.
TEST(FonctionnalitePartenaireStandard, DeTexte) {
    const struct {
        QString texte;
        TypeFonctionnalitePartenaireStandard attendu;
    } cas[] = {
        {u"PLURILOGIC"_s, psPlurilogic}, {u"LAGAPEO"_s, psLagapeo},  {u"Inconnu"_s, psIndefini},
        {u"Plurilogic"_s, psIndefini},   {u"lagapeo"_s, psIndefini}, {u""_s, psIndefini},
        {u"PLURILOGIC "_s, psIndefini},
    };
    // Nothing is trimmed before comparing: the trailing blank in the last case is enough to make
    // the name unknown.
    for (const auto &c : cas)
        EXPECT_EQ(FonctionnalitePartenaireStandardDeTexte(c.texte), c.attendu)
            << c.texte.toStdString();
    // Pins the numeric value, so inserting an enumerator before it is noticed.
    EXPECT_EQ(TR_Punition, 11);
}
