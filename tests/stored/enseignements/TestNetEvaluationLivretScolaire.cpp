/*
 * Checks that the evaluation of a pupil on a booklet item survives storage, and that a record
 * lacking either reference is reported. NonStockees supplies a pupil and a teaching, the teaching
 * being needed because an item is created under one. The second test builds its records from
 * identifiers and then compares the row read with the original row numbers.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetEvaluationLivretScolaire.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEvaluationLivret = QStringLiteral("EVALUATIONLIVRETSCOLAIRE");

// The pupils have no stored form yet: made alike in both bases; the report-booklet teachings
// are stored, made in the source only.
struct TNonStockees {
    uint32_t Eleve, Enseignement;
};
// The teaching takes the fixture's first stream and group of subjects; its other fields stay at
// zero because these tests only need it as the parent of an item.
TNonStockees NonStockees(TBaseEcoleEssai &ABase) {
    TypeEnseignementLivretScolaire e{};
    e.NumeroFiliere = PremiereFiliere(ABase);
    e.NumeroMetaMatiere = PremiereMetaMatiere(ABase);
    return {ABase.CreerEleve(QStringLiteral("Martin")),
            ABase.XiEnseignementLivretScolaire->Creer(e)};
}

} // namespace

TEST(NetEvaluationLivretScolaire, AllerRetour) {
    TBasesEcole b;
    const TNonStockees n = NonStockees(*b.Base);
    const uint32_t item = b.Base->XiItemLivretScolaire->Creer(
        TypeItemLivretScolaire{0, n.Enseignement, 2, QStringLiteral("Lire"), QString()});
    // The negative evaluation checks that its sign is kept by the round trip.
    b.Base->XiEvaluationLivretScolaire->Creer(TypeEvaluationLivretScolaire{0, n.Eleve, item, -3});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The pupil and the item are both required.
TEST(NetEvaluationLivretScolaire, ReferencesObligatoires) {
    TBasesEcole cible(false);
    const TNonStockees n = NonStockees(*cible.Base);
    const uint32_t item = cible.Base->XiItemLivretScolaire->Creer(
        TypeItemLivretScolaire{0, n.Enseignement, 2, QStringLiteral("Lire"), QString()});
    // Stored records refer to rows by identifier, so the numbers returned by the creations are
    // converted first.
    const uint32_t eleve = cible.Base->XiEleve->IdentDeNumero(n.Eleve);
    const uint32_t identItem = cible.Base->XiItemLivretScolaire->IdentDeNumero(item);
    // Record 1 has no pupil, record 2 no item and record 3 has both. Each faulty record breaks a
    // single reference, so each error checked below has its own cause.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetEvaluationLivretScolaire>(
        KTagEvaluationLivret, {{1, 0, identItem, 1}, {2, eleve, 0, 1}, {3, eleve, identItem, 4}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEleve"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiItemLivretScolaire"))) << erreurs.toStdString();
    const TXiEvaluationLivretScolaire &t = *cible.Base->XiEvaluationLivretScolaire;
    // The complete record comes last, so finding it shows that the two errors before it did not
    // stop the reading.
    const TypeEvaluationLivretScolaire *lu = t.Get(t.NumeroDeIdent(3));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroEleve, n.Eleve);
    EXPECT_EQ(lu->NumeroItemLivretScolaire, item);
    EXPECT_EQ(lu->Evaluation, 4);
}
