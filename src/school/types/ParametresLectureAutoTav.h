/*
 * Declares plain data with no behaviour of its own: one record gathers how often a reading runs,
 * where it reads from, which kind of import it uses and a set of alert messages. The enumerations
 * give the fields their values, and each is followed by its table of names for serialisation. The
 * set of messages also has a packed stored form.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <array>
#include <cstdint>

// The settings of the automatic reading of timetable files, and its alerts. Ordinals are
// the stored values.
enum TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
TAV_INFO_TYPE_ENUMERATION(TypeFrequenceDActivation, u"FA_Aucune", u"FA_Jour", u"FA_NHeure",
                          u"FA_Permanente")

enum TypeImportAutomatique : uint8_t { TI_TAV, TI_QA };
TAV_INFO_TYPE_ENUMERATION(TypeImportAutomatique, u"TI_TAV", u"TI_QA")

enum TypeMessageAlerteImportAutoTav : uint8_t {
    // New messages belong at the end: the set's bits follow these ordinals, so a value inserted
    // earlier would shift the meaning of stored sets. MessageIA_PremierLundi has ordinal 2 and so
    // bit 2, worth 4.
    MessageIA_NbrProf,
    MessageIA_AnneePrecedente,
    MessageIA_PremierLundi,
    MessageIA_JoursOuvres,
    MessageIA_Correspondance,
    MessageIA_LibellesHeure,
    MessageIA_ParametresGrille,
    MessageIA_PasDeDBF,
    MessageIA_PbDevoir,
    MessageIA_PbCahierDeTextes,
    MessageIA_JoursFeries,
    MessageIA_PremierJourSemaine,
    MessageIA_ImportTAV2013Invalid,
    MessageIA_ImportTAVInterrompu
};
// Sixteen bits.
using TypeEnsembleMessagesDAlerte =
    TEnsembleDe<TypeMessageAlerteImportAutoTav, MessageIA_NbrProf, MessageIA_ImportTAVInterrompu>;
// The names follow the ordinals from 0 to 13; a message added above needs its name here, a new
// upper bound in the set's alias and a new last ordinal in the set's entry below.
TAV_INFO_TYPE_ENUMERATION(TypeMessageAlerteImportAutoTav, u"MessageIA_NbrProf",
                          u"MessageIA_AnneePrecedente", u"MessageIA_PremierLundi",
                          u"MessageIA_JoursOuvres", u"MessageIA_Correspondance",
                          u"MessageIA_LibellesHeure", u"MessageIA_ParametresGrille",
                          u"MessageIA_PasDeDBF", u"MessageIA_PbDevoir",
                          u"MessageIA_PbCahierDeTextes", u"MessageIA_JoursFeries",
                          u"MessageIA_PremierJourSemaine", u"MessageIA_ImportTAV2013Invalid",
                          u"MessageIA_ImportTAVInterrompu")
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleMessagesDAlerte, TypeMessageAlerteImportAutoTav, 0, 13)

// The set's packed form in the stored block: bit i for value i; bits that name no value
// (above 13, and so every bit above 15) are ignored when read.
class TMethodesEnsembleMessagesDAlerteImportAutoTav
    : public TMethodesSetOf<TypeEnsembleMessagesDAlerte> {};

using TypeDatesGenerationTav = std::array<double, 9>;

struct TypeParametresLectureAutoTav {
    TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
    double HeureImport = 0;
    uint32_t IntervalleDImport = 0;
    QString RepertoireDeLecture;
    // The empty braces set all nine dates to 0; without them a default-initialised record would
    // hold indeterminate values.
    TypeDatesGenerationTav DateGenerationTav{};
    TypeEnsembleMessagesDAlerte MessagesDAlerte;
    double DateTimeProchainImportAutoTav = 0;
    TypeImportAutomatique ImportAutomatiqueDe = TI_TAV;
    bool IgnorerGAEV = false;
    bool ForcerAffectationRessources = false;
    bool MisEnPause = false;
};
