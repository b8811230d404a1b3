#pragma once

#include "school/cours/Cours.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

// Small helpers of the course checks.

inline QString TexteVerification(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}
// Placed means Impose or Pose.
constexpr bool EstEtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
constexpr bool EstEtatNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }
// The record copy a modification check works on.
inline TypeCours &RecordCours(void *ARecord) { return *static_cast<TypeCours *>(ARecord); }
