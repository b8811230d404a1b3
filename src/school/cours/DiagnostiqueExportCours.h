#pragma once

#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>

// What keeps a course from the national service export, or warns about it.
enum TypeDiagnostiqueExportCours : uint8_t {
    decCoursPere,
    decAutreEtablissement,
    decCoursComplexe,
    decSansEleves,
    decPonderationNulle,
    decPonderationInvalide,
    decMEFNonConforme,
    decCoursCoEnseignement,
    decCoursModaliteDifferente,
    decCoursServiceDureeNulle,
    decNonExportManuel,
    decPasDeProf,
    decPonderationAlteree,
    decAlternanceNulle,
    decAvecSuppleants
};
using TypeDiagnostiquesExportCours =
    TEnsembleDe<TypeDiagnostiqueExportCours, decCoursPere, decAvecSuppleants>;

// Ordered from the best to the worst: a father takes the largest of its children.
enum EnumStatutExportCours : uint8_t {
    SEC_AIGNORER,
    SEC_EXPORTABLE,
    SEC_EXPORTABLEAVECWARNING,
    SEC_NONEXPORTABLE
};
