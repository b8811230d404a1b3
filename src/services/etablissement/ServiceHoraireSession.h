#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/HoraireSession.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The times of the places of a council session's day.
#define TAV_METHODES_IServiceHoraireSession(METHODE)                                               \
    METHODE(void, CreerSurModele, (VAR, TypeHoraireSession, AHoraireSession),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSession), (ENTREE, uint32_t, APlaceDansJour),   \
            (ENTREE, TypePositionPlage, APositionPlage), (CONST, TDateTime, AHoraire),             \
            (CONST, TBooleanArraySortie, AAffichageHeure), (SORTIE, uint32_t, ANumeroCree))        \
    METHODE(bool, CreerTableau, (ENTREE, uint32_t, ANumeroSession),                                \
            (OUVERT, uint32_t, ATableauPlaceDansJour),                                             \
            (OUVERT, TypePositionPlage, ATableauPositionPlage),                                    \
            (OUVERT, TDateTime, ATableauHoraire),                                                  \
            (OUVERT, TBooleanArraySortie, ATableauAffichageHeure))                                 \
    METHODE(void, ModifierHoraire, (ENTREE, uint32_t, ANumeroHoraireSession),                      \
            (CONST, TDateTime, AHoraire))                                                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroHoraireSession))                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauHorairesSession),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ReinitialiserHorairesPourUneSession, (ENTREE, uint32_t, ANumeroSession))
TAV_INTERFACE_DECRITE(IServiceHoraireSession, IInterface, "{BA59BC55-B822-456C-A2D8-6762A2357E82}",
                      TAV_METHODES_IServiceHoraireSession)

class TServiceHoraireSession : public TServiceDizudo, public IServiceHoraireSession {
    TAV_INTERFACES(TServiceHoraireSession, TServiceDizudo, IServiceHoraireSession)
    TAV_CLASSE(TServiceHoraireSession, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeHoraireSession &AHoraireSession, uint32_t &ANumeroCree) override;
    // The session is not checked: the table refuses a session that is not there.
    void Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage,
               const TDateTime &AHoraire, const TBooleanArraySortie &AAffichageHeure,
               uint32_t &ANumeroCree) override;
    // One transaction; arrays of different lengths are refused before anything is made.
    bool CreerTableau(uint32_t ANumeroSession, std::span<const uint32_t> ATableauPlaceDansJour,
                      std::span<const TypePositionPlage> ATableauPositionPlage,
                      std::span<const TDateTime> ATableauHoraire,
                      std::span<const TBooleanArraySortie> ATableauAffichageHeure) override;
    void ModifierHoraire(uint32_t ANumeroHoraireSession, const TDateTime &AHoraire) override;
    void Supprimer(uint32_t ANumeroHoraireSession) override;
    // No transaction of its own.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHorairesSession,
                                     TypeOptionOperationTableau AOption) override;
    // Each time of the session from the grid's time labels. A session or a grid without
    // places per sequence gives no time: EArgumentInvalide, nothing changed. A session that
    // cannot be read changes nothing.
    void ReinitialiserHorairesPourUneSession(uint32_t ANumeroSession) override;

protected:
    void DefinirProxies() override;
};
