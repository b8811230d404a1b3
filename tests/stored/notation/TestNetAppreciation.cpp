/*
 * Checks the four kinds of appreciation, the general, the annual, the competence report's and the
 * generic one, through a round trip, then the tolerance of the reader towards missing references
 * and unknown evolutions. The round trip needs rows in other tables, some of which have no stored
 * form: a helper makes these in the source and again in the base read into, so that the references
 * find the same identifiers on both sides. The second test builds its records by hand to hold
 * values that the school tables would not give.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetAppreciation.h"
#include "stored/notation/NetAppreciationAnnuelle.h"
#include "stored/notation/NetAppreciationBulletinCompetence.h"
#include "stored/notation/NetAppreciationGenerique.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/AppreciationGenerique.h"
#include "school/notation/FamilleGenerique.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagAppreciation = QStringLiteral("APPRECIATION");

// The pupil has no stored form yet: made alike in every base; the service, made straight into
// the table, is given what its stored form needs before a round trip.
struct TNonStockeesAppreciation {
    uint32_t Eleve, Service;
};
// Has to do the same things in the same order in each base, because the stored appreciations refer
// to these rows by identifier. The returned values are row numbers, valid only in the base passed
// in.
TNonStockeesAppreciation NonStockeesAppreciation(TBaseEcoleEssai &ABase) {
    TNonStockeesAppreciation n{};
    n.Eleve = ABase.CreerEleve(QStringLiteral("Petit"));
    // The defaults are filled in first, as the row goes straight into the table and no creation
    // step completes it.
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    s.Ident = s.IdentServicePere = 4000; // straight into the table: no identifier drawn
    n.Service = ABase.XiService->CreerArticle(&s);
    return n;
}

} // namespace

// The four tables of appreciations, with every optional reference both set and empty.
TEST(NetAppreciation, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TNonStockeesAppreciation n = NonStockeesAppreciation(e);
    const uint32_t classe = CreerClasseStockable(e, QStringLiteral("4B"));
    const uint32_t periode = e.XiPeriodeNotation->TousLesNumeros().first();
    // The full case: pupil, class, service and period are set. The next row names only the class,
    // the other references being 0.
    e.XiAppreciation->Creer(TypeAppreciation{0, n.Eleve, classe, n.Service, periode, 3,
                                             QStringLiteral("Bon trimestre 😀"),
                                             TypeEvolution::Hausse});
    e.XiAppreciation->Creer(
        TypeAppreciation{0, 0, classe, 0, 0, 0, QStringLiteral("Classe"), TypeEvolution::Vide});
    // The level is taken from the class just made, so the annual rows point to a level that exists
    // in this base.
    const uint32_t niveau = e.XiClasse->GetArticleExistant(classe)->NumeroNiveau;
    // On an empty list value(0) gives 0, that is no subject, where first() would not be allowed.
    e.XiAppreciationAnnuelle->Creer(
        TypeAppreciationAnnuelle{0, n.Eleve, e.XiMetaMatiere->TousLesNumeros().value(0), niveau,
                                 n.Service, true, QStringLiteral("Année")});
    e.XiAppreciationAnnuelle->Creer(
        TypeAppreciationAnnuelle{0, n.Eleve, 0, niveau, 0, false, QString()});
    e.XiAppreciationBulletinCompetence->Creer(TypeAppreciationBulletinCompetence{
        0, n.Eleve, classe, periode, 0, n.Service, e.XiMatiere->NumeroMatiereVide(), 0, AG_CPE,
        QStringLiteral("Assidu")});
    e.XiAppreciationBulletinCompetence->Creer(TypeAppreciationBulletinCompetence{
        0, 0, classe, 0, 0, 0, 0, 0, AG_Mention, QStringLiteral("Mention")});
    TypeFamilleGenerique f{};
    f.Libelle = QStringLiteral("Encouragements");
    const uint32_t famille = e.XiFamilleGenerique->Creer(f);
    e.XiAppreciationGenerique->Creer(TypeAppreciationGenerique{
        0, famille, QStringLiteral("Continuez"), e.XiProfesseur->NumeroProfesseurNonDesigne()});
    e.XiAppreciationGenerique->Creer(
        TypeAppreciationGenerique{0, famille, QStringLiteral("Courage"), 0});
    // Must come before the round trip: the service was inserted by hand and lacks what its stored
    // form needs.
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // Prepares the base read into: the helper makes the same
                                      // rows as in the source, then the service table is emptied
                                      // so that its row comes from the file and does not meet a
                                      // copy already there.
                                      NonStockeesAppreciation(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// A class appreciation names no pupil without an error; one of no class is still read, the
// class reported; an evolution the two bytes hold beyond the known ones is none.
TEST(NetAppreciation, ReferencesEtEvolution) {
    TBasesEcole cible(false);
    // The record holds identifiers, so the number of the class made in this base is converted
    // first.
    const uint32_t classe = cible.Base->XiClasse->IdentDeNumero(
        CreerClasseStockable(*cible.Base, QStringLiteral("5A")));
    // Row 1 has evolution 2, a known value. Row 2 has 300, which is 1 * 256 + 44 and so needs both
    // bytes: reading the low one alone would give 44.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetAppreciation>(
        KTagAppreciation, {{1, 0, classe, 0, 0, 1, QStringLiteral("Classe"), 2},
                           {2, 0, 0, 0, 0, 2, QStringLiteral("Perdue"), 300}}));
    // Both rows have 0 for pupil, service and period, yet the text may occur only once: the single
    // complaint is for the class missing from row 2.
    EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = 0")), 1) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiClasse - IDENT = 0"))) << erreurs.toStdString();
    const TXiAppreciation &t = *cible.Base->XiAppreciation;
    const TypeAppreciation *a = t.Get(t.NumeroDeIdent(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->NumeroEleve, 0u);
    EXPECT_NE(a->NumeroClasse, 0u);
    EXPECT_EQ(a->Evolution, TypeEvolution::sTable);
    // The row is kept in spite of its reported class, which is why it can still be fetched by
    // identifier 2.
    const TypeAppreciation *p = t.Get(t.NumeroDeIdent(2));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Evolution, TypeEvolution::Vide);
}
