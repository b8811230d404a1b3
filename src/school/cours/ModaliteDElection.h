#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The election modality of a subject in a course. Ordinals are the stored values.
enum TypeModaliteDElection : uint8_t {
    SansModalite,
    Sans,
    Obligatoire,
    Facultative,
    Normale,
    Extra,
    Academique,
    Religieux
};
using TypeEnsembleModaliteDElection = TEnsembleDe<TypeModaliteDElection, SansModalite, Religieux>;
TAV_INFO_TYPE_ENUMERATION(TypeModaliteDElection, u"SansModalite", u"Sans", u"Obligatoire",
                          u"Facultative", u"Normale", u"Extra", u"Academique", u"Religieux")
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleModaliteDElection, TypeModaliteDElection, 0, 7)

// AForme: 0 the code, 1 the label, 2 the hint. With AAvecParentheses, a non-empty code
// comes as "(%s)".
QString StrModaliteDElection(TypeModaliteDElection AModalite, int32_t AForme,
                             bool AAvecParentheses = false);
// "code - label", or the label alone when the code is empty.
QString StrCodeEtLibelleModaliteDElection(TypeModaliteDElection AModalite);
// The fixed code, not translated.
QString CodeModaliteDElection(TypeModaliteDElection AModalite);
QString CodesModalitesDElection(const TypeEnsembleModaliteDElection &AModalites,
                                const QString &ASeparateur);
// Exact comparison; SansModalite for a text that is no code.
TypeModaliteDElection ModaliteDElectionDeCode(const QString &ACode);
// The school-record booklet's codes: S, O, D, anything else is optional.
TypeModaliteDElection ModaliteDElectionDeCodeLS(const QString &ACode);
