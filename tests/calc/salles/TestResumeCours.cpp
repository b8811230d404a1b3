/*
 * Checks the text summary of a course and the line list that shows such summaries in columns. The
 * first test builds a small school base with one placed course and compares the summary made from
 * the whole course with those made from two of its resource relations. The second fills a list by
 * hand on a separate base, then reads titles, cells and line numbers before and after sorting.
 * Line numbers hold only for the latest recalculation, whereas a course's Ident keeps leading to
 * its line.
 */
#include "calc/salles/ResumeCours.h"

#include "calc/EcoleCalculEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {

// The course number feeds FromCours and the two relation numbers feed FromRcr. The other three
// links are made without keeping their numbers.
struct TResumeCoursEssai : TEcoleCalculEssai {
    uint32_t Math = 0, Prof1 = 0, Prof2 = 0, Classe1 = 0, S1 = 0, S2 = 0;
    uint32_t CoursMath = 0, RelProf = 0, RelSalle = 0;
    void SetUp() override {
        SemainesAB(10);
        Construire([&] {
            Math = Matiere(u"MATHS"_s);
            Prof1 = Prof(u"DURAND"_s);
            Prof2 = Prof(u"MARTIN"_s);
            Classe1 = Classe(u"3A"_s);
            S1 = Salle(u"S1"_s);
            S2 = Salle(u"S2"_s);
            CoursMath = CoursPlace(2, 0, DomainePlein);
            RelProf = Lier(CoursMath, G::Professeur, Prof1);
            // The subject is written on the first teacher's relation alone, by reading the record,
            // changing it and storing it under the same number. That is why MATHS is expected from
            // RelProf and from neither the course nor the room relation.
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(RelProf);
            r.NumeroMatiere = Math;
            Base->XiRelationCoursRessource->Modifier(RelProf, r);
            Lier(CoursMath, G::Professeur, Prof2);
            Lier(CoursMath, G::Classe, Classe1);
            RelSalle = Lier(CoursMath, G::Salle, S1);
            Lier(CoursMath, G::Salle, S2);
        });
    }
};

} // namespace

// The course's texts fill every column but the subject; a relation narrows its own column to
// its resource, and a teacher's relation brings its subject.
TEST_F(TResumeCoursEssai, DuCoursEtDUneRelation) {
    const TypeResumeCours c = TypeResumeCours::FromCours(*Base, CoursMath, DomainePlein);
    EXPECT_EQ(c.Ident, Base->XiCours->GetExistant(CoursMath).Ident);
    EXPECT_FALSE(c.StrPlaceEtDuree.isEmpty());
    // Teachers are looked for one by one, which leaves their order and separator open. The rooms
    // are compared whole, so "S1, S2" fixes both.
    EXPECT_TRUE(c.StrProfs.contains(u"DURAND"_s) && c.StrProfs.contains(u"MARTIN"_s));
    EXPECT_EQ(c.StrClasses, u"3A"_s);
    EXPECT_EQ(c.StrSalles, u"S1, S2"_s);
    EXPECT_TRUE(c.StrMatiere.isEmpty());

    const TypeResumeCours p = TypeResumeCours::FromRcr(*Base, RelProf, DomainePlein);
    EXPECT_TRUE(p.StrProfs.contains(u"DURAND"_s));
    EXPECT_FALSE(p.StrProfs.contains(u"MARTIN"_s));
    EXPECT_EQ(p.StrMatiere, u"MATHS"_s);
    // Narrowing stops at the relation's own column: the teacher's summary still names both rooms.
    EXPECT_EQ(p.StrSalles, u"S1, S2"_s);

    const TypeResumeCours s = TypeResumeCours::FromRcr(*Base, RelSalle, DomainePlein);
    EXPECT_EQ(s.StrSalles, u"S1"_s);
    EXPECT_TRUE(s.StrMatiere.isEmpty());
    EXPECT_EQ(s.StrProfs, c.StrProfs);
}

TEST(TLignesResumeCours, ColonnesTriEtSelection) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TCardinalDynArray cours;
    {
        const TPtr<ITransactionBase> tr = base->DebuterTransaction(false);
        for (int i = 0; i < 3; ++i) cours.append(CreerCours(*base, DomainePlein));
        tr->Commit();
    }
    TLignesResumeCours lignes(*base);
    // Neither the classes nor the rooms arrive in sorted order, so each of the two sorts below has
    // to move lines.
    const QString classes[] = {u"4B"_s, u"3A"_s, u"5C"_s};
    for (int i = 0; i < 3; ++i) {
        TypeResumeCours r;
        // The Ident ties a line to its course. LigneDIdent and CoursDesLignes have nothing else
        // here to link them.
        r.Ident = base->XiCours->GetExistant(cours[i]).Ident;
        r.StrClasses = classes[i];
        r.StrSalles = u"S%1"_s.arg(3 - i);
        lignes.Ajouter(r);
    }
    struct Cas {
        int32_t Colonne;
        QString Titre;
    };
    // Valid columns are 1 to 5. Columns 0 and 6 sit just outside and must give the marker text,
    // both as title and as cell.
    const Cas titres[] = {{0, u"???"_s},    {1, u"Place"_s}, {2, u"Professeur"_s},
                          {3, u"Classe"_s}, {4, u"Salle"_s}, {5, u"Matière"_s},
                          {6, u"???"_s}};
    for (const Cas &c : titres) {
        EXPECT_EQ(TLignesResumeCours::TitreColonne(c.Colonne), c.Titre);
        if (c.Titre == u"???"_s) {
            EXPECT_EQ(lignes.TexteCellule(0, c.Colonne), u"???"_s);
        }
    }
    EXPECT_EQ(lignes.TexteCellule(0, 3), u"4B"_s);

    // Sorted by class, the selected line (4B) and the kept one (5C) follow their courses.
    lignes.SetColonneTri(3);
    QList<int32_t> selection{0}, autres{2};
    EXPECT_EQ(lignes.Recalculer(selection, autres, true), 3);
    EXPECT_EQ(lignes.TexteCellule(0, 3), u"3A"_s);
    EXPECT_EQ(lignes.TexteCellule(1, 3), u"4B"_s);
    EXPECT_EQ(lignes.TexteCellule(2, 3), u"5C"_s);
    EXPECT_EQ(selection, QList<int32_t>{1});
    EXPECT_EQ(autres, QList<int32_t>{2});
    lignes.SetColonneTri(4);
    lignes.Recalculer(selection, autres, false);
    EXPECT_EQ(lignes.TexteCellule(0, 4), u"S1"_s);

    // A deleted course is left out of the selection's courses.
    const int32_t ligneSupprimee = lignes.LigneDIdent(base->XiCours->GetExistant(cours[1]).Ident);
    {
        const TPtr<ITransactionBase> tr = base->DebuterTransaction(false);
        base->XiCours->SupprimerNumero(cours[1]);
        tr->Commit();
    }
    // No recalculation follows the deletion, so the list still has three lines and asking for all
    // of them must give two courses.
    const int32_t toutes[] = {0, 1, 2};
    const TCardinalDynArray restants = lignes.CoursDesLignes(toutes);
    EXPECT_EQ(restants.size(), 2);
    EXPECT_FALSE(restants.contains(cours[1]));
    EXPECT_GE(ligneSupprimee, 0);
    EXPECT_EQ(lignes.LigneDIdent(12345678), -1);
}
