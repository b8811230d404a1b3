/*
 * Declares two interfaces for the times when a council or one of its participants is unavailable.
 * Each interface is written once as a list macro that applies METHODE to every operation, and the
 * list is then handed to TAV_INTERFACE_DECRITE with the interface's name, base and identifier.
 * Councils are addressed by their number alone, participants by session, kind and number together,
 * because a participant's number does not say which kind it belongs to. Operations on a single
 * target return void, while the Tableau forms take a TypeOptionOperationTableau and return an
 * IResultat. Places are unsigned, but the participants' shift operations take signed offsets, so a
 * move can go either way.
 */
#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/IndisponibiliteConseil.h"
#include "school/types/Conseil.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The council-unavailability services, declared here because the council-unavailability
// checks of this layer call them; the services layer implements them.

// The places of its session's grid where a council cannot be placed, as intervals kept
// merged per council. Creer, CreerSurModele and ModifierPlaces write what they are given;
// the array forms of adding and removing take each run of consecutive places.
#define TAV_METHODES_IServiceIndisponibiliteConseil(METHODE)                                       \
    METHODE(void, CreerSurModele, (VAR, TypeIndisponibiliteConseil, AIndisponibiliteConseil),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroConseil), (ENTREE, uint32_t, APlaceDebut),      \
            (ENTREE, uint32_t, APlaceFin), (SORTIE, uint32_t, ANumeroCree))                        \
    METHODE(void, ModifierPlaces, (ENTREE, uint32_t, ANumeroIndisponibiliteConseil),               \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin))                        \
    METHODE(TPtr<IResultat>, ModifierPlacesTableau,                                                \
            (OUVERT, uint32_t, ATableauIndisponibilitesConseil), (ENTREE, uint32_t, APlaceDebut),  \
            (ENTREE, uint32_t, APlaceFin), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, EnleverAuConseil, (ENTREE, uint32_t, ANumeroConseilDeClasse),                    \
            (ENTREE, uint32_t, AEffaceDebut), (ENTREE, uint32_t, AEffaceFin))                      \
    METHODE(TPtr<IResultat>, EnleverAuConseilTableau, (OUVERT, uint32_t, ATableauConseilDeClasse), \
            (OUVERT, uint32_t, ATableauPlaces), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, AjouterAuConseil, (ENTREE, uint32_t, ANumeroConseilDeClasse),                    \
            (ENTREE, uint32_t, AAjoutDebut), (ENTREE, uint32_t, AAjoutFin))                        \
    METHODE(TPtr<IResultat>, AjouterAuConseilTableau, (OUVERT, uint32_t, ATableauConseilDeClasse), \
            (OUVERT, uint32_t, ATableauPlaces), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroIndisponibiliteConseil))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauIndisponibilitesConseil),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))
// Two sorts of number pass through this interface, both plain uint32_t, so the compiler cannot
// catch a mix-up: ModifierPlaces, Supprimer and their Tableau forms take the number of an
// unavailability row, while Creer and the Enlever and Ajouter operations take the number of a
// council. Since Creer and ModifierPlaces write their bounds as given, a caller whose interval may
// overlap an existing one should go through AjouterAuConseil, which keeps the intervals merged. In
// the array forms, ATableauPlaces lists single places, not pairs of bounds: 3, 4, 5, 9 stands for
// two runs, 3 to 5 and 9 alone.
TAV_INTERFACE_DECRITE(IServiceIndisponibiliteConseil, IInterface,
                      "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
                      TAV_METHODES_IServiceIndisponibiliteConseil)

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
