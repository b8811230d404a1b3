#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/GenreValidationCompetence.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/tables/CompteurChangements.h"
#include "school/types/Note.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// A level a competence or an assessed item is graded with, worth a number of points.
struct TypeNiveauDAcquisition {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre;       // unique; 1 is the best
    QString Abreviation; // unique
    QString Libelle;     // unique
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
    TypeNote NbPoints; // NoteVide when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNiveauDAcquisition, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Ordre), TAV_CHAMP(Abreviation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Couleur), TAV_CHAMP(ActifPour), TAV_CHAMP(Modifiable),
                             TAV_CHAMP(NbPoints))

class TXiNiveauDAcquisition_Base : public TXiClientServeur<TypeNiveauDAcquisition> {
    TAV_CLASSE_XI(TXiNiveauDAcquisition_Base, TXiClientServeur_)
public:
    TXiNiveauDAcquisition_Base();

    // The scale levels first, best last (descending Ordre); then the others by Ordre.
    static int32_t ComparerNiveaux(const TypeNiveauDAcquisition &A,
                                   const TypeNiveauDAcquisition &B);

protected:
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexOrdre;
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexLibelle;
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexAbreviation;
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexAbreviationSansCasse;
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexOrigine;
    TIndexComparaison<TypeNiveauDAcquisition> *FIndexNiveaux;
};

// The points of the predefined levels and the point interval of each scale level are
// cached; the caches are recomputed after any change of the table, a rollback included,
// and after InvaliderCaches.
class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
    TAV_CLASSE_XI(TXiNiveauDAcquisition, TXiNiveauDAcquisition_Base)
public:
    // The same operations under the names their later readers use.
    template <class... A> decltype(auto) NiveauAbsent(A &&...AArguments) const {
        return NumeroAbsent(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) NiveauNonEvalue(A &&...AArguments) const {
        return NumeroNonEvalue(std::forward<A>(AArguments)...);
    }
    // The half-open interval [Min, Max) of points a scale level covers.
    struct TypeBornesNiveau {
        TypeOrigineCreationNiveauDAcquisition OrigineCreation;
        TypeNote Min;
        TypeNote Max;
    };

    TXiNiveauDAcquisition() : FChangements(*this) {}

    // The row's Modifiable flag.
    bool EstModifiable(uint32_t ANumero) const override;
    // The user's levels only.
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeNiveauDAcquisition &ARecord) const override;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    uint32_t TrouverNumero(const QString &AAbreviation, bool AIgnorerCasseEtAccents) const;
    // 0 for the user's origin.
    uint32_t NumeroDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) const;
    uint32_t NumeroExpert() const { return NumeroDOrigine(OCNDA_Expert); }
    uint32_t NumeroAcquis() const { return NumeroDOrigine(OCNDA_Acquis); }
    uint32_t NumeroEnCoursAcquisition() const { return NumeroDOrigine(OCNDA_EnCoursAcquisition); }
    uint32_t NumeroAbsent() const { return NumeroDOrigine(OCNDA_Absent); }
    uint32_t NumeroNonEvalue() const { return NumeroDOrigine(OCNDA_NonEvalue); }
    uint32_t NumeroDispense() const { return NumeroDOrigine(OCNDA_Dispense); }

    TypeOrigineCreationNiveauDAcquisition GetOrigine(uint32_t ANumero) const;
    int32_t GetOrdre(uint32_t ANumero) const;
    // NoteVide for a missing level.
    TypeNote GetNbPoints(uint32_t ANumero) const;
    TypeChoixValidationCompetence GetActifPour(uint32_t ANumero) const;
    bool EstActifPourEvaluations(uint32_t ANumero) const;
    bool EstActifPourCompetences(uint32_t ANumero) const;
    // The user's levels and the scale.
    bool EstNiveauDeMaitrise(uint32_t ANumero) const;
    bool EstNiveauEchelle(uint32_t ANumero) const;
    bool EstAcquis(uint32_t ANumero) const;
    bool EstNonAcquis(uint32_t ANumero) const;
    // Modifiable, or a mastery level, or the not-assessed one.
    bool EstAjustable(uint32_t ANumero) const;

    // By ascending Ordre.
    TCardinalDynArray NiveauxParOrdre() const;
    TCardinalDynArray NiveauxEchelle() const;
    TCardinalDynArray NiveauxAcquis() const;
    // By ascending Ordre, those offered for a kind of APour; the exempt level only with
    // AAvecDispense.
    TCardinalDynArray NiveauxActifs(TypeChoixValidationCompetence APour, bool AAvecDispense) const;
    // The smallest Ordre of at least 1, the first on a tie; 0 when none.
    uint32_t MeilleurNiveau(const TCardinalDynArray &ANiveaux) const;
    uint32_t NiveauEquivalentRestreint(uint32_t ANumero) const;
    TypeNote NbPointsExpert() const { return GetNbPoints(NumeroExpert()); }

    // NoteVide for 0; with AParOrigine the points cached for the level's origin (0.0 for a
    // user's level), else the row's own.
    TypeNote GetNbPointsNiveau(uint32_t ANumero, bool AParOrigine) const;
    // The level whose interval for AGenre holds the value (or whose points it is); 0 for
    // 0.0, a value that is no mark, or none.
    uint32_t NiveauDeValeur(TypeNote AValeur, TypeGenreValidationCompetence AGenre,
                            bool AArrondirAuSuperieur) const;
    // The points a scale level of ANiveaux (best first) may be given, two points clear of
    // its neighbours'; a lone level [0, 100]. NoteVide both when the level is not there.
    void BornesNbPointsAutorisees(const TCardinalDynArray &ANiveaux, uint32_t ANumero,
                                  TypeNote &AMin, TypeNote &AMax) const;
    bool EstNbPointsAutorise(uint32_t ANumero, TypeNote AValeur) const;
    void InvaliderCaches() { FVersionCaches = 0; }
    // The intervals of AGenre by ascending Min, as NiveauDeValeur reads them.
    const std::vector<TypeBornesNiveau> &Bornes(TypeGenreValidationCompetence AGenre) const;

private:
    void ActualiserCaches() const;
    TypeNote PointsDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) const {
        return FCacheNbPoints[AOrigine];
    }

    TCompteurChangementsXi FChangements;
    // Valid while equal to the change count; 0 is never one.
    mutable uint64_t FVersionCaches = 0;
    mutable std::array<TypeNote, NombreOriginesNiveauDAcquisition> FCacheNbPoints{};
    // The level of each origin, as of the same count, so that a conversion does no lookup.
    mutable std::array<uint32_t, NombreOriginesNiveauDAcquisition> FCacheNumeros{};
    mutable std::array<std::vector<TypeBornesNiveau>, NombreGenresValidationCompetence>
        FCacheBornes;
};
