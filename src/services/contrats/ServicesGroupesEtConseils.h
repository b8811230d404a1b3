#pragma once

#include "calc/contrats/ServiceConseilDeClasse.h"

#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/serialisation/ExceptionSerialisable.h"

#include <QString>

#include <cstdint>

// The group and class-council services, by the operations the course-resource services call
// of them; the group and council services implement them.

// The groups and their components. A component is a whole class or a class part; the
// removal carries the change into every course of the group from the date effect on, the
// group copied first when its pupils' data of the past must stay with the old composition.
struct IServiceGestionGroupe : IInterface {
    TAV_GUID("{0E6A3B58-7C21-4D9F-A845-2B91C6E7D30F}")
    // The group that now holds the component (the group or its copy).
    virtual uint32_t
    AjouterUneComposanteAuGroupe(const TypeDateEffet &ADateEffetAjout,
                                 const TypeDateEffet &ADateEffetLiens, uint32_t ANumeroGroupe,
                                 uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
                                 bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) = 0;
    // The group that no longer holds the component (the group or its copy); 0, everything
    // rolled back, when the course service refused a course change.
    virtual uint32_t
    SupprimerUneComposanteDuGroupe(const TypeDateEffet &ADateEffetSuppression,
                                   uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                   TypeGenreRessource AGenreComposante,
                                   bool AConserverGroupeVideDansCours, bool AForcerSuppressionNotes,
                                   bool AForcerSuppressionEvaluations,
                                   bool AForcerSuppressionStages, bool AMiseAJourServices) = 0;
    // The removal over the whole year, as the course services ask it.
    virtual void
    SupprimerUneComposanteDuGroupe(uint32_t AGroupe, uint32_t AComposante,
                                   TypeGenreRessource AGenre, bool AConserverGroupeVideDansCours,
                                   bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations,
                                   bool AForcerSuppressionStages, bool AMiseAJourServices) = 0;
    // The group joins the history course over the weeks when its components are all there;
    // answers the history course that holds the weeks.
    virtual uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t ANumeroCours,
                                                                     const TypeDomaine &ADomaine,
                                                                     uint32_t ANumeroGroupe) = 0;

protected:
    ~IServiceGestionGroupe() = default;
};

// The refusals of a component change, told apart by class; raised without a message unless
// one is given.
TAV_EXCEPTION_SERIALISABLE(EErreurComposanteGroupe, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteMauvaisGenre, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteDansGroupe, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteLieeGroupe, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteIncompatibleGAEV, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteDuplicationGroupe, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteCoursNormaux, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteCoursHistorique, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteSubstituts, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteNotes, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteEvaluations, EErreurComposanteGroupe)
TAV_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteStages, EErreurComposanteGroupe)

// The sibling groups of a variable-size partition: the duplication of a group family, to
// join the group service's IServiceGroupe once that duplication is built.
struct IServiceFratrieGroupe : IInterface {
    TAV_GUID("{7F2C94D1-3E85-4B6A-9D07-C18A5E2F4B63}")
    // Copies AGroupe and its siblings: the models and the copies in matching order.
    virtual void DupliquerFratrie(uint32_t AGroupe, const QString &ANouveauNom,
                                  bool AGroupeCreeDansTAV, TCardinalDynArray &AModeles,
                                  TCardinalDynArray &ACopies) = 0;

protected:
    ~IServiceFratrieGroupe() = default;
};

// The class councils: IServiceConseilDeClasse, declared where the calculation layer can
// call it (calc/contrats/ServiceConseilDeClasse.h).

// The council sessions, by what the council-course write calls of them: the courses kept
// through co-teaching under the session's councils go, with their links, before the session's
// co-teaching maintenance is made again.
struct IServiceSessionConseil : IInterface {
    TAV_GUID("{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}")
    virtual void SupprimerMaintiensDeCoursCoEnseignementSousSession(uint32_t ANumeroSession) = 0;

protected:
    ~IServiceSessionConseil() = default;
};
