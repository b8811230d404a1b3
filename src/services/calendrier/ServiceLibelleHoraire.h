#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceLibelleHoraireVerifie.h"

#include "school/calendrier/LibelleHoraire.h"

#include "core/dates/DateHeure.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The times shown at the start and end of each place of the day.
#define TAV_METHODES_IServiceLibelleHoraire(METHODE)                                               \
    METHODE(void, ModifierHoraire, (ENTREE, TypePositionPlage, APosition),                         \
            (ENTREE, uint32_t, APlaceDansJour), (CONST, TDateTime, AHoraire))                      \
    METHODE(void, ModifierAffichageEcran, (ENTREE, TypePositionPlage, APosition),                  \
            (ENTREE, uint32_t, APlaceDansJour), (ENTREE, bool, AAfficher))                         \
    METHODE(void, ModifierAffichageImpression, (ENTREE, TypePositionPlage, APosition),             \
            (ENTREE, uint32_t, APlaceDansJour), (ENTREE, bool, AAfficher))                         \
    METHODE(void, Remplir, (ENTREE, TypePositionPlage, APosition),                                 \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, bool, ARepercuter),                          \
            (ENTREE, bool, ADepuisSaisie), (CONST, TDateTime, AHoraire))                           \
    METHODE(void, InitialiserParDefaut, (CONST, TDateTime, AHoraire))
TAV_INTERFACE_DECRITE(IServiceLibelleHoraire, IInterface, "{03941B21-F8F2-455B-B1E1-35AF189E5C7F}",
                      TAV_METHODES_IServiceLibelleHoraire)

// One row per (place, position) for the places 0 to the places per day. A pair without a
// row is refused ("Position-Place incorrects").
// It also answers the time-label check through IServiceLibelleHoraireVerifie, with the same
// default labels.
class TServiceLibelleHoraire : public TServiceDizudo,
                               public IServiceLibelleHoraire,
                               public IServiceLibelleHoraireVerifie {
    TAV_INTERFACES(TServiceLibelleHoraire, TServiceDizudo, IServiceLibelleHoraire,
                   IServiceLibelleHoraireVerifie)
    TAV_CLASSE(TServiceLibelleHoraire, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                         const TDateTime &AHoraire) override;
    void ModifierAffichageEcran(TypePositionPlage APosition, uint32_t APlaceDansJour,
                                bool AAfficher) override;
    void ModifierAffichageImpression(TypePositionPlage APosition, uint32_t APlaceDansJour,
                                     bool AAfficher) override;
    // From an entry: the one time, or with ARepercuter every later time shifted by the
    // change. Otherwise every place from APlaceDebut filled from AHoraire, with the display
    // of the labels at the sequences' edges. One transaction.
    void Remplir(TypePositionPlage APosition, uint32_t APlaceDebut, bool ARepercuter,
                 bool ADepuisSaisie, const TDateTime &AHoraire) override;
    // Every row made again; with a time, the day filled from it and the meals' time limits
    // set. One transaction.
    void InitialiserParDefaut(const TDateTime &AHoraire) override;

protected:
    void DefinirProxies() override;

private:
    template <class F>
    void ModifierLibelle(TypePositionPlage APosition, uint32_t APlace, F AChanger);
};
