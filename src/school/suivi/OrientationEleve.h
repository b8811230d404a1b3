/*
 * Declares the table of pupils' orientation rows and the lookups made on it. A row ties a pupil, a
 * stage and a rank to an orientation, a speciality, an option, an establishment and a zone, each
 * held as a number in another table. The base class keeps references to those tables and the
 * indexes; the derived class adds const queries that rely on them. Queries named after
 * orientations return row numbers of this table, which GetNumeroEleve can turn into pupils.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/Zone.h"
#include "school/suivi/AvisOrientation.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/Specialite.h"
#include "school/types/GenreOrientation.h"

#include <QString>
#include <cstdint>
#include <span>

// One row of a pupil's orientation: a wish, an opinion or a decision at one stage and rank.
struct TypeOrientationEleve {
    uint32_t Ident;
    uint32_t NumeroEleve; // with the stage and rank, unique
    TypeGenreOrientation GenreOrientation;
    // Rank within one pupil's stage. Ranks 1 and 2 for pupil 12 at the same stage are two rows; a
    // second rank 1 there would break the unique index.
    uint32_t Ordre;
    uint32_t NumeroOrientation;   // 0: none
    // A speciality has an orientation of its own, yet the row stores both numbers. A row filed
    // under another orientation is not among those OrientationsDeSpecialiteEtOption looks for.
    uint32_t NumeroSpecialite;    // 0: none
    uint32_t NumeroEtablissement; // 0: none
    uint32_t NumeroOption;        // 0: none
    QString Commentaire;
    uint32_t NumeroZone; // 0: none
    TypeAvisOrientation AvisConseil;
    TypeOrigineSaisieOrientation OrigineSaisie;
    QString AvisDetaille;
    TypeReponseParent AcceptationDesParents;
};
// Lists the fields in declaration order; keep the two in step when a field is added or moved.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOrientationEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(GenreOrientation), TAV_CHAMP(Ordre),
                             TAV_CHAMP(NumeroOrientation), TAV_CHAMP(NumeroSpecialite),
                             TAV_CHAMP(NumeroEtablissement), TAV_CHAMP(NumeroOption),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NumeroZone), TAV_CHAMP(AvisConseil),
                             TAV_CHAMP(OrigineSaisie), TAV_CHAMP(AvisDetaille),
                             TAV_CHAMP(AcceptationDesParents))

class TXiOrientationEleve_Base : public TXiClientServeur<TypeOrientationEleve> {
    TAV_CLASSE_XI(TXiOrientationEleve_Base, TXiClientServeur_)
public:
    // The tables are held by reference, so they must be built before this one and outlive it.
    TXiOrientationEleve_Base(TXiEleve &AEleves, TXiEtablissement &AEtablissements,
                             TXiOption &AOptions, TXiOrientation &AOrientations,
                             TXiSpecialite &ASpecialites, TXiZone &AZones);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiEtablissement &FEtablissements;
    TXiOption &FOptions;
    TXiOrientation &FOrientations;
    TXiSpecialite &FSpecialites;
    TXiZone &FZones;
    TIndexComparaison<TypeOrientationEleve> *FIndexEleveGenreOrdre; // unique
    // Orientation comes first, so this index serves a search on the orientation alone, with the
    // speciality, or with all three. A search by option or speciality alone needs the separate
    // indexes below.
    TIndexComparaison<TypeOrientationEleve> *FIndexOrientationSpecialiteOption;
    TIndexComparaison<TypeOrientationEleve> *FIndexEtablissement;
    TIndexComparaison<TypeOrientationEleve> *FIndexOption;
    TIndexComparaison<TypeOrientationEleve> *FIndexSpecialite;
    TIndexComparaison<TypeOrientationEleve> *FIndexZone;
};

class TXiOrientationEleve : public TXiOrientationEleve_Base {
    TAV_CLASSE_XI(TXiOrientationEleve, TXiOrientationEleve_Base)
public:
    using TXiOrientationEleve_Base::TXiOrientationEleve_Base;

    // At most one row can answer, because the three arguments form the unique key.
    uint32_t NumeroDeEleveGenreOrdre(uint32_t AEleve, TypeGenreOrientation AGenre,
                                     uint32_t AOrdre) const;
    // By stage, then rank.
    TCardinalDynArray OrientationsDeEleve(uint32_t AEleve) const;
    // Can return several rows, one for each rank the pupil has at that stage.
    TCardinalDynArray OrientationsDeEleveEtGenre(uint32_t AEleve,
                                                 TypeGenreOrientation AGenre) const;
    TCardinalDynArray OrientationsElevesDeOrientation(uint32_t AOrientation) const;
    TCardinalDynArray OrientationsDeEtablissement(uint32_t AEtablissement) const;
    TCardinalDynArray OrientationsDeOption(uint32_t AOption) const;
    TCardinalDynArray OrientationsDeSpecialite(uint32_t ASpecialite) const;
    TCardinalDynArray OrientationsDeZone(uint32_t AZone) const;
    // The rows of the speciality's own orientation, with that speciality and option.
    TCardinalDynArray OrientationsDeSpecialiteEtOption(uint32_t ASpecialite,
                                                       uint32_t AOption) const;
    // Compared on as many leading fields as there are non-zero arguments, one at least: an
    // orientation 0 with a speciality still compares the orientation alone, against 0.
    TCardinalDynArray OrientationsDeOrientationSpecialiteOption(uint32_t AOrientation,
                                                                uint32_t ASpecialite,
                                                                uint32_t AOption) const;
    // ANumero is a row of this table, not a pupil.
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    // Distinct pupils, in the pupils' name order.
    TCardinalDynArray ElevesDeOrientation(uint32_t AOrientation) const;
    // Ascending.
    TCardinalDynArray OrientationsDeOrientationPourEleves(uint32_t AOrientation,
                                                          std::span<const uint32_t> AEleves) const;
    TCardinalDynArray
    OrientationsDeOrientationSpecialitePourEleves(uint32_t AOrientation, uint32_t ASpecialite,
                                                  std::span<const uint32_t> AEleves) const;

private:
    // ANombre is the number of leading fields compared. Orientation 7, speciality 3 and option 0
    // give 2, so the option is ignored; 7, 0, 0 gives 1.
    TCardinalDynArray DeOrientation(uint32_t AOrientation, uint32_t ASpecialite, uint32_t AOption,
                                    int32_t ANombre) const;
    // Both arguments hold plain numbers, rows first and pupils second, so the compiler cannot
    // catch a mix-up of the two kinds.
    TCardinalDynArray PourEleves(const TCardinalDynArray &ANumeros,
                                 std::span<const uint32_t> AEleves) const;
};
