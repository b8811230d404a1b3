#pragma once

#include "calc/grille/InfoGrilleDim.h"
#include "core/conteneurs/Domaine.h"

#include <QString>

#include <cstdint>

// The standard shared dimensions of the school displays: which rows begin a teaching
// sequence, and a place coded as band and row (place = row + band x rows per band).
//
// Both counts divide: a grid block read from a damaged base may hold 0, so the setters
// refuse a count below 1 and the operations that divide raise the same error while a count
// is still 0, rather than dividing by zero.

TAV_EXCEPTION(EDimensionGrilleIncorrecte, Exception)

struct IInfoCommunePlaceStd : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B01}")
    virtual int32_t CoderPlace(int32_t ATranche, TypeHoraire AHoraire) = 0;
    // Fills both outputs; true when the place falls inside the bands.
    virtual bool DecoderPlace(int32_t APlace, int32_t &ATranche, TypeHoraire &AHoraire) = 0;
    virtual void SetDecalageSequences(TypeHoraire AHoraire) = 0;
};

class TInfoCommuneSequenceStd : public TInfoCommuneDim {
public:
    TInfoCommuneSequenceStd() = default;

    // H past AHoraireMax is the end of the day, stored as the end of the row before it.
    TypeInfoHoraire GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire AHoraireMax) override;
    // The clock text of a row (of its end with AFin); empty here.
    virtual QString LibelleHoraire(bool AFin, TypeHoraire AHoraire);
    // The name of a sequence; empty here.
    virtual QString LibelleSequence(int32_t ANumero, bool AIncomplete);
    // The user's edits of those labels; nothing here.
    virtual void SetLibelleHoraire(bool AAvecFin, TypeHoraire ANumero, const QString &ATexte);
    virtual void SetLibelleSequence(int32_t ANumero, const QString &ATexte);

    int32_t NombreHoraires() { return GetNbHoraires(); }
    int32_t PlacesParSequence() const { return FPlacesParSequence; }
    int32_t PlacesParMoitie() const { return FPlacesParMoitie; }
    TypeHoraire DecalageSequences() const { return FDecalageSequences; }

protected:
    // Raise EDimensionGrilleIncorrecte below 1.
    void SetNombreHoraires(int32_t ANombre);
    void SetPlacesParSequence(int32_t ANombre);
    // 0: no half marks.
    void SetPlacesParMoitie(int32_t ANombre) { FPlacesParMoitie = ANombre; }
    void SetDecalage(TypeHoraire AHoraire) { FDecalageSequences = AHoraire; }
    // Raises when the rows per band are still 0.
    int32_t NombreHorairesVerifie();

private:
    int32_t FPlacesParSequence = 0;
    int32_t FPlacesParMoitie = 0;
    TypeHoraire FDecalageSequences = 0;
};

class TInfoCommunePlaceStd : public TInfoCommuneSequenceStd, public IInfoCommunePlaceStd {
    TAV_INTERFACES(TInfoCommunePlaceStd, TInfoCommuneSequenceStd, IInfoCommunePlaceStd)
public:
    TInfoCommunePlaceStd() = default;

    int32_t CoderPlace(int32_t ATranche, TypeHoraire AHoraire) override;
    // Division truncating toward zero; true when APlace < rows x bands.
    bool DecoderPlace(int32_t APlace, int32_t &ATranche, TypeHoraire &AHoraire) override;
    void SetDecalageSequences(TypeHoraire AHoraire) override { SetDecalage(AHoraire); }

    int32_t NombreTranches() const { return FNombreTranches; }

protected:
    void SetNombreTranches(int32_t ANombre) { FNombreTranches = ANombre; }

private:
    int32_t FNombreTranches = 0;
};

// The place (CoderPlace of the position's single band and its first row) and the weeks
// (GetDomaineConcerne of the grid) of a position; false when the grid's shared dimension
// codes no place or the grid gives no domain.
bool PlaceEtDomaineDePosition(IInfoGrilleDim &AGrille, const TypePosition &APosition,
                              int32_t &APlace, TypeDomaine &ADomaine);
