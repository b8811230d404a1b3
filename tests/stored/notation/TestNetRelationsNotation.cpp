#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetRelationElevePilierDeCompetence.h"
#include "stored/notation/NetRelationEleveService.h"
#include "stored/notation/NetRelationExamenScolaireMetaMatiere.h"
#include "stored/notation/NetRelationPalierPilierDeCompetence.h"

#include "school/cours/MetaMatiere.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationExamenScolaireMetaMatiere.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QMap>

#include <cmath>

namespace {

template <class T> const T *SeulDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

// The codes of an exam's tests, in the order they were made.
QStringList Codes(const TBaseEcoleEssai &ABase, TypeOrigineCreationExamenScolaire ASerie) {
    QMap<uint32_t, QString> parIdent;
    const TXiRelationExamenScolaireMetaMatiere &t = *ABase.XiRelationExamenScolaireMetaMatiere;
    const uint32_t examen = ABase.XiExamenScolaire->NumeroExamenDOrigine(ASerie);
    for (const uint32_t n : t.TousLesNumeros())
        if (t.GetArticleExistant(n)->NumeroExamenScolaire == examen)
            parIdent.insert(t.GetArticleExistant(n)->Ident, t.GetArticleExistant(n)->CodeEpreuve);
    return parIdent.values();
}

} // namespace

// The national tests of the predefined series: made once, in rank order, the regional-language
// A2 test optional (part of the common core) and not counted; nothing on a second run, nothing
// with the check-only flag.
TEST(NetRelationExamenScolaireMetaMatiere, EpreuvesDuBrevet) {
    // The groups of subjects the diploma's tests name are the meta-subjects' manager's; the
    // base's managers made the tests too: made again here.
    TBasesEcole b;
    b.Base->XiRelationExamenScolaireMetaMatiere->Supprimer(
        b.Base->XiRelationExamenScolaireMetaMatiere->TousLesNumeros());
    const auto gestionnaire = Creer<TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere>(
        b.Base.get(), QStringLiteral("RELATIONEXAMENSCOLAIREMETAMATIERE"));
    gestionnaire->CreerArticlesInitiaux(true);
    EXPECT_EQ(b.Base->XiRelationExamenScolaireMetaMatiere->NombreArticles(), 0);
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        gestionnaire->CreerArticlesInitiaux(false);
        EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());
        EXPECT_EQ(Codes(*b.Base, OCES_Pre_SerieGenerale).join(u' ').toStdString(),
                  "101 102 103 104 105 106 107 108 109 110 121 122 130");
        EXPECT_EQ(
            Codes(*b.Base, OCES_Pre_SerieProfessionnelleOptionAgricole).join(u' ').toStdString(),
            "101 102 103 106 105 121 107 109 130");
    }
    const TXiRelationExamenScolaireMetaMatiere &t = *b.Base->XiRelationExamenScolaireMetaMatiere;
    const uint32_t a2 = t.RelationDeExamenEtMetaMatiere(
        b.Base->XiExamenScolaire->NumeroExamenDOrigine(OCES_Pre_SerieGenerale),
        b.Base->XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_NiveauA2EnLangueRegionale));
    ASSERT_NE(a2, 0u);
    EXPECT_TRUE(t.GetArticleExistant(a2)->Facultatif);
    EXPECT_TRUE(t.GetArticleExistant(a2)->NonCalculee);
    const uint32_t agricole = t.RelationDeExamenEtMetaMatiere(
        b.Base->XiExamenScolaire->NumeroExamenDOrigine(OCES_Pre_SerieProfessionnelleOptionAgricole),
        b.Base->XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_SectTechnAgricTert));
    ASSERT_NE(agricole, 0u);
    EXPECT_EQ(t.GetArticleExistant(agricole)->Coefficient, 3);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the coefficient was packed: whole part in the high byte, hundredths in the low one.
TEST(NetRelationExamenScolaireMetaMatiere, CoefficientAvant26) {
    struct Cas {
        uint16_t stocke;
        double lu; // NaN: the empty coefficient
    };
    for (const Cas &cas : {Cas{768, 3.0}, Cas{(1 << 8) | 50, 1.5}, Cas{65535, NAN}}) {
        SCOPED_TRACE(cas.stocke);
        TBasesEcole cible(false, {25, 0, 0, 0});
        TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0 r{};
        r.Ident = 1;
        r.Coefficient = cas.stocke;
        r.CodeEpreuve = QStringLiteral("101");
        cible.Lire(FichierAncien<TypeNetRelationExamenScolaireMetaMatiereAvant26_0_0>(
            QStringLiteral("RELATIONEXAMENSCOLAIREMETAMATIERE"), {r}));
        // The base's national tests are made after the reading: the row read is the first.
        const TXiRelationExamenScolaireMetaMatiere &t =
            *cible.Base->XiRelationExamenScolaireMetaMatiere;
        const TypeRelationExamenScolaireMetaMatiere *lu = t.Get(t.NumeroDeIdent(1));
        ASSERT_NE(lu, nullptr);
        if (std::isnan(cas.lu)) {
            EXPECT_TRUE(std::isnan(lu->Coefficient));
        } else {
            EXPECT_DOUBLE_EQ(lu->Coefficient, cas.lu);
        }
        EXPECT_EQ(lu->CodeEpreuve, QStringLiteral("101"));
    }
}

// Below 2017 no marking period: 0, and written back with no error (0 accepted); the period,
// stored last, lands in its own field.
TEST(NetRelationElevePilierDeCompetence, PeriodeAvant2017) {
    TBasesEcole cible(false, {2016, 0, 0, 0});
    TypeNetRelationElevePilierDeCompetenceAvant2017 r{};
    r.Ident = 4;
    r.Observation = QStringLiteral("Acquis 😀");
    r.Date = 45000;
    cible.Lire(FichierAncien<TypeNetRelationElevePilierDeCompetenceAvant2017>(
        QStringLiteral("RELATIONELEVEPILIERDECOMPETENCE"), {r}));
    const TypeRelationElevePilierDeCompetence *lu =
        SeulDe(cible.Base->XiRelationElevePilierDeCompetence);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroPeriodeNotation, 0u);
    EXPECT_EQ(lu->Observation, r.Observation);
    EXPECT_EQ(lu->Date, 45000);
}

// Below 26 the bonus was a packed mark: low byte 50, high byte 12 is 12.5.
TEST(NetRelationEleveService, BonusAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeNetRelationEleveServiceAvant26_0_0 r{};
    r.Ident = 1;
    r.Bonus = uint16_t((12 << 8) | 50);
    cible.Lire(FichierAncien<TypeNetRelationEleveServiceAvant26_0_0>(
        QStringLiteral("RELATIONELEVESERVICE"), {r}));
    const TypeRelationEleveService *lu = SeulDe(cible.Base->XiRelationEleveService);
    ASSERT_NE(lu, nullptr);
    EXPECT_DOUBLE_EQ(double(lu->Bonus), 12.5);
}

// Below 2017 always a pillar, its domain validated whatever the file held; a genre beyond both
// of the current layout is "Referentiel inexistant".
TEST(NetRelationPalierPilierDeCompetence, Referentiels) {
    {
        TBasesEcole cible(false, {2016, 0, 0, 0});
        TypeNetRelationPalierPilierDeCompetenceAvant2017 r{};
        r.Ident = 1;
        r.AvecValidationDomaine = false;
        r.AvecSousItems = true;
        r.OrdreDansPalier = 3;
        r.IdLPC = QStringLiteral("LPC");
        cible.Lire(FichierAncien<TypeNetRelationPalierPilierDeCompetenceAvant2017>(
            QStringLiteral("RELATIONPALIERPILIERDECOMPETENCE"), {r}));
        const TypeRelationPalierPilierDeCompetence *lu =
            SeulDe(cible.Base->XiRelationPalierPilierDeCompetence);
        ASSERT_NE(lu, nullptr);
        EXPECT_TRUE(lu->AvecValidationDomaine);
        EXPECT_EQ(lu->GenreReferentiel, GR_PilierDeCompetence);
        EXPECT_TRUE(lu->AvecSousItems);
        EXPECT_EQ(lu->OrdreDansPalier, 3);
    }
    TBasesEcole cible(false);
    TypeNetRelationPalierPilierDeCompetence r{};
    r.Ident = 1;
    r.GenreReferentiel = TypeGenreReferentiel(2);
    r.IdentReferentiel = 5;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationPalierPilierDeCompetence>(
        QStringLiteral("RELATIONPALIERPILIERDECOMPETENCE"), {r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Referentiel inexistant")), 1) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains(QStringLiteral("pour le genre")));
}
