#pragma once

#include "core/objets/Interface.h"

#include <QList>

#include <cstdint>

// What the grid models ask of the windows and the application above them: the user's
// parameters, the preferences that steer the effective dates, and the replacement window.
// Each is found in the process-wide extension dictionary; without one the grids use the
// defaults their models give.

// The user parameters the grids read.
enum TypeParamUtilProduit : uint8_t {
    TPU_AvecMessageDeConfirmation,
    TPU_AvecVerrouillageActifRencontre,
    TPU_AvecDeplacementActifRencontre,
    TPU_EtatPositionnementRencontre,
    TPU_AffichageCoursGenantsConseil,
    TPU_EnDiagCacherCoursNonGenants,
    TPU_AvecDeplacementActif,
    TPU_AvecConfirmerMessages,
    TPU_AvecSemainesCalendaires,
    TPU_AvecVerrouillageActif,
    TPU_AvecVerrouApresPlacementManuel,
    TPU_AvecOptionPlacerAmenagerSurPlacementManuel,
    TPU_AvecAffichagePremierGaevEleve
};

// Each reading answers whether the parameter was found; AValeur is left alone otherwise.
struct IFournisseurAccesParamUtilProduit : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B10}")
    virtual bool GetBooleen(TypeParamUtilProduit AParam, bool &AValeur) = 0;
    virtual bool GetEntier(TypeParamUtilProduit AParam, int32_t &AValeur) = 0;

protected:
    ~IFournisseurAccesParamUtilProduit() = default;
};

// The application-wide preferences of the effective dates: whether the date of actions and
// the date of display are chosen in the title bars of the timetable windows, and the first
// flag of every span that runs from a date on. Without a provider all three are off.
struct IPreferencesDateEffet : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B11}")
    virtual bool DateActionDansBandeaux() = 0;
    virtual bool DateAffichageDansBandeaux() = 0;
    virtual bool AvecOubli() = 0;

protected:
    ~IPreferencesDateEffet() = default;
};

// The replacement selection window, as the absence grids reach it. The values given to
// OuvrirFicheRemplacant are the window's own; the routines pass them through.
struct IFournisseurAccesFicheRemplacant : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B12}")
    virtual void OuvrirFicheRemplacant(uint32_t ARef, uint32_t ARef2, uint32_t ANumero1,
                                       uint32_t ANumero2, uint32_t AOptions, bool &AGere,
                                       bool &AChoisi) = 0;
    virtual void GetRemplacantsChoisis(uint32_t ACours, QList<uint32_t> &AProfesseurs,
                                       bool &AFenetreOuverte, bool &ATrouve) = 0;

protected:
    ~IFournisseurAccesFicheRemplacant() = default;
};
