#include "stored/NetBaseEcoleEssai.h"
#include "stored/PresenceTablesEssai.h"

#include "stored/familles/NetRelationPersonnelRessource.h"

#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfNiveau.h"
#include "school/professeurs/RelationProfsIncompatibles.h"

#include <gtest/gtest.h>

namespace {

uint32_t ProfesseurEssai(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypeProfesseur p = ABase.NouveauProfesseur(ANom, QStringLiteral("Ana"));
    return ABase.XiProfesseur->Creer(p);
}

// The teachers' logins have no stored form yet: the base read into makes the same ones.
void PreparerProfesseurs(TBasesEcole &ACible, const QStringList &ANoms) {
    for (const QString &nom : ANoms) ACible.Base->NouveauProfesseur(nom, QStringLiteral("Ana"));
    ACible.Base->XiContraintesProfesseur->Vider();
}

const QString KTagProfNiveau = QStringLiteral("RELATIONPROFNIVEAU");

} // namespace

// Which bases store the teachers' and staff's relations: the minimum version, by the product
// that wrote the base where it depends on it.
TEST(NetRelationsProfesseurs, SelonProduitEtVersion) {
    VerifierPresenceTables({
        {PKV_TAV,
         {5, 0, 0, 0},
         {"RELATIONPROFMATIERE", "RELATIONPROFNIVEAU", "RELATIONPARTIESDECLASSE",
          "RELATIONPROFSINCOMPATIBLES"},
         {"RELATIONPERSONNELRESSOURCE", "RELATIONPROGRESSIONPROFESSEUR",
          "RELATIONPERIODENOTATIONELEVE"}},
        {PKV_DIZUDO,
         {19, 9, 0, 0},
         {},
         {"RELATIONPROFMATIERE", "RELATIONPROFNIVEAU", "RELATIONPROFESSIONSITUATION",
          "RELATIONPARTIESDECLASSE"}},
        {PKV_DIZUDO,
         {20, 0, 0, 0},
         {"RELATIONPROFMATIERE", "RELATIONPARTIESDECLASSE", "RELATIONPROFESSIONSITUATION"},
         {}},
        {PKV_DORVANE,
         {10, 0, 0, 0},
         {"RELATIONPERIODENOTATIONELEVE", "RELATIONPROFESSIONSITUATION"},
         {"RELATIONPROFMATIERE", "RELATIONPROFAHE"}},
        {PKV_TAV,
         {21, 0, 0, 0},
         {"RELATIONPERSONNELRESSOURCE", "RELATIONPERIODENOTATIONELEVE"},
         {"RELATIONPROFESSEURETABLISSEMENTVS", "RELATIONPROFESSEURDISCIPLINE"}},
        {PKV_TAV,
         {24, 0, 0, 0},
         {"RELATIONPROFESSEURETABLISSEMENTVS", "RELATIONPROFESSEURDISCIPLINE"},
         {"RELATIONPROFESSEURINDEMNITE", "RELATIONPROJETINDIVIDUELELEVEINFOMEDICALE"}},
        {PKV_TAV,
         {27, 0, 0, 0},
         {"RELATIONPROFESSEURINDEMNITE", "RELATIONPROJETINDIVIDUELELEVEINFOMEDICALE"},
         {"RELATIONREGROUPEMENTPERIODEPERIODECALENDRIER"}},
        {PKV_QA, {2017, 0, 0, 0}, {"RELATIONREGROUPEMENTPERIODEPERIODECALENDRIER"}, {}},
    });
}

// A teacher's level: the order and the maximum of classes are the same 32 bits stored
// unsigned (-1 is 4294967295), the count of classes and the hours are not stored.
TEST(NetRelationProfNiveau, OrdreSigne) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeRelationProfNiveau r{};
    r.NumeroProf = ProfesseurEssai(e, QStringLiteral("Roux"));
    r.NumeroNiveau = e.XiNiveau->NumeroNiveau6EME();
    r.Ordre = -1;
    r.NombreMaxClasses = -7;
    r.NombreClasses = 4;
    r.DureeNiveau.Valeur = 3.5;
    r.CreationManuelle = true;
    e.XiRelationProfNiveau->Creer(r);
    const QByteArray section = b.Ecrire();
    // The table's last identifier and count, the marker, then the record.
    const QByteArray table = TableDeSection(section, KTagProfNiveau);
    EXPECT_EQ(table.mid(8 + 4 + 12, 8).toHex().toStdString(),
              (OctetsU32(0xFFFFFFFFu) + OctetsU32(0xFFFFFFF9u)).toHex().toStdString());
    TBasesEcole cible(false);
    PreparerProfesseurs(cible, {QStringLiteral("Roux")});
    EXPECT_EQ(cible.Lire(section).toStdString(), "");
    const TCardinalDynArray n = cible.Base->XiRelationProfNiveau->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeRelationProfNiveau *lu = cible.Base->XiRelationProfNiveau->GetArticleExistant(n[0]);
    EXPECT_EQ(lu->Ordre, -1);
    EXPECT_EQ(lu->NombreMaxClasses, -7);
    EXPECT_EQ(lu->NombreClasses, 0);
    EXPECT_EQ(lu->DureeNiveau.Valeur, 0);
    EXPECT_TRUE(lu->CreationManuelle);
}

// A staff member's resource may be of every genre of the enumeration; an ordinal beyond it is
// the genre error, whatever the identifier.
TEST(NetRelationPersonnelRessource, Genres) {
    const QString refus = QStringLiteral("Article Ressource inexistant pour le genre");
    for (const uint8_t genre : {uint8_t(TypeGenreRessource::Professeur),
                                uint8_t(TypeGenreRessource::Materiel), uint8_t(11), uint8_t(15)}) {
        SCOPED_TRACE(int(genre));
        TBasesEcole cible(false);
        TypeNetRelationPersonnelRessource r{};
        r.Ident = 1;
        r.GenreRessource = TypeGenreRessource(genre);
        r.IdentRessource = 77;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationPersonnelRessource>(
            QStringLiteral("RELATIONPERSONNELRESSOURCE"), {r}));
        const bool refuse = genre > uint8_t(TypeGenreRessource::Materiel);
        EXPECT_EQ(erreurs.contains(refus), refuse) << erreurs.toStdString();
        // An allowed genre looks the identifier up in its table, where it is no row.
        EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = 77")), !refuse) << erreurs.toStdString();
    }
}

// Teachers' relations written and read back, every field set.
TEST(NetRelationsProfesseurs, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t p1 = ProfesseurEssai(e, QStringLiteral("Roux")),
                   p2 = ProfesseurEssai(e, QStringLiteral("Blanc"));
    TypeMatiere m;
    e.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("HG");
    e.XiRelationProfMatiere->Creer(
        TypeRelationProfMatiere{0, p1, e.XiMatiere->Creer(m), true, true});
    e.XiRelationProfsIncompatibles->Creer(
        TypeRelationProfsIncompatibles{0, std::min(p1, p2), std::max(p1, p2)});
    TypeRelationProfNiveau r{};
    r.NumeroProf = p2;
    r.NumeroNiveau = e.XiNiveau->NumeroNiveau3EME();
    r.Ordre = 3;
    r.NombreMaxClasses = 2;
    r.CreationManuelle = true;
    e.XiRelationProfNiveau->Creer(r);
    EXPECT_EQ(
        VerifierAllerRetour(
            b,
            [](TBasesEcole &ACible) {
                PreparerProfesseurs(ACible, {QStringLiteral("Roux"), QStringLiteral("Blanc")});
            })
            .toStdString(),
        "");
}
