#pragma once

#include "calc/grille/InfoCours.h"
#include "core/conteneurs/ListeCardinal.h"

// The moving shape of a course being dragged, or the outline of a proposed best place: a
// course information, a target position and the bands selected for the move.
//
// It holds its course: a placed course gets one holder (AddRef) and a special marker one
// marker count (IncRefMarqueur); a course in any other state is not counted. The last marker
// of a special marker frees it.
class TMarqueur {
public:
    // ATranchesSupp are added to the marker's bands, ATranchesMoins left out of the selection;
    // a course picked up from several bands starts with no selection unless
    // ASelectionnerRecommandees. Nothing left (or no course): an empty marker.
    static TMarqueur *CreateDeplacement(TInfoCours *ACours, std::span<const int32_t> ATranchesSupp,
                                        std::span<const int32_t> ATranchesMoins,
                                        bool ASelectionnerRecommandees);
    static TMarqueur *CreateMeilleurePlace(const TypePosition &APosition, TInfoCours *ACours);
    TMarqueur(const TMarqueur &) = delete;
    TMarqueur &operator=(const TMarqueur &) = delete;
    ~TMarqueur();

    // With the current selection; an empty result takes the position's bands.
    void PositionnerMarqueur(const TypePosition &APosition);
    // The selection keeps only the given bands the position covers.
    void PositionnerMarqueurEtSelection(const TypePosition &APosition,
                                        std::span<const int32_t> ATranchesSelec);
    void _PositionnerSelection(const TypePosition &APosition, bool AAussiTranchesFixes);
    void _Positionner(const TypePosition &APositionSelec,
                      const TypeEnsembleInteger &ATranchesFixes);
    // Only for a marker picked up from several bands.
    void ToggleTrancheSelectionnee(int32_t ATranche);
    void ViderSelection() { FTranchesSelectionnees.Clear(); }
    // The bands both the course and the marker cover, ascending.
    void ReinitialiserSelection();

    TypePosition PositionSelectionnee() const;
    // The one origin band, -1 when there are several or none.
    int32_t MonoTranche() const;
    TypeListeInteger TranchesHorsOrigine() const;
    bool CoincideAvec(const TypePosition &APosition) const;
    bool EstInchange() const;
    // True when the move only stretches or shrinks the course where it stands, keeping its
    // first or its last lane in AInfoGrilleDim's display order.
    bool EstRetaillagePurOuInchange(IInfoGrilleDim &AInfoGrilleDim) const;
    bool EstVide() const { return FPositionMarqueur.EstVide() && FTranchesSelectionnees.IsEmpty(); }
    bool EstManuel() const;
    bool EstSimule() const;
    bool EstNonPlace() const;
    bool EstNonPlaceOuExterne() const;

    void RestaurerMarquesBlocsSelectionnes();

    TInfoCours *InfoCours() const { return FInfoCours; }
    const TypePosition &PositionMarqueur() const { return FPositionMarqueur; }
    const TypeListeInteger &TranchesSelectionnees() const { return FTranchesSelectionnees; }
    const TypeListeInteger &TranchesRecommandees() const { return FTranchesRecommandees; }
    const TypeListeInteger &TranchesOrigines() const { return FTranchesOrigines; }

private:
    TMarqueur() = default;
    void Prendre(TInfoCours *ACours);
    // Placed or special marker: the states a marker counts and compares with.
    bool CoursCompte() const;

    TInfoCours *FInfoCours = nullptr;
    TypePosition FPositionMarqueur;
    TypeListeInteger FTranchesSelectionnees;
    TypeListeInteger FTranchesRecommandees;
    TypeListeInteger FTranchesOrigines;
};
