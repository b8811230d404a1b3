/*
 * Declares an abstract interface through which complex courses are built, taken apart and given
 * further lessons. Courses are named by their numbers, and lists come as spans, which own nothing,
 * so the caller's array must live through the call. New courses come back as return values.
 */
#pragma once

#include "school/cours/PlaceEtDuree.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// The structure of complex courses (a father and its lessons), by the operations the course
// facade forwards to.
struct IServiceParenteCoursDirect : IInterface {
    TAV_GUID("{7B3E2C91-5A4D-4F18-9C60-2E8D1B4A7F35}")
    // The new lesson, or 0.
    virtual uint32_t DupliquerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursFils,
                                   const TypeDomaine &ADomaine) = 0;
    virtual TypeRefus AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) = 0;
    // Answers one multiple refusal for the whole list, where AncrerSeancesPere answers a single
    // refusal for its one course.
    virtual TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet &ADateEffet,
                                                  std::span<const uint32_t> AListeCoursPeres,
                                                  bool AAutoriserDepose,
                                                  const TypeDomaine &ADomaine) = 0;
    // The new father.
    virtual uint32_t SynchroniserEnCoursComplexe(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
        uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
        std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose) = 0;
    virtual void IsolerSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroSeance) = 0;
    // The new father.
    virtual uint32_t IntegrerCommeSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                                         std::span<const uint32_t> ANumerosCoursSimples) = 0;
    virtual bool CompacterFils(uint32_t ANumeroFils) = 0;

protected:
    // Protected and non-virtual, so code holding only this interface cannot delete the object
    // through it.
    ~IServiceParenteCoursDirect() = default;
};
