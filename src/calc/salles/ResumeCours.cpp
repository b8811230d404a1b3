/*
 * Builds one-line text summaries of courses and keeps them as the rows of a sortable list. A
 * summary starts from a course, or from one relation of it, in which case the relation's own
 * resource replaces the full list in its column. Rows hold finished text plus the course
 * identifier, so they do not follow later changes to the base; only the identifier leads back to a
 * live course. Column numbers start at 1, and a single mapping from number to field serves both
 * display and sorting. Sorting reorders the rows themselves, so row indices held by a caller go
 * stale unless they are passed through the recalculation.
 */
#include "calc/salles/ResumeCours.h"

#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"
#include "queries/cours/RequetesVisuCours.h"
#include "queries/dates/RequetesVisuPlaces.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <QHash>

#include <algorithm>

// These entries declare the column titles, which are loaded by the names ResumeCours_RS_... when a
// title is asked for.
TAV_RESSOURCE(ResumeCours, RS_Place, "Place")
TAV_RESSOURCE(ResumeCours, RS_Professeur, "Professeur")
TAV_RESSOURCE(ResumeCours, RS_Classe, "Classe")
TAV_RESSOURCE(ResumeCours, RS_Salle, "Salle")
TAV_RESSOURCE(ResumeCours, RS_Matiere, "Matière")

namespace {

const QString cSeparateurResume = QStringLiteral(", ");

// Shared by titles and cells, so an unknown column looks the same in both.
QString TexteColonneInconnue() { return QStringLiteral("???"); }

// Points into AResume, so the result is valid only while that summary lives and stays in place.
// Null for a column outside 1 to 5, which callers must test or exclude beforehand.
const QString *ChampDeColonne(const TypeResumeCours &AResume, int32_t AColonne) {
    switch (AColonne) {
    case 1: return &AResume.StrPlaceEtDuree;
    case 2: return &AResume.StrProfs;
    case 3: return &AResume.StrClasses;
    case 4: return &AResume.StrSalles;
    case 5: return &AResume.StrMatiere;
    default: return nullptr;
    }
}

} // namespace

// Each query object may be absent from the base; the columns it would fill then stay empty instead
// of the call failing. StrMatiere is left empty here, and FromRcr fills it for a teacher.
TypeResumeCours TypeResumeCours::FromCours(const TBaseViVur &ABase, uint32_t ACours,
                                           TypeDomaine ADomaine) {
    const TypeCours &c = ABase.XiCours->GetExistant(ACours);
    TypeResumeCours r;
    r.Ident = c.Ident;
    if (const TRequetesVisuPlaces *places = ABase.RequetesVisuPlaces)
        r.StrPlaceEtDuree = places->StrJourHorairesPlage(ABase.XiCours->GetPlace(ACours), c.Duree);
    if (const TRequetesVisuCours *visu = ABase.RequetesVisuCours) {
        r.StrProfs = visu->StrNomsProfsDeCoursSurDomaine(ACours, ADomaine, MNP_Nom_Prenom, false,
                                                         cSeparateurResume);
        r.StrClasses =
            visu->StrCours(ACours, ADomaine, Partie_Nom, false, cSeparateurResume, false);
        r.StrSalles =
            visu->StrNomsSalleDeCoursSurDomaine(ACours, ADomaine, false, cSeparateurResume);
    }
    // In developer mode the hint carries the course's current number, not its identifier: course
    // 42 gives "[42] ".
    if (ModeDeveloppeur()) r.StrHint = QStringLiteral("[%1] ").arg(ACours);
    return r;
}

// Starts with the summary of the whole course, then overwrites one column, so the other columns
// still list everything the course uses on those weeks.
TypeResumeCours TypeResumeCours::FromRcr(const TBaseViVur &ABase, uint32_t ARcr,
                                         TypeDomaine ADomaine) {
    const TypeRelationCoursRessource &rel = ABase.XiRelationCoursRessource->GetExistant(ARcr);
    TypeResumeCours r = FromCours(ABase, rel.NumeroCours, ADomaine * rel.DomaineRelation);
    const TRequetesVisuRessource *visu = ABase.RequetesVisuRessource;
    // Without the name queries the column is emptied, not left with the course's full list, which
    // would wrongly pass for the relation's resource.
    switch (rel.GenreRessource) {
    case TypeGenreRessource::Professeur:
        r.StrProfs = visu ? visu->StrNomRessource(rel.GenreRessource, rel.NumeroRessource,
                                                  MNP_Nom_Prenom, Partie_Nom, {})
                          : QString();
        // Number 0 means no subject, and existence is checked before the record is read; otherwise
        // the subject column stays empty.
        if (rel.NumeroMatiere != 0 && ABase.XiMatiere->Existe(rel.NumeroMatiere))
            r.StrMatiere = ABase.XiMatiere->GetExistant(rel.NumeroMatiere).Libelle;
        break;
    case TypeGenreRessource::Salle:
        r.StrSalles = visu ? visu->StrNomSalle(rel.NumeroRessource) : QString();
        break;
    // Every genre other than teacher and room lands in the class column, replacing what the course
    // summary put there.
    default:
        r.StrClasses = visu ? visu->StrNomRessource(rel.GenreRessource, rel.NumeroRessource,
                                                    MNP_Nom_Prenom, Partie_Nom, {})
                            : QString();
        break;
    }
    return r;
}

int32_t TLignesResumeCours::LigneDIdent(uint32_t AIdent) const {
    for (int32_t i = 0; i < NombreLignes(); ++i)
        if (FLignes[i].Ident == AIdent) return i;
    return -1;
}

TCardinalDynArray TLignesResumeCours::CoursDesLignes(std::span<const int32_t> ALignes) const {
    // One pass over the courses maps identifiers to their current numbers, so each requested line
    // then costs a single lookup. The map is rebuilt at each call because numbers can change
    // between calls.
    QHash<uint32_t, uint32_t> numeros;
    for (uint32_t n : FBase.XiCours->TousLesNumeros())
        numeros.insert(FBase.XiCours->GetExistant(n).Ident, n);
    TCardinalDynArray r;
    for (int32_t l : ALignes)
        if (l >= 0 && l < NombreLignes())
            if (const auto it = numeros.constFind(FLignes[l].Ident); it != numeros.constEnd())
                r.append(it.value());
    return r;
}

QString TLignesResumeCours::TitreColonne(int32_t AColonne) {
    switch (AColonne) {
    case 1: return ChargerChaineRessourceTraduite(ResumeCours_RS_Place);
    case 2: return ChargerChaineRessourceTraduite(ResumeCours_RS_Professeur);
    case 3: return ChargerChaineRessourceTraduite(ResumeCours_RS_Classe);
    case 4: return ChargerChaineRessourceTraduite(ResumeCours_RS_Salle);
    case 5: return ChargerChaineRessourceTraduite(ResumeCours_RS_Matiere);
    default: return TexteColonneInconnue();
    }
}

// ALigne must be a valid row, as it is not checked; only an unknown column is tolerated.
QString TLignesResumeCours::TexteCellule(int32_t ALigne, int32_t AColonne) const {
    const QString *champ = ChampDeColonne(FLignes[ALigne], AColonne);
    return champ ? *champ : TexteColonneInconnue();
}

QString TLignesResumeCours::Hint(int32_t ALigne, bool &ANonVide) const {
    const QString &h = FLignes[ALigne].StrHint;
    ANonVide = !h.isEmpty();
    return h;
}

int32_t TLignesResumeCours::Recalculer(QList<int32_t> &ASelection, QList<int32_t> &AAutres,
                                       bool AConserver) {
    const auto enIdents = [this](const QList<int32_t> &ALignes) {
        TCardinalDynArray r;
        for (int32_t l : ALignes)
            if (l >= 0 && l < NombreLignes()) r.append(FLignes[l].Ident);
        return r;
    };
    // Rows are turned into identifiers before the sort, since an index means nothing afterwards.
    // With identifiers 7 and 3 in rows 0 and 1 and row 0 selected, 7 is remembered; if the sort
    // swaps them, the selection becomes row 1.
    const TCardinalDynArray selection = AConserver ? enIdents(ASelection) : TCardinalDynArray();
    const TCardinalDynArray autres = AConserver ? enIdents(AAutres) : TCardinalDynArray();
    // The range check also guarantees that ChampDeColonne is never null in the comparison. The
    // sort is stable, so rows with equal text keep the order they had before this call.
    if (FColonneTri >= 1 && FColonneTri <= cNombreColonnes)
        std::stable_sort(FLignes.begin(), FLignes.end(),
                         [c = FColonneTri](const TypeResumeCours &A, const TypeResumeCours &B) {
                             // Case-sensitive, as the list's own comparison.
                             return ComparerTexteLocale(*ChampDeColonne(A, c),
                                                        *ChampDeColonne(B, c), 0) < 0;
                         });
    // Without AConserver both lists are left exactly as the caller passed them.
    if (AConserver) {
        const auto enLignes = [this](const TCardinalDynArray &AIdents) {
            QList<int32_t> r;
            for (uint32_t ident : AIdents)
                if (const int32_t l = LigneDIdent(ident); l >= 0) r.append(l);
            return r;
        };
        ASelection = enLignes(selection);
        AAutres = enLignes(autres);
    }
    return NombreLignes();
}
