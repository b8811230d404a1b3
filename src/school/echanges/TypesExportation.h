#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The types of the per-establishment export settings. Ordinals are the stored values;
// scoped, since their short names would clash with other enumerations of the school.
enum class TypeExportTache : uint8_t {
    Aucune,
    Manuel,
    SocleENT,
};
TAV_INFO_TYPE_ENUMERATION(TypeExportTache, u"Aucune", u"Manuel", u"SocleENT")

enum class TypeExportPartenaire : uint8_t {
    Aucun,
    Orlek,
    Dorvane,
    IntegrateurTest,
    Rennes,
    Kosmos,
    Scolastance,
    Charlemagne,
    Liberscol,
    ENT02,
    SOPRA,
    ITop,
    ENT95,
    LaClasse,
    UnoWhy,
    Plurilogic,
    ItsLearning,
    ENTAquitain,
    ENTHdS,
    ARDSelf,
    Pentila,
    eCollegeYvelines,
    NeoOpen,
    ArcEnSelf,
    TurboSelf,
    ScolaConcept,
    Vidiv,
};
TAV_INFO_TYPE_ENUMERATION(TypeExportPartenaire, u"Aucun", u"Orlek", u"Dorvane", u"IntegrateurTest",
                          u"Rennes", u"Kosmos", u"Scolastance", u"Charlemagne", u"Liberscol",
                          u"ENT02", u"SOPRA", u"ITop", u"ENT95", u"LaClasse", u"UnoWhy",
                          u"Plurilogic", u"ItsLearning", u"ENTAquitain", u"ENTHdS", u"ARDSelf",
                          u"Pentila", u"eCollegeYvelines", u"NeoOpen", u"ArcEnSelf", u"TurboSelf",
                          u"ScolaConcept", u"Vidiv")
using TSetExportPartenaires =
    TEnsembleDe<TypeExportPartenaire, TypeExportPartenaire::Aucun, TypeExportPartenaire::Vidiv>;

enum class TypeExportDestination : uint8_t {
    Chemin,
    URL,
    VoirEtabPrincipal, // the main establishment's setting
};
TAV_INFO_TYPE_ENUMERATION(TypeExportDestination, u"Chemin", u"URL", u"VoirEtabPrincipal")

// One partner's export setting, as the export code keeps it.
struct TypeExportationPourPartenaire {
    bool ModeAutomatique = false;
    bool Activation = false;
    uint32_t NumeroEtablissement = 0;
    bool TousEtabsEnsembles = false;
    TypeExportPartenaire Partenaire = TypeExportPartenaire::Aucun;
    TypeExportDestination Destination = TypeExportDestination::Chemin;
    QString Chemin;
    QString URL;
};

// Plurilogic for its identifier-source partner name, compared exactly; Aucun otherwise.
TypeExportPartenaire ExportPartenaireDepuisCode(const QString &ACode);
