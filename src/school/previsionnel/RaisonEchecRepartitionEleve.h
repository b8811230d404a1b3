#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QList>
#include <QString>

#include <cstdint>

// Why the allocation could not place a pupil in one of next year's classes. Ordinals are the
// stored values.
enum TypeRaisonEchecRepartitionEleve : uint8_t {
    rereAucuneClasseDeMEF,
    rereEleveSansMEFPrev,
    rereEffectifMaxMEF,
    rereEffectifMaxOption,
    rereClasseVerrouillee,
    rereEleveVerrouille,
    rereIncompatibiliteOption,
    rereIncompatibiliteSexe,
    rereIncompatibiliteRedoublement,
    rereInterdictionEleve,
};
TAV_INFO_TYPE_ENUMERATION(TypeRaisonEchecRepartitionEleve, u"rereAucuneClasseDeMEF",
                          u"rereEleveSansMEFPrev", u"rereEffectifMaxMEF", u"rereEffectifMaxOption",
                          u"rereClasseVerrouillee", u"rereEleveVerrouille",
                          u"rereIncompatibiliteOption", u"rereIncompatibiliteSexe",
                          u"rereIncompatibiliteRedoublement", u"rereInterdictionEleve")

// Two bytes, as stored; the six high bits stand for no reason.
using TypeRaisonsEchecRepartitionEleve =
    TEnsembleDe<TypeRaisonEchecRepartitionEleve, rereAucuneClasseDeMEF, rereInterdictionEleve>;
static_assert(sizeof(TypeRaisonsEchecRepartitionEleve) == 2);
TAV_INFO_TYPE_ENSEMBLE(TypeRaisonsEchecRepartitionEleve, TypeRaisonEchecRepartitionEleve, 0, 9)

// The list form of a set of reasons.
using TRaisonsEchecRepartitionEleveDynArray = QList<TypeRaisonEchecRepartitionEleve>;

class TypeRaisonEchecRepartitionEleveHelper {
public:
    TypeRaisonEchecRepartitionEleveHelper() = delete;
    // The reason's label in the interface language; empty for an ordinal outside the reasons.
    static QString ToString(TypeRaisonEchecRepartitionEleve ARaison);
};

class TypeRaisonsEchecRepartitionEleveHelper {
public:
    TypeRaisonsEchecRepartitionEleveHelper() = delete;
    // The reasons of the set by increasing ordinal; bits beyond the last reason are ignored.
    static TRaisonsEchecRepartitionEleveDynArray
    ToArray(const TypeRaisonsEchecRepartitionEleve &ARaisons);
    // The labels of ToArray, each trimmed of characters up to the blank at both ends, joined
    // by ASeparateur; labels empty once trimmed are left out.
    static QString ToString(const TypeRaisonsEchecRepartitionEleve &ARaisons,
                            const QString &ASeparateur);
};
