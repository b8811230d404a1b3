#pragma once

#include "school/cours/Cours.h"

#include <cstdint>

class TBaseViVur;

// Writes a class-council course through the low-level course service, then brings the
// courses kept despite its council and its session up to date: the council's kept courses
// go, the session's labels leave the courses that are held again, the session's co-teaching
// maintenance is made afresh. A course without a council is only written. No transaction of
// its own: the caller's holds.
void EcrireCoursConseil(TBaseViVur &ABase, uint32_t ANumeroCours, TypeCours &ACours);
