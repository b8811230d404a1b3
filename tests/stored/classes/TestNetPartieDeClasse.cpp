#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetPartieDeClasse.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

namespace {

TypePartieDeClasse PartieEssai(TBasesEcole &AB, const QString &ANom, uint32_t AClasse,
                               uint32_t APartition,
                               TypeGenreGenerationAutomatiquePartie AGeneration, uint32_t AValeur) {
    TypePartieDeClasse p;
    AB.Base->XiPartieDeClasse->ValeursParDefautDe(p);
    p.Nom = ANom;
    p.Effectif = 14;
    p.HorsEnseignement = true;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.NomDivisionGEP = QStringLiteral("3E1");
    p.GenerationAutomatique = AGeneration;
    p.ValeurGeneration = AValeur;
    return p;
}

uint32_t CreerMatierePartie(TBaseEcoleEssai &ABase) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = QStringLiteral("LV2");
    m.Libelle = QStringLiteral("Espagnol");
    return ABase.XiMatiere->Creer(m);
}

const TypePartieDeClasse *PartieDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiPartieDeClasse->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiPartieDeClasse->GetArticleExistant(n) : nullptr;
}

} // namespace

// A split keeps its number, a subject's and a pupil's generation their rows.
TEST(NetPartieDeClasse, AllerRetour) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("6A"));
    const uint32_t partition = b.Base->XiPartition->Creer(
        TypePartition{0, QStringLiteral("Groupes"), classe, 0, GAPDedoublement, false});
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    b.Base->XiPartieDeClasse->Creer(
        PartieEssai(b, QStringLiteral("G1 😀"), classe, partition, GAPDedoublement, 2));
    b.Base->XiPartieDeClasse->Creer(PartieEssai(b, QStringLiteral("Espagnol"), classe, partition,
                                                GAPMatiere, CreerMatierePartie(*b.Base)));
    b.Base->XiPartieDeClasse->Creer(
        PartieEssai(b, QStringLiteral("Durand"), classe, partition, GAPEleve, eleve));
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// Whatever its ghost state when saved, a part reads as no ghost; a subject no longer there
// is a broken reference read as 0, and a plain value is kept.
TEST(NetPartieDeClasse, Lecture) {
    TBasesEcole cible(false);
    const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("6A"));
    const uint32_t identClasse = cible.Base->XiClasse->IdentDeNumero(classe);
    const TypeNetPartieDeClasse dedoublement{
        1, QStringLiteral("G2"), 12, false, identClasse, 0, 0, QString(), GAPDedoublement, 2};
    const TypeNetPartieDeClasse matierePerdue{
        2, QStringLiteral("Latin"), 8, false, identClasse, 0, 0, QString(), GAPMatiere, 4242};
    const QString erreurs = cible.Lire(FichierAncien<TypeNetPartieDeClasse>(
        QStringLiteral("PARTIEDECLASSE"), {dedoublement, matierePerdue}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiMatiere"))) << erreurs.toStdString();
    const TypePartieDeClasse *g2 = PartieDIdent(cible, 1);
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->ValeurGeneration, 2u);
    EXPECT_EQ(g2->Fantomitude, fPartieNonFantome);
    if (const TypePartieDeClasse *latin = PartieDIdent(cible, 2)) {
        EXPECT_EQ(latin->ValeurGeneration, 0u);
    }
}

TEST(NetPartieDeClasse, FantomitudeNonStockee) {
    TBasesEcole b;
    const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("6A"));
    TypePartieDeClasse p = PartieEssai(b, QStringLiteral("G1"), classe, 0, GAPAucun, 0);
    p.Fantomitude = fPartieFantomeSubstituableClasse;
    const uint32_t n = b.Base->XiPartieDeClasse->Creer(p);
    const uint32_t ident = b.Base->XiPartieDeClasse->IdentDeNumero(n);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    const TypePartieDeClasse *lu = PartieDIdent(cible, ident);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Fantomitude, fPartieNonFantome);
}

// A subject's part whose subject has no identifier is still written, with 0 and the error.
TEST(NetPartieDeClasse, EcritureSansIdentifiantDeGeneration) {
    for (const auto &[generation, message] :
         {std::pair{GAPMatiere, QStringLiteral("Matière inexistante")},
          std::pair{GAPEleve, QStringLiteral("Eleve référencé inexistant")}}) {
        TBasesEcole b;
        const uint32_t classe = CreerClasseStockable(*b.Base, QStringLiteral("6A"));
        const uint32_t valeur = generation == GAPMatiere ? CreerMatierePartie(*b.Base)
                                                         : b.Base->CreerEleve(QStringLiteral("X"));
        const uint32_t n = b.Base->XiPartieDeClasse->Creer(
            PartieEssai(b, QStringLiteral("P"), classe, 0, generation, valeur));
        // The row's value made to name nothing, as a damaged base may hold.
        TypePartieDeClasse abimee = *b.Base->XiPartieDeClasse->GetArticleExistant(n);
        abimee.ValeurGeneration = 987654;
        b.Base->XiPartieDeClasse->ModifierArticle(n, &abimee);
        QString erreurs;
        const QByteArray section = b.Ecrire(&erreurs);
        EXPECT_TRUE(erreurs.contains(message)) << erreurs.toStdString();
        TBasesEcole cible(false);
        cible.Lire(section);
        EXPECT_NE(PartieDIdent(cible, b.Base->XiPartieDeClasse->IdentDeNumero(n)), nullptr)
            << message.toStdString();
    }
}

// The reserved part: made once on the empty class, found again, nothing with the check-only
// flag.
TEST(NetPartieDeClasse, PartieReservee) {
    TBasesEcole b(false);
    b.Base->TraiterArticlesInitiaux(TXiClasse::ClassType(), false);
    TXiPartieDeClasse &t = *b.Base->XiPartieDeClasse;
    b.Base->TraiterArticlesInitiaux(TXiPartieDeClasse::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroPartieParDefaut(), 0u);
    b.Base->TraiterArticlesInitiaux(TXiPartieDeClasse::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    const uint32_t reservee = t.NumeroPartieParDefaut();
    ASSERT_NE(reservee, 0u);
    const TypePartieDeClasse *p = t.GetArticleExistant(reservee);
    EXPECT_TRUE(p->Nom.isEmpty());
    EXPECT_EQ(p->NumeroPartition, 0u);
    EXPECT_EQ(p->NumeroClasse, b.Base->XiClasse->NumeroClasseVide());
    t.SetNumeroPartieParDefaut(0);
    b.Base->TraiterArticlesInitiaux(TXiPartieDeClasse::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.NumeroPartieParDefaut(), reservee);

    // A base read with its reserved part finds it and makes no other.
    TBasesEcole source;
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(source.Ecrire()).toStdString(), "");
    EXPECT_EQ(cible.Base->XiPartieDeClasse->NombreArticles(),
              source.Base->XiPartieDeClasse->NombreArticles());
    EXPECT_EQ(cible.Base->XiPartieDeClasse->IdentDeNumero(
                  cible.Base->XiPartieDeClasse->NumeroPartieParDefaut()),
              source.Base->XiPartieDeClasse->IdentDeNumero(
                  source.Base->XiPartieDeClasse->NumeroPartieParDefaut()));
}
