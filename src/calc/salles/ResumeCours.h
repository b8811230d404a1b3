#pragma once

// A one-line summary of a course (place, teachers, classes, rooms, subject) and the lines of
// a list that shows such summaries in five sortable columns: what the distribution reports
// of the relations it gave another room, and what the report list of a distribution shows.

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

class TBaseViVur;

struct TypeResumeCours {
    // The course's identifier value, which finds the course back after renumbering.
    uint32_t Ident = 0;
    QString StrPlaceEtDuree;
    QString StrProfs;
    QString StrMatiere;
    // Classes, groups and class parts.
    QString StrClasses;
    QString StrSalles;
    QString StrHint;

    // Every field but the subject, over ADomaine.
    static TypeResumeCours FromCours(const TBaseViVur &ABase, uint32_t ACours,
                                     TypeDomaine ADomaine);
    // The relation's course over ADomaine x the relation's weeks; the relation's own resource
    // then fills its column alone (a teacher with the relation's subject).
    static TypeResumeCours FromRcr(const TBaseViVur &ABase, uint32_t ARcr, TypeDomaine ADomaine);
};

// Columns from 1: place, teacher, class, room, subject; any other is "???".
class TLignesResumeCours {
public:
    static constexpr int32_t cNombreColonnes = 5;

    explicit TLignesResumeCours(const TBaseViVur &ABase) : FBase(ABase) {}

    void Ajouter(const TypeResumeCours &AResume) { FLignes.append(AResume); }
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    const TypeResumeCours &Ligne(int32_t ALigne) const { return FLignes[ALigne]; }
    uint32_t IdentDeLigne(int32_t ALigne) const { return FLignes[ALigne].Ident; }
    // The first line of the identifier; -1 when none.
    int32_t LigneDIdent(uint32_t AIdent) const;
    // The courses of the lines, in line order, those deleted since left out.
    TCardinalDynArray CoursDesLignes(std::span<const int32_t> ALignes) const;

    static QString TitreColonne(int32_t AColonne);
    QString TexteCellule(int32_t ALigne, int32_t AColonne) const;
    QString Hint(int32_t ALigne, bool &ANonVide) const;

    // -1: the lines stay in the order they were added.
    void SetColonneTri(int32_t AColonne) { FColonneTri = AColonne; }
    int32_t ColonneTri() const { return FColonneTri; }
    // Sorts the lines by the sort column in the user's locale; with AConserver the lines of
    // both lists follow their courses to their new rows (a course no longer listed is
    // dropped). Answers the number of lines.
    int32_t Recalculer(QList<int32_t> &ASelection, QList<int32_t> &AAutres, bool AConserver);

private:
    const TBaseViVur &FBase;
    QList<TypeResumeCours> FLignes;
    int32_t FColonneTri = -1;
};
