#pragma once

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

// The places of a council session's grid where a participant (teacher, pupil, guardian,
// staff) cannot be convened, as intervals kept merged per session and participant. The array
// forms of adding and removing run in one transaction under OOT_AnnulerSiErreur and report a
// failed participant by one of its rows in the session (0 when it has none).
#define TAV_METHODES_IServiceIndisponibiliteParticipantConseil(METHODE)                            \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSession), (ENTREE, uint32_t, APlaceDebut),      \
            (ENTREE, uint32_t, APlaceFin), (ENTREE, TypeParticipantConseil, AGenreParticipant),    \
            (ENTREE, uint32_t, ANumeroParticipant), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierPlaces, (ENTREE, uint32_t, ANumeroIndisponibiliteParticipantConseil),    \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin))                        \
    METHODE(void, DecalerSurModification,                                                          \
            (ENTREE, uint32_t, ANumeroIndisponibiliteParticipantConseil),                          \
            (ENTREE, int32_t, AOffSetDateDebut), (ENTREE, int32_t, ADureeParJourSession))          \
    METHODE(TPtr<IResultat>, DecalerTableauSurModification,                                        \
            (OUVERT, uint32_t, ATableauIndisposParticipant), (ENTREE, int32_t, AOffSetDateDebut),  \
            (ENTREE, int32_t, ADureeParJourSession),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverAuParticipantConseil, (ENTREE, uint32_t, ANumeroSession),                 \
            (ENTREE, TypeParticipantConseil, AGenreParticipant),                                   \
            (ENTREE, uint32_t, ANumeroParticipant), (ENTREE, uint32_t, AEffaceDebut),              \
            (ENTREE, uint32_t, AEffaceFin))                                                        \
    METHODE(TPtr<IResultat>, EnleverAuParticipantConseilTableau,                                   \
            (ENTREE, uint32_t, ANumeroSession),                                                    \
            (ENTREE, TypeParticipantConseil, AGenreParticipant),                                   \
            (OUVERT, uint32_t, ATableauParticipant), (OUVERT, uint32_t, ATableauPlaces),           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AjouterAuParticipantConseil, (ENTREE, uint32_t, ANumeroSession),                 \
            (ENTREE, TypeParticipantConseil, AGenreParticipant),                                   \
            (ENTREE, uint32_t, ANumeroParticipant), (ENTREE, uint32_t, AAjoutDebut),               \
            (ENTREE, uint32_t, AAjoutFin))                                                         \
    METHODE(TPtr<IResultat>, AjouterAuParticipantConseilTableau,                                   \
            (ENTREE, uint32_t, ANumeroSession),                                                    \
            (ENTREE, TypeParticipantConseil, AGenreParticipant),                                   \
            (OUVERT, uint32_t, ATableauParticipant), (OUVERT, uint32_t, ATableauPlaces),           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroIndisponibiliteParticipantConseil))         \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauIndisponibilitesParticipantConseil),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceIndisponibiliteParticipantConseil, IInterface,
                      "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}",
                      TAV_METHODES_IServiceIndisponibiliteParticipantConseil)

class TServiceIndisponibiliteParticipantConseil : public TServiceDizudo,
                                                  public IServiceIndisponibiliteParticipantConseil {
    TAV_INTERFACES(TServiceIndisponibiliteParticipantConseil, TServiceDizudo,
                   IServiceIndisponibiliteParticipantConseil)
    TAV_CLASSE(TServiceIndisponibiliteParticipantConseil, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
               TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
               uint32_t &ANumeroCree) override;
    void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    // The interval keeps its date and time when the session's first day moves
    // AOffSetDateDebut days later. Places are unsigned: what would fall before place 0 is cut
    // off, and an interval left with nothing goes.
    void DecalerSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                int32_t AOffSetDateDebut, int32_t ADureeParJourSession) override;
    TPtr<IResultat>
    DecalerTableauSurModification(std::span<const uint32_t> ATableauIndisposParticipant,
                                  int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
                                  TypeOptionOperationTableau AOption) override;
    void EnleverAuParticipantConseil(uint32_t ANumeroSession,
                                     TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AEffaceDebut,
                                     uint32_t AEffaceFin) override;
    TPtr<IResultat> EnleverAuParticipantConseilTableau(
        uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
        std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
        TypeOptionOperationTableau AOption) override;
    void AjouterAuParticipantConseil(uint32_t ANumeroSession,
                                     TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AAjoutDebut,
                                     uint32_t AAjoutFin) override;
    TPtr<IResultat> AjouterAuParticipantConseilTableau(
        uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
        std::span<const uint32_t> ATableauParticipant, std::span<const uint32_t> ATableauPlaces,
        TypeOptionOperationTableau AOption) override;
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
