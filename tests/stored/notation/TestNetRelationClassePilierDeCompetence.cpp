/*
 * Checks how the link between a class, a referential and a stage is stored. Lignes prepares the
 * three rows that a link names, together with the templates a class depends on, and returns their
 * numbers. The tests then write and read back a current link, convert one from before 2017, and
 * read one whose genre is unknown. Expected values are compared as numbers, although the files
 * carry identifiers, so the lookup between the two is tested as well.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetRelationClassePilierDeCompetence.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/Palier.h"

#include "school/etablissement/MaquetteReleve.h"

#include <gtest/gtest.h>

namespace {

// These are row numbers of one base. They must go through IdentDeNumero before being put in a file
// record.
struct TLignes {
    uint32_t Classe, Pilier, Palier;
};
// A class of the fixture's, a pillar and a stage made in the same order in every base.
TLignes Lignes(TBasesEcole &AB) {
    TypePilierDeCompetence pilier;
    AB.Base->XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = QStringLiteral("P1");
    pilier.Libelle = QStringLiteral("Pilier 1");
    pilier.Ordre = 91;
    TypePalier palier;
    AB.Base->XiPalier->ValeursParDefautDe(palier);
    palier.Libelle = QStringLiteral("Palier essai");
    palier.Ordre = 91;
    // A class is written with its level and names the standard grade-report template, which a
    // base read into has only once its manager ran.
    if (!AB.Base->XiMaquetteReleve->NumeroMaquetteStandard())
        AB.Base->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
    // As with the template above, the manager runs only when its standard row is lacking, so a
    // base that already has one is left as it is.
    if (!AB.Base->XiBulletin->BulletinStandardCompetences())
        AB.Base->TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
    const uint32_t classe = AB.Base->CreerClasse(QStringLiteral("3A"));
    // The row is copied, changed and handed back to Modifier, so the change goes through the table
    // instead of being made in place.
    TypeClasse c = *AB.Base->XiClasse->GetArticleExistant(classe);
    c.NumeroNiveau = AB.Base->XiNiveau->NumeroNiveau3EME();
    AB.Base->XiClasse->Modifier(classe, c);
    // A braced list is evaluated from left to right, so the pillar is always made before the
    // stage. Plain function arguments would not guarantee that order, and the rows are meant to be
    // made alike in every base.
    return {classe, AB.Base->XiPilierDeCompetence->Creer(pilier), AB.Base->XiPalier->Creer(palier)};
}

const QString KTag = QStringLiteral("RELATIONCLASSEPILIERDECOMPETENCE");

} // namespace

TEST(NetRelationClassePilierDeCompetence, AllerRetour) {
    TBasesEcole a;
    const TLignes l = Lignes(a);
    // The leading 0 leaves the identifier to be assigned by the table.
    a.Base->XiRelationClassePilierDeCompetence->Creer(TypeRelationClassePilierDeCompetence{
        0, l.Classe, GR_PilierDeCompetence, l.Pilier, l.Palier});
    // Making a stage or a pillar makes a class-constraints row, which the file brings.
    EXPECT_EQ(VerifierAllerRetour(a,
                                  [](TBasesEcole &c) {
                                      // The target goes through the same preparation as the
                                      // source, then loses the rows that the file brings, so that
                                      // they are not present twice. The link itself is not made
                                      // here: it can only come from the file.
                                      Lignes(c);
                                      // The classes, the pillars, the stages, the
                                      // templates, the report-card layouts and the
                                      // headers are stored too.
                                      c.Base->XiClasse->Vider();
                                      c.Base->XiBulletin->Vider();
                                      c.Base->XiMaquetteReleve->Vider();
                                      // The number of the standard template is kept apart from the
                                      // rows. Left as it was, it would still name a row that has
                                      // just been removed; the default header below is reset for
                                      // the same reason.
                                      c.Base->XiMaquetteReleve->SetNumeroMaquetteStandard(0);
                                      c.Base->XiEntete->Vider();
                                      c.Base->XiEntete->SetNumeroEnteteParDefaut(0);
                                      c.Base->XiContraintesClasse->Vider();
                                      c.Base->XiPalier->Vider();
                                      c.Base->XiPilierDeCompetence->Vider();
                                  })
                  .toStdString(),
              "");
}

// Below 2017 the referential is a pillar.
TEST(NetRelationClassePilierDeCompetence, Avant2017UnPilier) {
    TBasesEcole b(false, {26, 0, 0, 0});
    const TLignes l = Lignes(b);
    // Taking the common base class of the tables lets one lambda serve the classes, the pillars
    // and the stages.
    const auto ident = [&](TXiClientServeur_ *T, uint32_t N) { return T->IdentDeNumero(N); };
    // The old record has four fields, identifier, class, pillar and stage, and no genre: the
    // reader has to supply GR_PilierDeCompetence itself.
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetRelationClassePilierDeCompetenceAvant2017>(
                  KTag, {{3, ident(b.Base->XiClasse, l.Classe),
                          ident(b.Base->XiPilierDeCompetence, l.Pilier),
                          ident(b.Base->XiPalier, l.Palier)}})),
              QString());
    auto &t = *b.Base->XiRelationClassePilierDeCompetence;
    // Stops the test unless there is exactly one row, since first() below needs a list that is not
    // empty.
    ASSERT_EQ(t.NombreArticles(), 1);
    const TypeRelationClassePilierDeCompetence &r =
        *t.GetArticleExistant(t.TousLesNumeros().first());
    EXPECT_EQ(r.GenreReferentiel, GR_PilierDeCompetence);
    EXPECT_EQ(r.NumeroReferentiel, l.Pilier);
    EXPECT_EQ(r.NumeroClasse, l.Classe);
    EXPECT_EQ(r.NumeroPalier, l.Palier);
}

// A genre of referential beyond the two: 0, and the table's own text, as it stands.
TEST(NetRelationClassePilierDeCompetence, GenreInconnu) {
    TBasesEcole b(false);
    const TLignes l = Lignes(b);
    const uint32_t pilier = b.Base->XiPilierDeCompetence->IdentDeNumero(l.Pilier);
    // The class, pillar and stage all exist, so the genre is the only thing wrong in this record
    // and the errors below can be put down to it.
    const QString erreurs = b.Lire(FichierAncien<TypeNetRelationClassePilierDeCompetence>(
        KTag, {{3, b.Base->XiClasse->IdentDeNumero(l.Classe), TypeGenreReferentiel(2), pilier,
                b.Base->XiPalier->IdentDeNumero(l.Palier)}}));
    EXPECT_TRUE(erreurs.contains(
        QStringLiteral("Erreur conversion déserialisation RELATIONCLASSEPILIERDECOMPETENCE "
                       "(TNetRelationClassePilierDeCompetence)")))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Referentiel inexistant")))
        << erreurs.toStdString();
    // The text with "pour le genre" is a different wording of the error, which must not appear for
    // a genre outside the enumeration.
    EXPECT_FALSE(erreurs.contains(QStringLiteral("pour le genre"))) << erreurs.toStdString();
    auto &t = *b.Base->XiRelationClassePilierDeCompetence;
    // The error does not discard the row: it stays in the table, and only its referential falls
    // back to 0 even though the identifier belonged to a real pillar.
    ASSERT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(t.TousLesNumeros().first())->NumeroReferentiel, 0u);
}
