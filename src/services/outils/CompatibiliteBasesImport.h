#pragma once

#include "core/conteneurs/Domaine.h"

#include <QStringList>

#include <cstdint>

class TBaseViVur;

// What stands between a base and the import of its timetable into the open base: the
// blocking incompatibilities, then the warnings, in French.
struct TypeResultatCompatibiliteImport {
    QStringList Bloquants;
    QStringList Avertissements;
};

// The two bases compared on what a timetable depends on: the grid, the calendar and the
// calendar periods. Never raises for an incompatibility.
TypeResultatCompatibiliteImport VerifierCompatibiliteBasesImport(TBaseViVur &ABaseImportee,
                                                                 TBaseViVur &ABaseOuverte);
// Whether the weeks fit one period of the calendar of rank ARangCalendrier (from 1); true for a
// base without calendar.
bool DomaineCompatibleCalendrier(TBaseViVur &ABase, int32_t ARangCalendrier, TypeDomaine ADomaine);
