/*
 * Declares the service for the unavailable intervals of participants in a council session. Row
 * methods take an interval number. Methods on a participant take the session, the kind and the
 * participant number, and rely on TIntervallesIndisponibilite to turn a range of places into row
 * changes. The shifting methods serve a change of the session's first day and may end in a
 * modification, a deletion or nothing at all.
 */
#pragma once

#include "verify/contrats/ServicesIndisponibilitesConseil.h"

#include "services/conseils/IntervallesIndisponibilite.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/types/Conseil.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

class TServiceIndisponibiliteParticipantConseil : public TServiceDizudo,
                                                  public IServiceIndisponibiliteParticipantConseil {
    TAV_INTERFACES(TServiceIndisponibiliteParticipantConseil, TServiceDizudo,
                   IServiceIndisponibiliteParticipantConseil)
    TAV_CLASSE(TServiceIndisponibiliteParticipantConseil, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Adds a row as given, without looking at the participant's other intervals; ANumeroCree
    // receives its number.
    void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
               TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
               uint32_t &ANumeroCree) override;
    // Replaces both ends; the session and participant of the row cannot be changed this way.
    void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    // The interval keeps its date and time when the session's first day moves
    // AOffSetDateDebut days later. Places are unsigned: what would fall before place 0 is cut
    // off, and an interval left with nothing goes.
    void DecalerSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                int32_t AOffSetDateDebut, int32_t ADureeParJourSession) override;
    // One offset and one day length apply to the whole array, so the rows should belong to
    // sessions that moved alike and have equally long days.
    TPtr<IResultat>
    DecalerTableauSurModification(std::span<const uint32_t> ATableauIndisposParticipant,
                                  int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
                                  TypeOptionOperationTableau AOption) override;
    void EnleverAuParticipantConseil(uint32_t ANumeroSession,
                                     TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AEffaceDebut,
                                     uint32_t AEffaceFin) override;
    // All participants of one call share the session, the kind and the list of places. A mixed
    // group needs one call for each kind.
    TPtr<IResultat> EnleverAuParticipantConseilTableau(
        uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
        std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
        TypeOptionOperationTableau AOption) override;
    // Works on one participant and one range, from AAjoutDebut to AAjoutFin; the array form takes
    // a list of places instead.
    void AjouterAuParticipantConseil(uint32_t ANumeroSession,
                                     TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AAjoutDebut,
                                     uint32_t AAjoutFin) override;
    TPtr<IResultat> AjouterAuParticipantConseilTableau(
        uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
        std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
        TypeOptionOperationTableau AOption) override;
    // Checks that the row exists, then deletes it, both in one transaction. The shifting and range
    // methods use it too, so a change to its checks reaches them as well.
    void Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) override;
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauIndisponibilitesParticipantConseil,
                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    using TActionPlaces = void (TIntervallesIndisponibilite::*)(std::span<const uint32_t>);
    // Each participant's runs of places added or removed; a failure reported by the
    // participant's first row in the session.
    TPtr<IResultat> ParcourirParticipants(uint32_t ASession, TypeParticipantConseil AGenre,
                                          std::span<const uint32_t> AParticipants,
                                          std::span<const uint32_t> APlaces,
                                          TypeOptionOperationTableau AOption,
                                          const TPtr<IEditionResultatOperationTableau> &APartiel,
                                          TActionPlaces AAction);
};
