#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetLienSocle.h"

#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/LienSocle.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

namespace {

const QString KTagLienSocle = QStringLiteral("LIENSOCLE");

struct TLignesLienSocle {
    uint32_t Element;
    uint32_t Pilier;
};

TLignesLienSocle LignesLienSocle(TBaseEcoleEssai &AB) {
    const uint32_t palier =
        AB.XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
    TypePilierDeCompetence pilier;
    AB.XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = pilier.Libelle = QStringLiteral("D1.1");
    pilier.Ordre = 1;
    return {AB.XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
                0, GR_Metamatiere, PremiereMetaMatiere(AB), palier, 3, QStringLiteral("Lire 😀"),
                QStringLiteral("Lecture"), OCCOM_EDUSCOL}),
            AB.XiPilierDeCompetence->Creer(pilier)};
}

} // namespace

TEST(NetLienSocle, AllerRetour) {
    TBasesEcole b;
    const TLignesLienSocle l = LignesLienSocle(*b.Base);
    b.Base->XiLienSocle->Creer(TypeLienSocle{0, tGEC_ElementPilier, l.Element, l.Pilier});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {27, 0, 0, 0}).Net->Table(KTagLienSocle), nullptr);
}

// A source of a genre that is no element of a tree reads as 0 with one error, its pillar still
// read; an element of none is reported as a missing reference.
TEST(NetLienSocle, GenresDeSource) {
    const struct {
        TypeGenreElementCompetence Genre;
        bool IdentElement; // the element's identifier, else 0
        const char *Erreur;
    } cas[] = {
        {tGEC_ElementPilier, true, ""},
        {tGEC_Pilier, true, "Article ElementCompetence inexistant pour le genre"},
        {tGEC_Palier, true, "Article ElementCompetence inexistant pour le genre"},
        {TypeGenreElementCompetence(9), true, "Article ElementCompetence inexistant pour le genre"},
        {tGEC_ElementPilier, false, "IDENT = 0"},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const TLignesLienSocle l = LignesLienSocle(*cible.Base);
        const TypeNetLienSocle r{
            1, c.Genre,
            c.IdentElement ? cible.Base->XiElementPilierDeCompetence->IdentDeNumero(l.Element) : 0,
            cible.Base->XiPilierDeCompetence->IdentDeNumero(l.Pilier)};
        const QString erreurs = cible.Lire(FichierAncien(KTagLienSocle, QList{r}));
        const QString attendu = QString::fromUtf8(c.Erreur);
        if (attendu.isEmpty())
            EXPECT_EQ(erreurs.toStdString(), "");
        else
            EXPECT_EQ(erreurs.count(attendu), 1) << int(c.Genre) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiLienSocle->TousLesNumeros();
        ASSERT_EQ(n.size(), 1) << int(c.Genre);
        const TypeLienSocle *lu = cible.Base->XiLienSocle->GetArticleExistant(n.first());
        EXPECT_EQ(lu->NumeroPilierDeCompetence, l.Pilier);
        EXPECT_EQ(lu->NumeroElementCompetenceSource,
                  c.Genre == tGEC_ElementPilier && c.IdentElement ? l.Element : 0u);
    }
}
