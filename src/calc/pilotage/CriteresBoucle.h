#pragma once

// One criterion of the calculation in a loop: the range its weight walks, and the value of
// the current turn.

#include <QString>

#include <array>
#include <cstdint>

struct TypeCritere {
    QString Libelle;
    std::array<int32_t, 3> Bornes{}; // minimum, maximum, step
    int32_t ValeurCourante = 0;
    int32_t Signe = 0;
    int32_t Mini = 0;
    int32_t Maxi = 0;

    int32_t GetValeurParam() const { return Signe * ValeurCourante; }
    // 1 for a step of 0; 0 when the step walks away from the maximum (a signed division
    // would give a negative count, or one turn for a short range).
    int32_t GetNbIterations() const;
};

constexpr int NombreCriteresBoucle = 9;
using TypeTableauCriteres = std::array<TypeCritere, NombreCriteresBoucle>;

// The process's table: only the labels are filled, in the order of the criteria.
TypeTableauCriteres &CriteresBoucle();
