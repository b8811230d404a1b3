#pragma once

// The listeners and services the calendar services call that are built later, declared by the
// operations they need: their implementations complete them.

#include "services/contrats/ServiceClasse.h"

#include "calc/contrats/NotifieurCSCache.h"
#include "calc/contrats/OptionOperationTableau.h"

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
    NCOC_Creer,
    NCOC_AvantSupprimer,
    NCOC_Modifier,
    NCOC_ModifierRang,
    NCOC_ChangerModele
};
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
TAV_INTERFACE_DECRITE(IServiceAlternance, IInterface, "{5E0B7C34-91AD-4F26-B8C1-6A3D2E9F4B17}",
                      TAV_METHODES_IServiceAlternance)

// The meeting sessions, which name the period they take place in.
#define TAV_METHODES_IServiceSessionRencontre(METHODE)                                             \
    METHODE(TPtr<IResultat>, ModifierPeriodeCalendrierTableau, (OUVERT, uint32_t, ASessions),      \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceSessionRencontre, IInterface,
                      "{D7284B9E-3F16-4CA0-9B52-E81C6A0F3D29}",
                      TAV_METHODES_IServiceSessionRencontre)
