/*
 * Checks how relation rows pass between their stored records and the live tables, and in which
 * versions their tables are stored. The reading tests build one stored record by hand, wrap it
 * with FichierAncien, let the target base read it, then compare the error text returned and the
 * row that results. Stored records name their targets by identifier and live rows by number, so a
 * target is made in the base first and its identifier looked up with IdentDeNumero. The last test
 * starts from live rows instead and expects an empty text from VerifierAllerRetour.
 */
#include "stored/NetBaseEcoleEssai.h"
#include "stored/PresenceTablesEssai.h"

#include "stored/agenda/NetRelationRencontreMatiere.h"
#include "stored/agenda/NetRelationSessionRencontreProfSalle.h"
#include "stored/classes/NetRelationRessourceEleve.h"
#include "stored/classes/NetRelationSalles.h"
#include "stored/professeurs/NetRelationRessourceGestionnaire.h"
#include "stored/stages/NetRelationSessionDeStageRessource.h"

#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRemplacantMatiere.h"
#include "school/professeurs/RelationRessourceGestionnaire.h"
#include "school/stages/RelationSessionDeStageRessource.h"

#include <gtest/gtest.h>

namespace {

// Gives null for an empty table as well as for one with two rows or more, so the callers' check
// for null also proves that the reading made exactly one row.
template <class T> const T *UniqueDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

// Both texts are counted in the error report, which separates a refusal of the genre from another
// failure of the same reference: that other failure leaves the count at 0 while the report is not
// empty.
const QString KGenreRessource = QStringLiteral("Article Ressource inexistant pour le genre");
const QString KGenreAuteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// The defaults go in first, so that the name and the site set after them win. The group of rooms
// and its member in the round trip are both made here, and only the relation between them tells
// which is which.
uint32_t SalleEssai(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypeSalle s;
    ABase.XiSalle->ValeursParDefautDe(s);
    s.Nom = ANom;
    s.NumeroSite = 0;
    return ABase.XiSalle->Creer(s);
}

// A meeting session.
uint32_t SessionEssai(TBaseEcoleEssai &ABase) {
    TypeSessionRencontre s;
    ABase.XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = QStringLiteral("Réunion T1");
    return ABase.XiSessionRencontre->Creer(s);
}

} // namespace

// Which bases store these relations: the minimum version, by the product that wrote the base
// where it depends on it.
TEST(NetRelationsRessources, SelonProduitEtVersion) {
    // A row gives the product, the version, the tables expected in such a base and those expected
    // to be absent. Version 12 appears for two products with opposite results: RELATIONSALLES is
    // expected with PKV_DORVANE and not with PKV_DIZUDO. Two rows can also enclose a limit:
    // RELATIONRESSOURCEGESTIONNAIRE is absent at 26.9 and present at 27.
    VerifierPresenceTables({
        {PKV_DORVANE,
         {12, 0, 0, 0},
         {"RELATIONSALLES", "RELATIONRESSOURCEELEVE", "RELATIONSESSIONDESTAGERESSOURCE"},
         {"RELATIONREMPLACANTMATIERE", "RELATIONRELATIONSMATIEREMEF", "RELATIONRENCONTREMATIERE"}},
        {PKV_DORVANE,
         {9, 0, 0, 0},
         {"RELATIONRESSOURCEELEVE"},
         {"RELATIONSESSIONDESTAGERESSOURCE"}},
        {PKV_DIZUDO,
         {12, 0, 0, 0},
         {},
         {"RELATIONSALLES", "RELATIONRESSOURCEELEVE", "RELATIONSESSIONDESTAGERESSOURCE"}},
        {PKV_TAV,
         {19, 0, 0, 0},
         {"RELATIONSALLES", "RELATIONRESSOURCEELEVE", "RELATIONREMPLACANTMATIERE",
          "RELATIONRENCONTRERESPONSABLE", "RELATIONSESSIONRENCONTREPROFSALLE"},
         {"RELATIONSESSIONDESTAGERESSOURCE", "RELATIONRENCONTREMATIERE"}},
        {PKV_DIZUDO,
         {20, 0, 0, 0},
         {"RELATIONSALLES", "RELATIONRELATIONSMATIEREMEF", "RELATIONRENCONTREMATIERE",
          "RELATIONSESSIONDESTAGERESSOURCE"},
         {"RELATIONSANCTIONSANCTIONSPRECEDENTES"}},
        {PKV_TAV,
         {24, 0, 0, 0},
         {"RELATIONSANCTIONSANCTIONSPRECEDENTES"},
         {"RELATIONRESSOURCEJOURDEMIPENSION", "RELATIONRESSOURCEGESTIONNAIRE"}},
        {PKV_TAV,
         {26, 9, 0, 0},
         {"RELATIONRESSOURCEJOURDEMIPENSION"},
         {"RELATIONRESSOURCEGESTIONNAIRE"}},
        {PKV_DIZUDO, {27, 0, 0, 0}, {"RELATIONRESSOURCEGESTIONNAIRE"}, {}},
    });
}

// The genres of an internship period's resource: a class or a group only; any other genre is
// refused, whatever the identifier; an ordinal beyond the enumeration too.
TEST(NetRelationSessionDeStageRessource, Genres) {
    // The genre is held as a plain byte so that the list can also carry 9, which the enumeration
    // does not name. The case without a known class writes the identifier 0 and still expects a
    // refusal: the genre is judged even when there is nothing to look up.
    const struct {
        const char *nom;
        uint8_t genre;
        bool classeConnue;
        bool refus;
    } cas[] = {
        {"classe", uint8_t(TypeGenreRessource::Classe), true, false},
        {"élève", uint8_t(TypeGenreRessource::Eleve), false, true},
        {"classe avec élève", uint8_t(TypeGenreRessource::Eleve), true, true},
        {"hors énumération", 9, true, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("4A"));
        TypeNetRelationSessionDeStageRessource r{};
        r.Ident = 1;
        r.IdentSessionDeStage = 0; // the period is required: one failure in every case
        r.GenreRessource = TypeGenreRessource(c.genre);
        r.IdentRessource = c.classeConnue ? cible.Base->XiClasse->IdentDeNumero(classe) : 0;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationSessionDeStageRessource>(
            QStringLiteral("RELATIONSESSIONDESTAGERESSOURCE"), {r}));
        // The count is compared, not the emptiness of the report: the missing period puts an error
        // there even in the case that accepts the resource.
        EXPECT_EQ(erreurs.count(KGenreRessource), c.refus ? 1 : 0) << erreurs.toStdString();
        const TypeRelationSessionDeStageRessource *lu =
            UniqueDe(cible.Base->XiRelationSessionDeStageRessource);
        ASSERT_NE(lu, nullptr) << erreurs.toStdString();
        // A refused reference reads as 0 while its row stays; for an accepted one the stored
        // identifier has become the number of the class.
        EXPECT_EQ(lu->NumeroRessource, c.refus ? 0u : classe);
        EXPECT_EQ(lu->NumeroSessionDeStage, 0u);
    }
}

// A resource's manager: the administration has no table, so it fails as a missing table and
// not by its genre, and the resource is still read; a resource genre within the sixteen the
// old files allowed but without a table fails the same way, one beyond them by its genre.
TEST(NetRelationRessourceGestionnaire, Genres) {
    // Refusal and reading are separate expectations because they are not opposites: for the
    // administration, refusGestionnaire is false and gestionnaireLu is false too, as the manager
    // is lost without the genre message.
    const struct {
        const char *nom;
        uint8_t genreRessource;
        TypeGenreIndividuAuteur genreGestionnaire;
        bool refusRessource, refusGestionnaire;
        bool ressourceLue, gestionnaireLu;
    } cas[] = {
        {"classe et élève", uint8_t(TypeGenreRessource::Classe), GIA_Eleve, false, false, true,
         true},
        {"administration", uint8_t(TypeGenreRessource::Classe), GIA_Administratif, false, false,
         true, false},
        {"genre 12 sans table", 12, GIA_Eleve, false, false, false, true},
        {"genre 16 refusé", 16, GIA_Eleve, true, false, false, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("4A"));
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Petit"));
        TypeNetRelationRessourceGestionnaire r{};
        r.Ident = 1;
        r.GenreRessource = TypeGenreRessource(c.genreRessource);
        // The identifiers of a real class and a real pupil are written in the four cases, so a
        // reference that comes back as 0 can be put down to its genre.
        r.IdentRessource = cible.Base->XiClasse->IdentDeNumero(classe);
        r.GenreGestionnaire = c.genreGestionnaire;
        r.IdentGestionnaire = cible.Base->XiEleve->IdentDeNumero(eleve);
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationRessourceGestionnaire>(
            QStringLiteral("RELATIONRESSOURCEGESTIONNAIRE"), {r}));
        EXPECT_EQ(erreurs.count(KGenreRessource), c.refusRessource ? 1 : 0)
            << erreurs.toStdString();
        EXPECT_EQ(erreurs.count(KGenreAuteur), c.refusGestionnaire ? 1 : 0)
            << erreurs.toStdString();
        // The report is empty just when both references were read. Genre 12 adds no genre message
        // and still fails here, which shows that a missing table is reported in other words.
        EXPECT_EQ(erreurs.isEmpty(), c.ressourceLue && c.gestionnaireLu) << erreurs.toStdString();
        const TypeRelationRessourceGestionnaire *lu =
            UniqueDe(cible.Base->XiRelationRessourceGestionnaire);
        ASSERT_NE(lu, nullptr) << erreurs.toStdString();
        EXPECT_EQ(lu->NumeroRessource, c.ressourceLue ? classe : 0u);
        EXPECT_EQ(lu->NumeroGestionnaire, c.gestionnaireLu ? eleve : 0u);
    }
}

// A meeting's two subjects may be none; the meeting itself is required.
TEST(NetRelationRencontreMatiere, ZeroAccepte) {
    // The second pass takes away the meeting alone, so the error it expects cannot come from the
    // subjects, which are 0 in both passes.
    for (const bool avecRencontre : {true, false}) {
        SCOPED_TRACE(avecRencontre);
        // The meetings have no stored form yet: read into a base that has one.
        TBasesEcole cible;
        TypeRencontre m;
        cible.Base->XiRencontre->ValeursParDefautDe(m);
        m.NumeroSessionRencontre = SessionEssai(*cible.Base);
        m.NumeroEleve = cible.Base->CreerEleve(QStringLiteral("Durand"));
        m.NumeroProfesseur = cible.Base->XiProfesseur->Creer(
            cible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana")));
        const uint32_t rencontre = cible.Base->XiRencontre->Creer(m);
        // Without this check a meeting refused by the table would have number 0, and the pass with
        // a meeting would no longer differ from the one without.
        ASSERT_NE(rencontre, 0u);
        // The empty braces leave both subject identifiers at 0, the value under test.
        TypeNetRelationRencontreMatiere r{};
        r.Ident = 1;
        r.IdentRencontre = avecRencontre ? cible.Base->XiRencontre->IdentDeNumero(rencontre) : 0;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationRencontreMatiere>(
            QStringLiteral("RELATIONRENCONTREMATIERE"), {r}));
        EXPECT_EQ(erreurs.isEmpty(), avecRencontre) << erreurs.toStdString();
        const TypeRelationRencontreMatiere *lu = UniqueDe(cible.Base->XiRelationRencontreMatiere);
        ASSERT_NE(lu, nullptr) << erreurs.toStdString();
        EXPECT_EQ(lu->NumeroRencontre, avecRencontre ? rencontre : 0u);
        EXPECT_EQ(lu->NumeroMatiere, 0u);
        EXPECT_EQ(lu->NumeroMatiereUtilisateur, 0u);
    }
}

// Rows of resources by genre, groups of rooms, substitutes' subjects, canteen days and the
// meeting rooms of teachers come back field by field.
TEST(NetRelationsRessources, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t classe = CreerClasseStockable(e, QStringLiteral("3C"));
    const uint32_t eleve = e.CreerEleve(QStringLiteral("Petit"));
    const uint32_t prof =
        e.XiProfesseur->Creer(e.NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana")));
    const uint32_t groupe = SalleEssai(e, QStringLiteral("Labos")),
                   salle = SalleEssai(e, QStringLiteral("Labo 1"));

    TypeRelationRessourceEleve re;
    e.XiRelationRessourceEleve->ValeursParDefautDe(re);
    re.GenreRessource = TypeGenreRessource::Classe;
    re.NumeroRessource = classe;
    re.NumeroEleve = eleve;
    re.DateDebut = 45170;
    // The half in the end date would reveal a stored form that drops the fraction of a day.
    re.DateFin = 45400.5;
    ASSERT_NE(e.XiRelationRessourceEleve->Creer(re), 0u);

    TypeRelationRessourceGestionnaire rg{};
    // Read before the classes: a room, read earlier.
    rg.GenreRessource = TypeGenreRessource::Salle;
    rg.NumeroRessource = groupe;
    rg.GenreGestionnaire = GIA_Professeur;
    rg.NumeroGestionnaire = prof;
    ASSERT_NE(e.XiRelationRessourceGestionnaire->Creer(rg), 0u);

    TypeRelationSalles rs{};
    rs.NumeroGroupe = groupe;
    rs.NumeroSalle = salle;
    rs.PrioriteSalle = 3;
    ASSERT_NE(e.XiRelationSalles->Creer(rs), 0u);

    TypeMatiere m;
    e.XiMatiere->ValeursParDefautDe(m);
    m.Libelle = m.Code = QStringLiteral("LATIN");
    TypeRelationRemplacantMatiere rm{};
    rm.NumeroRemplacant = prof;
    rm.NumeroMatiere = e.XiMatiere->Creer(m);
    ASSERT_NE(e.XiRelationRemplacantMatiere->Creer(rm), 0u);

    TypeRelationRessourceJourDemiPension rj{};
    rj.GenreRessource = TypeGenreRessource::Classe;
    rj.NumeroRessource = classe;
    // Takes a day the base already holds instead of creating one, which relies on this list not
    // being empty.
    rj.NumeroJourDeCycle = e.XiJourDeCycle->TousLesNumeros().last();
    ASSERT_NE(e.XiRelationRessourceJourDemiPension->Creer(rj), 0u);

    TypeRelationSessionRencontreProfSalle rp;
    e.XiRelationSessionRencontreProfSalle->ValeursParDefautDe(rp);
    rp.NumeroProfesseur = prof;
    rp.NumeroSalle = salle;
    rp.NumeroSessionRencontre = SessionEssai(e);
    ASSERT_NE(e.XiRelationSessionRencontreProfSalle->Creer(rp), 0u);

    // The pupils and the teachers' logins have no stored form yet.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // Runs on the second base and gives it the logins under the
                                      // same names as in the source. The record returned by
                                      // NouveauProfesseur is not passed to Creer, because the
                                      // teacher's row itself comes from the file.
                                      ACible.Base->LoginEleves();
                                      ACible.Base->NouveauProfesseur(QStringLiteral("Roux"),
                                                                     QStringLiteral("Ana"));
                                      ACible.Base->XiContraintesProfesseur->Vider();
                                  })
                  .toStdString(),
              "");
}
