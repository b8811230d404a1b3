/*
 * Checks how partner identifiers held in older room and subject rows are recovered while a file is
 * read. Each reading test builds a file with both tables, reads it into a base opened for a given
 * version, product and partner number, then lists the sources and identifiers that the base has
 * gained. The partner number selects the source name, and the version decides whether anything is
 * recovered at all. The list of identifiers is built after the last read, and its order follows
 * the order in which tables and rows were read.
 */
#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetSalle.h"
#include "stored/cours/NetMatiere.h"
#include "stored/socle/ActionRecuperationIdPartenaire.h"

#include "school/classes/Salle.h"

#include <gtest/gtest.h>

namespace {

TypeNetSalleAvant27_0_0 Salle(uint32_t AIdent, const QString &ANom, const QString &APartenaire) {
    TypeNetSalleAvant27_0_0 s{};
    s.Ident = AIdent;
    s.Nom = ANom;
    s.NombreDOccurences = 1;
    s.IDPartenaire = APartenaire;
    return s;
}

TypeNetMatiereAvant27 Matiere(uint32_t AIdent, const QString &ALibelle,
                              const QString &APartenaire) {
    TypeNetMatiereAvant27 m{};
    m.Ident = AIdent;
    m.Libelle = ALibelle;
    m.IDPartenaire = APartenaire;
    return m;
}

// FichierAncien is given one record type at a time, so a second file is made only to take its
// MATIERE table and put it into the room file. Both tables are passed even when a list is empty.
QByteArray Fichier(const QList<TypeNetSalleAvant27_0_0> &ASalles,
                   const QList<TypeNetMatiereAvant27> &AMatieres) {
    return RemplacerTable(
        FichierAncien<TypeNetSalleAvant27_0_0>(QStringLiteral("SALLE"), ASalles),
        QStringLiteral("MATIERE"),
        TableDeSection(FichierAncien<TypeNetMatiereAvant27>(QStringLiteral("MATIERE"), AMatieres),
                       QStringLiteral("MATIERE")));
}

} // namespace

TEST(ActionRecuperationIdPartenaire, NomsDesSources) {
    EXPECT_EQ(TActionRecuperationIdPartenaire::NomSource(1), QStringLiteral("ITALIE"));
    EXPECT_EQ(TActionRecuperationIdPartenaire::NomSource(8), QStringLiteral("PLURILOGIC"));
    // The values next to 1 and 8 and both ends of uint8_t have no name. The cast to int makes a
    // failure print a number, since a uint8_t would be streamed as a character.
    for (const uint8_t g : {0, 2, 7, 9, 255})
        EXPECT_EQ(TActionRecuperationIdPartenaire::NomSource(g), QString()) << int(g);
}

// Files of 25 and 26 recover the identifiers of every table into one source per partner,
// made once in the source table; an empty identifier makes nothing; other partner kinds and
// other versions drop them without an error.
TEST(ActionRecuperationIdPartenaire, SelonLaVersionEtLePartenaire) {
    // Three rows but two identifiers: S2 has an empty one. The same bytes serve every case, so the
    // results differ only through the version and partner given to the base.
    const QByteArray fichier =
        Fichier({Salle(1, QStringLiteral("S1"), QStringLiteral("ID-S1")),
                 Salle(2, QStringLiteral("S2"), QString())},
                {Matiere(1, QStringLiteral("Maths"), QStringLiteral("ID-M1"))});
    struct Cas {
        TypeVersion version;
        uint8_t partenaire;
        QStringList sources;
        int identifiants;
    };
    // The third case fails on the partner, 3 having no source name, and the fourth on the version,
    // 24 being just below the range.
    const Cas cas[] = {
        {{26, 0, 0, 0}, 8, {QStringLiteral("PLURILOGIC")}, 2},
        {{25, 0, 0, 0}, 1, {QStringLiteral("ITALIE")}, 2},
        {{26, 0, 0, 0}, 3, {}, 0},
        {{24, 0, 0, 0}, 8, {}, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.partenaire));
        TBasesEcole cible(false, c.version, PKV_TAV, c.partenaire);
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        EXPECT_EQ(ids.Sources, c.sources);
        ASSERT_EQ(ids.Identifiants.size(), c.identifiants);
        // The cases without identifiers end here: their source list is empty, and first() below
        // needs at least one element.
        if (!c.identifiants) continue;
        // The subjects are read before the rooms.
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Matiere);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("ID-M1"));
        // The identifier must point to the number that the subject has in the base read into, so
        // it is found again by its label.
        EXPECT_EQ(ids.Identifiants[0].Ressource,
                  cible.Base->XiMatiere->MatieresDeLibelle(QStringLiteral("Maths"), false).first());
        EXPECT_EQ(ids.Identifiants[1].Genre, RP_Salle);
        EXPECT_EQ(ids.Identifiants[1].Valeur, QStringLiteral("ID-S1"));
        EXPECT_EQ(ids.Identifiants[1].Ressource,
                  cible.Base->XiSalle->NumeroSalleDeNom(QStringLiteral("S1")));
        for (const auto &i : ids.Identifiants) EXPECT_EQ(i.Source, c.sources.first());
        const TypeSourceIdentifiant *source = cible.Base->XiSourceIdentifiant->GetArticleExistant(
            cible.Base->XiSourceIdentifiant->NumeroDeNom(c.sources.first()));
        EXPECT_TRUE(source->IdentifiantInterne.isEmpty());
    }
}

// Two rows of one identifier: the identifier table's unique key refuses the second, which is
// reported under that row; both rows are read, and so are the tables after them.
TEST(ActionRecuperationIdPartenaire, DoublonSignale) {
    // Four rows carry an identifier and three are kept: the subject's X, the X of S1 and the Y of
    // S3. S3 comes after the refused row to show that recovery goes on past it.
    const QByteArray fichier = Fichier({Salle(1, QStringLiteral("S1"), QStringLiteral("X")),
                                        Salle(2, QStringLiteral("S2"), QStringLiteral("X")),
                                        Salle(3, QStringLiteral("S3"), QStringLiteral("Y"))},
                                       {Matiere(1, QStringLiteral("Maths"), QStringLiteral("X"))});
    TBasesEcole cible(false, {26, 0, 0, 0}, PKV_TAV, 8);
    const QString erreurs = cible.Lire(fichier);
    EXPECT_EQ(erreurs.count(QStringLiteral("LireArticle SALLE : Erreur de convertion")), 1)
        << erreurs.toStdString();
    for (const char *nom : {"S1", "S2", "S3"})
        EXPECT_NE(cible.Base->XiSalle->NumeroSalleDeNom(QString::fromLatin1(nom)), 0u) << nom;
    const TIdentifiantsPartenairesLus ids(*cible.Base);
    // The subject's "X" is of another genre: no duplicate.
    ASSERT_EQ(ids.Identifiants.size(), 3);
    // The first room read keeps the identifier; S2 does not replace it.
    EXPECT_EQ(ids.Identifiants[1].Ressource,
              cible.Base->XiSalle->NumeroSalleDeNom(QStringLiteral("S1")));
    EXPECT_EQ(ids.Identifiants[2].Valeur, QStringLiteral("Y"));
}

// A second file read into the same base finds the partner's source and makes no other.
TEST(ActionRecuperationIdPartenaire, SourceFaiteUneFois) {
    TBasesEcole cible(false, {26, 0, 0, 0}, PKV_TAV, 1);
    EXPECT_EQ(cible.Lire(Fichier({Salle(1, QStringLiteral("S1"), QStringLiteral("A"))}, {})),
              QString());
    // The room has another identifier, name and partner value than in the first file, so nothing
    // clashes and only the source is shared.
    EXPECT_EQ(cible.Lire(Fichier({Salle(5, QStringLiteral("S2"), QStringLiteral("B"))}, {}))
                  .toStdString(),
              "");
    const TIdentifiantsPartenairesLus ids(*cible.Base);
    EXPECT_EQ(ids.Sources, QStringList{QStringLiteral("ITALIE")});
    // The second read adds to the identifiers of the first, so the room of the second file comes
    // at index 1.
    ASSERT_EQ(ids.Identifiants.size(), 2);
    EXPECT_EQ(ids.Identifiants[1].Source, QStringLiteral("ITALIE"));
    EXPECT_EQ(ids.Identifiants[1].Ressource,
              cible.Base->XiSalle->NumeroSalleDeNom(QStringLiteral("S2")));
}
