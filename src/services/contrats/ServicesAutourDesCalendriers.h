/*
 * Gathers three interfaces used around calendars: a listener told of calendar changes, the
 * alternances and the meeting sessions. The listener has a form for one calendar and a form for a
 * list; the list form carries a single operation kind, so a batch mixing kinds needs one call for
 * each. A session is made from a whole record or from separate values. The separate values leave
 * out the gaps between meetings and the publication settings, which have setters of their own to
 * call with the number that Creer hands back.
 */
#pragma once

// The listeners and services the calendar services call that are built later, declared by the
// operations they need: their implementations complete them.

#include "services/contrats/ServiceClasse.h"

#include "calc/contrats/NotifieurCSCache.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/agenda/SessionRencontre.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// What a calendar listener is told happened to a calendar.
enum TypeNotifieurDiffusionModificationCalendrier : uint8_t {
    // Takes the value 0, as the first enumerator without an explicit number. There is no neutral
    // value in this enumeration, so a zero-initialised variable of this type already reads as a
    // creation; set the kind explicitly before passing it to a listener.
    NCOC_Creer,
    // The one kind named for a moment before its operation. A listener that needs to tell deletion
    // from the other kinds has to test this value, as no second kind stands for a deletion already
    // done.
    NCOC_AvantSupprimer,
    // A separate value from the rank and model changes below, not a mask covering them: the
    // enumerators count 0, 1, 2, 3, 4, so this is 2. A listener comparing with this value alone
    // does not react to NCOC_ModifierRang or NCOC_ChangerModele and must name those as well if it
    // depends on them.
    NCOC_Modifier,
    // Has the value 3 because three enumerators precede it. Inserting a new kind above it would
    // make it 4 and shift the next one too, which matters wherever the number itself is kept or
    // exchanged; adding at the end leaves the present numbers alone.
    NCOC_ModifierRang,
    // The last kind, with the value 4. No count or end marker follows it, so code that walks
    // through the kinds has to stop after this one, and a kind added below it means revisiting
    // such loops. The uint8_t base can hold numbers well beyond 4, so a cast from a raw byte can
    // give a value that matches no enumerator; a switch on the kind needs to allow for that.
    NCOC_ChangerModele
};
// Gives the enumeration its names as UTF-16 literals, listed in the order of the enumerators: the
// fourth text, NCOC_ModifierRang, stands in the place of the value 3. Keep both lists in the same
// order and of the same length when a kind is added or moved. The texts are written out by hand,
// so renaming an enumerator does not change its text here. The macro names the type, so it has to
// come after the enumeration's declaration.
TAV_INFO_TYPE_ENUMERATION(TypeNotifieurDiffusionModificationCalendrier, u"NCOC_Creer",
                          u"NCOC_AvantSupprimer", u"NCOC_Modifier", u"NCOC_ModifierRang",
                          u"NCOC_ChangerModele")

// The calendar displays, told through the base's invokers.
#define TAV_METHODES_INotificationCSModificationCalendrier(METHODE)                                \
    METHODE(void, ModificationCalendrier, (ENTREE, uint32_t, ANumeroCalendrier),                   \
            (ENTREE, TypeNotifieurDiffusionModificationCalendrier, ATypeOperation))                \
    METHODE(void, ModificationCalendriers, (OUVERT, uint32_t, ANumeroCalendriers),                 \
            (ENTREE, TypeNotifieurDiffusionModificationCalendrier, ATypeOperation))
TAV_INTERFACE_DECRITE(INotificationCSModificationCalendrier, IInterface,
                      "{A41F6D28-7C93-4B1E-8E05-2D6B9F3C71A4}",
                      TAV_METHODES_INotificationCSModificationCalendrier)

// The alternances (week patterns): the only writer of their domains.
#define TAV_METHODES_IServiceAlternance(METHODE)                                                   \
    METHODE(void, ModifierDomaineAlternance, (ENTREE, uint32_t, ANumeroAlternance),                \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, ModifierChoixFrequence, (ENTREE, uint32_t, ANumeroAlternance),                   \
            (CONST, TypeChoixFrequencePlace, AChoixFrequence))                                     \
    METHODE(void, ModifierCode, (ENTREE, uint32_t, ANumeroAlternance), (CONST, QString, ACode))    \
    METHODE(void, ModifierNumerateur, (ENTREE, uint32_t, ANumeroAlternance),                       \
            (ENTREE, uint32_t, ANumerateur))                                                       \
    METHODE(void, Creer, (ENTREE, TypeOrigineCreationAlternance, AOrigineCreation),                \
            (CONST, QString, ACode), (ENTREE, uint32_t, ANumerateur),                              \
            (CONST, TypeChoixFrequencePlace, AChoixFrequence), (CONST, TypeDomaine, ADomaine),     \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, SupprimerpourCalendrierhebdoInutilisees)
TAV_INTERFACE_DECRITE(IServiceAlternance, IInterface, "{92D53126-5302-44C8-81D9-A0B8C8449B85}",
                      TAV_METHODES_IServiceAlternance)

// The meeting sessions: creation, one setter per field (none moves a meeting: callers run the
// meeting service around a change of start or length) and deletion with everything that
// hangs on a session.
#define TAV_METHODES_IServiceSessionRencontre(METHODE)                                             \
    METHODE(void, CreerSurModele, (VAR, TypeSessionRencontre, ASessionRencontre),                  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelle), (CONST, TDateTime, AJour),                    \
            (ENTREE, uint32_t, ADebutSession), (ENTREE, uint32_t, ADuree),                         \
            (ENTREE, uint32_t, ADureeRencontre), (ENTREE, uint32_t, ANumeroPeriodeCalendrier),     \
            (ENTREE, bool, AAvecCoursExceptionnels), (ENTREE, bool, AAvecCoursGAEV),               \
            (ENTREE, bool, ASansProfesseurAbsent), (ENTREE, bool, AIntegrerElevesRattaches),       \
            (ENTREE, bool, ADoublerDureeRencontreParDefaut),                                       \
            (ENTREE, bool, ADoublerDureeRencontrePPx),                                             \
            (ENTREE, TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre),                      \
            (ENTREE, TypeGenreChoixClasseRencontre, AChoixClasseRencontre),                        \
            (ENTREE, TypeVoeuRencontre, AVoeuDefautProfesseurs),                                   \
            (ENTREE, TypeVoeuRencontre, AVoeuDefautResponsables), (SORTIE, uint32_t, ANumeroCree)) \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroSessionRencontre),                    \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierJour, (ENTREE, uint32_t, ANumeroSessionRencontre),                       \
            (CONST, TDateTime, AJour))                                                             \
    METHODE(void, ModifierDebut, (ENTREE, uint32_t, ANumeroSessionRencontre),                      \
            (ENTREE, uint32_t, ADebutSession))                                                     \
    METHODE(void, ModifierDuree, (ENTREE, uint32_t, ANumeroSessionRencontre),                      \
            (ENTREE, uint32_t, ADuree))                                                            \
    METHODE(void, ModifierPeriodeCalendrier, (ENTREE, uint32_t, ANumeroSessionRencontre),          \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier))                                          \
    METHODE(TPtr<IResultat>, ModifierPeriodeCalendrierTableau,                                     \
            (OUVERT, uint32_t, ATableauSessionsRencontre),                                         \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierDureeRencontre, (ENTREE, uint32_t, ANumeroSessionRencontre),             \
            (ENTREE, uint32_t, ADuree))                                                            \
    METHODE(void, ModifierDureeInterRencontresProfesseurs,                                         \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, uint32_t, ADureeInterRencontresProfesseurs))                                  \
    METHODE(void, ModifierDureeInterRencontresResponsables,                                        \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, uint32_t, ADureeInterRencontresResponsables))                                 \
    METHODE(void, ModifierDoublerDureeRencontreParDefaut,                                          \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, bool, ADoublerDureeRencontreParDefaut))                                       \
    METHODE(void, ModifierDoublerDureeRencontrePPx, (ENTREE, uint32_t, ANumeroSessionRencontre),   \
            (ENTREE, bool, ADoublerDureeRencontrePPx))                                             \
    METHODE(void, ModifierAvecCoursExceptionnels, (ENTREE, uint32_t, ANumeroSessionRencontre),     \
            (ENTREE, bool, AAvecCoursExceptionnels))                                               \
    METHODE(void, ModifierAvecCoursGAEV, (ENTREE, uint32_t, ANumeroSessionRencontre),              \
            (ENTREE, bool, AAvecCoursGAEV))                                                        \
    METHODE(void, ModifierSansProfesseurAbsent, (ENTREE, uint32_t, ANumeroSessionRencontre),       \
            (ENTREE, bool, ASansProfesseurAbsent))                                                 \
    METHODE(void, ModifierIntegrerElevesRattaches, (ENTREE, uint32_t, ANumeroSessionRencontre),    \
            (ENTREE, bool, AIntegrerElevesRattaches))                                              \
    METHODE(void, ModifierChoixMatiereRencontre, (ENTREE, uint32_t, ANumeroSessionRencontre),      \
            (ENTREE, TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre))                      \
    METHODE(void, ModifierChoixClasseRencontre, (ENTREE, uint32_t, ANumeroSessionRencontre),       \
            (ENTREE, TypeGenreChoixClasseRencontre, AChoixClasseRencontre))                        \
    METHODE(void, ModifierVoeuDefautProfesseurs, (ENTREE, uint32_t, ANumeroSessionRencontre),      \
            (ENTREE, TypeVoeuRencontre, AVoeuDefautProfesseurs))                                   \
    METHODE(void, ModifierVoeuDefautResponsables, (ENTREE, uint32_t, ANumeroSessionRencontre),     \
            (ENTREE, TypeVoeuRencontre, AVoeuDefautResponsables))                                  \
    METHODE(void, ModifierPublicationDesiderata, (ENTREE, uint32_t, ANumeroSessionRencontre),      \
            (ENTREE, bool, APublicationDesiderata))                                                \
    METHODE(void, ModifierPublicationPlanning, (ENTREE, uint32_t, ANumeroSessionRencontre),        \
            (ENTREE, bool, APublicationPlanning))                                                  \
    METHODE(void, ModifierDebutPublicationDesiderata, (ENTREE, uint32_t, ANumeroSessionRencontre), \
            (CONST, TDateTime, ADebutPublicationDesiderata))                                       \
    METHODE(void, ModifierFinPublicationDesiderata, (ENTREE, uint32_t, ANumeroSessionRencontre),   \
            (CONST, TDateTime, AFinPublicationDesiderata))                                         \
    METHODE(void, ModifierDebutPublicationPlanning, (ENTREE, uint32_t, ANumeroSessionRencontre),   \
            (CONST, TDateTime, ADebutPublicationPlanning))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSessionRencontre))                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauSessionsRencontre),      \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceSessionRencontre, IInterface,
                      "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}",
                      TAV_METHODES_IServiceSessionRencontre)
