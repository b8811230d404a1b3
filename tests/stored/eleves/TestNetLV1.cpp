#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetLV1.h"
#include "stored/eleves/NetRelationEtablissementLV1.h"

#include "school/eleves/LV1.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/etablissement/Etablissement.h"

#include <gtest/gtest.h>

namespace {

uint32_t Etablissement(TBaseEcoleEssai &ABase, const QString &ARNE) {
    TypeEtablissement e{};
    e.Nom = QStringLiteral("Collège ") + ARNE;
    e.NumeroRNE = ARNE;
    return ABase.XiEtablissement->Creer(e);
}

} // namespace

TEST(NetLV1, AllerRetourAvecLesEtablissements) {
    TBasesEcole b;
    const uint32_t anglais = b.Base->XiLV1->Creer(TypeLV1{0, QStringLiteral("ANGLAIS")});
    const uint32_t occitan = b.Base->XiLV1->Creer(TypeLV1{0, QStringLiteral("OCCITAN 😀")});
    const uint32_t e1 = Etablissement(*b.Base, QStringLiteral("0930001X"));
    const uint32_t e2 = Etablissement(*b.Base, QStringLiteral("0930002Y"));
    b.Base->XiRelationEtablissementLV1->Creer(TypeRelationEtablissementLV1{0, e1, anglais});
    b.Base->XiRelationEtablissementLV1->Creer(TypeRelationEtablissementLV1{0, e1, occitan});
    b.Base->XiRelationEtablissementLV1->Creer(TypeRelationEtablissementLV1{0, e2, anglais});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The languages are in timetable bases from 16 and Dizudo bases from 20, their links to the
// establishments in both from 20; every other base holds both whatever its version.
TEST(NetLV1, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool langues;
        bool liens;
    };
    const Cas cas[] = {
        {PKV_TAV, {15, 9}, false, false},        {PKV_TAV, {16, 0, 0, 0}, true, false},
        {PKV_TAV, {20, 0, 0, 0}, true, true},    {PKV_DIZUDO, {19, 0, 0, 0}, false, false},
        {PKV_DIZUDO, {20, 0, 0, 0}, true, true}, {PKV_DORVANE, {5}, true, true},
        {PKV_NONASSIGNE, {5}, true, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        const std::string quoi =
            std::to_string(int(c.produit)) + " " + c.version.EnChaine().toStdString();
        EXPECT_EQ(b.Net->Table(QStringLiteral("LV1")) != nullptr, c.langues) << quoi;
        EXPECT_EQ(b.Net->Table(QStringLiteral("RELATIONETABLISSEMENTLV1")) != nullptr, c.liens)
            << quoi;
    }
}

// Both references of a link are required: a link naming no language is still made, with 0
// and the reading's error.
TEST(NetLV1, LienSansLangue) {
    TBasesEcole source;
    const uint32_t e = Etablissement(*source.Base, QStringLiteral("0930001X"));
    const QByteArray section = source.Ecrire();
    const uint32_t ident = source.Base->XiEtablissement->IdentDeNumero(e);

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(RemplacerTable(
        section, QStringLiteral("RELATIONETABLISSEMENTLV1"),
        TableDeSection(FichierAncien<TypeNetRelationEtablissementLV1>(
                           QStringLiteral("RELATIONETABLISSEMENTLV1"), {{4, ident, 0}}),
                       QStringLiteral("RELATIONETABLISSEMENTLV1"))));
    EXPECT_FALSE(erreurs.isEmpty());
    const TCardinalDynArray n = cible.Base->XiRelationEtablissementLV1->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeRelationEtablissementLV1 *r =
        cible.Base->XiRelationEtablissementLV1->GetArticleExistant(n.first());
    EXPECT_NE(r->NumeroEtablissement, 0u);
    EXPECT_EQ(r->NumeroLV1, 0u);
}
