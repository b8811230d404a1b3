#pragma once

#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The group and class-council services, by the operations the course-resource services call
// of them; the group and council services implement them.

// The groups and their components.
struct IServiceGestionGroupe : IInterface {
    TAV_GUID("{0E6A3B58-7C21-4D9F-A845-2B91C6E7D30F}")
    virtual void
    SupprimerUneComposanteDuGroupe(uint32_t AGroupe, uint32_t AComposante,
                                   TypeGenreRessource AGenre, bool AConserverGroupeVideDansCours,
                                   bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations,
                                   bool AForcerSuppressionStages, bool AMiseAJourServices) = 0;

protected:
    ~IServiceGestionGroupe() = default;
};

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

// The class councils.
struct IServiceConseilDeClasse : IInterface {
    TAV_GUID("{B4D81E63-2A7C-4F05-8E9B-6C3D0A17F5E2}")
    virtual void SupprimerRessourceEx(uint32_t AConseil, TypeGenreRessourceEx AGenre,
                                      uint32_t ARessource) = 0;

protected:
    ~IServiceConseilDeClasse() = default;
};
