#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "school/types/Type3Etats.h"

#include <QList>
#include <cstdint>

// Where a work request stands. Ordinals are the stored values.
enum TypeEtatAvancement : uint8_t { tea_Demande, tea_Accepte, tea_Realise, tea_Refuse };
TAV_INFO_TYPE_ENUMERATION(TypeEtatAvancement, u"tea_Demande", u"tea_Accepte", u"tea_Realise",
                          u"tea_Refuse")

using TypeEtatAvancementDynArray = QList<TypeEtatAvancement>;
// One byte, bit n for ordinal n: the four states and the four ordinals past them, which a
// damaged row may hold.
using TypeEnsembleEtatsAvancement =
    TEnsembleDe<TypeEtatAvancement, tea_Demande, TypeEtatAvancement(7)>;

bool EtatValide(const TypeEtatAvancement &AEtat);
// The four states, in ordinal order.
TypeEtatAvancementDynArray TousLesEtats();
// Values of 8 and more are left out.
TypeEnsembleEtatsAvancement EnsembleDEtats(const TypeEtatAvancementDynArray &AEtats);
// TE_Oui for a change the request's life allows, TE_Non for one it forbids, TE_Inconnu for
// one that depends on who asks (the executors' rules decide).
Type3Etats EvaluerChangementEtat(const TypeEtatAvancement &AActuel,
                                 const TypeEtatAvancement &ANouveau);
// The changes anyone may make: from a request every state, an accepted request may be done,
// a refused one accepted; nothing from a done request or an unknown state.
bool ChangementEtatPermis(const TypeEtatAvancement &AActuel, const TypeEtatAvancement &ANouveau);
