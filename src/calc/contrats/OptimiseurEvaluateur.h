#pragma once

// What the evaluator-driven optimisation loop asks of the evaluator that judges the states it
// tries (the study-period minimiser is one), and the progress sink the window gives it.

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <cstdint>

// The window's side of a long treatment: whether the user asked to stop, and the progress
// (a percentage and a pass: -1 while preparing, from 1 in the loop).
struct ISuiveurTraitement : IInterface {
    TAV_GUID("{3C81D6F2-5E0A-4B97-A4C3-92F7E10B6D58}")
    virtual bool InterruptionDemandee() = 0;
    virtual void Progression(int32_t APourcentage, int32_t APasse) = 0;
};

struct IOptimiseurEvaluateur : IInterface {
    TAV_GUID("{A2E47B19-8C3D-4F60-B5D1-07E9C4A28F36}")
    // Nil outside a run: no progress, no interruption.
    virtual ISuiveurTraitement *GetSuiveur() = 0;
    // The weeks the courses are moved over.
    virtual TypeDomaine GetDomaine() = 0;
    virtual int32_t NombreCoursATraiter() = 0;
    virtual bool Modifie(bool AEffacer) = 0;
    // The next course to try from AIndice (moved on), 0 at the end; ARecalculer rebuilds the
    // list first, ARetrier sorts it again.
    virtual uint32_t CoursSuivant(int32_t &AIndice, bool ARecalculer, bool ARetrier) = 0;
    // From AIndice, the first place between AMin and AMax; -1 and false when none.
    virtual bool PlaceEntre(int32_t &AIndice, uint32_t &APlace, uint32_t AMin, uint32_t AMax) = 0;
    // After each accepted move: the evaluation follows the timetable.
    virtual bool Reevaluer() = 0;
    // Whether the timetable as it stands is better than before the trial.
    virtual bool Ameliore() = 0;
};
