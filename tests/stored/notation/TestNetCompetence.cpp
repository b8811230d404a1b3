/*
 * Checks that a competence survives a round trip, and that records of two older layouts are read
 * with sensible values for the fields they lack. A helper first makes the competence element that
 * each record refers to, as a competence belongs to one. The second test chooses the record type
 * from the version of the target base, reads one row and compares it with what the case expects.
 * Version and record type must agree, since the base picks its layout from its version.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetCompetence.h"

#include "school/cours/MetaMatiere.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

namespace {

// Makes the stage before the element, which refers to it by number. Returns the element's row
// number, to be converted to an identifier before it goes into a record.
uint32_t ElementDeCompetence(TBaseEcoleEssai &AB) {
    const uint32_t palier =
        AB.XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 3"), 3, OCPA_Cycle3});
    return AB.XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
        0, GR_Metamatiere, PremiereMetaMatiere(AB), palier, 1, QStringLiteral("Écrire"),
        QStringLiteral("Écriture"), OCCOM_EDUSCOL});
}

} // namespace

TEST(NetCompetence, AllerRetour) {
    TBasesEcole b;
    const uint32_t element = ElementDeCompetence(*b.Base);
    b.Base->XiCompetence->Creer(
        TypeCompetence{0, element, 2, QStringLiteral("Rédiger 😀"), QStringLiteral("C-12"),
                       QStringLiteral("Rédiger un texte"), TNECE_Niveau3, OCCOM_BO});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 2017 a long label was the national texts' (EDUSCOL), none the user's; below 27 there is
// no long label and every competence is the user's; no equivalence level either way.
TEST(NetCompetence, FormesAnciennes) {
    // The first two cases share version 27.5 and differ only in the long label, which shows that
    // the origin follows from the label and not from the version alone.
    const struct {
        TypeVersion Version;
        const char *LibelleLong;
        TypeOrigineCreationCompetence Origine;
    } cas[] = {
        {{27, 5, 0, 0}, "Lire un texte", OCCOM_EDUSCOL},
        {{27, 5, 0, 0}, "", OCCOM_Utilisateur},
        {{26, 0, 0, 0}, "", OCCOM_Utilisateur},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false, c.Version);
        // Made in the target before reading, so that the reference in the record finds its element
        // there.
        const uint32_t element = ElementDeCompetence(*cible.Base);
        const uint32_t identElement =
            cible.Base->XiElementPilierDeCompetence->IdentDeNumero(element);
        const QString tag = QStringLiteral("COMPETENCE");
        QString erreurs;
        // 26.0 is below 27 and takes the record without a long label; 27.5 is not, and takes the
        // one that ends with it.
        if (c.Version < TypeVersion{27}) {
            const TypeNetCompetenceAvant27 r{3,
                                             identElement,
                                             4,
                                             QStringLiteral("REF"),
                                             QStringLiteral("Lire"),
                                             QStringLiteral("C-1"),
                                             true,
                                             QStringLiteral("LPC")};
            erreurs = cible.Lire(FichierAncien(tag, QList{r}));
        } else {
            // The same values as in the other branch plus the long label, so the checks below
            // serve both layouts.
            const TypeNetCompetenceAvant2017 r{3,
                                               identElement,
                                               4,
                                               QStringLiteral("REF"),
                                               QStringLiteral("Lire"),
                                               QStringLiteral("C-1"),
                                               true,
                                               QStringLiteral("LPC"),
                                               QString::fromUtf8(c.LibelleLong)};
            erreurs = cible.Lire(FichierAncien(tag, QList{r}));
        }
        // An empty report also shows that the element's identifier was found.
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiCompetence &t = *cible.Base->XiCompetence;
        const TypeCompetence *l = t.Get(t.NumeroDeIdent(3));
        ASSERT_NE(l, nullptr);
        // The record held an identifier; the row read must hold the row number again.
        EXPECT_EQ(l->NumeroElementPilierDeCompetence, element);
        EXPECT_EQ(l->Libelle, QStringLiteral("Lire"));
        EXPECT_EQ(l->IdCompetence, QStringLiteral("C-1"));
        EXPECT_EQ(l->Ordre, 4);
        // For 26.0 the case holds an empty text, which is what a layout without the field must
        // give.
        EXPECT_EQ(l->LibelleLong, QString::fromUtf8(c.LibelleLong));
        EXPECT_EQ(l->OrigineCreation, c.Origine);
        EXPECT_EQ(l->NiveauEquivalenceCE, TNECE_Aucun);
    }
}
