#pragma once

#include "core/objets/Interface.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The operations that change courses. Ordinals are the stored values.
enum TypeOperationCours : uint8_t {
    opcNulle,
    opcInconnue,
    opcCreation,
    opcDuplication,
    opcDuree,
    opcFrequence,
    opcDomaine,
    opcMatiere,
    opcProfesseur,
    opcClasse,
    opcSalle,
    opcRepartitionSalle,
    opcPlaceManuel,
    opcPlaceAuto,
    opcPlaceAmenager,
    opcResoluteur,
    opcResoluteurPasAPas,
    opcOptimisation,
    opcDepose,
    opcFilsEnSimple,
    opcModeRepartitionON,
    opcModeRepartitionOFF,
    opcPonderation,
    opcAlternance,
    opcCoEnseignementON,
    opcCoEnseignementOFF,
    opcReport,
    opcConversion,
    opcImport,
    opcPermanence,
    opcPersonnel,
    opcMateriel,
    opcAlignement
};
TAV_INFO_TYPE_ENUMERATION(TypeOperationCours, u"opcNulle", u"opcInconnue", u"opcCreation",
                          u"opcDuplication", u"opcDuree", u"opcFrequence", u"opcDomaine",
                          u"opcMatiere", u"opcProfesseur", u"opcClasse", u"opcSalle",
                          u"opcRepartitionSalle", u"opcPlaceManuel", u"opcPlaceAuto",
                          u"opcPlaceAmenager", u"opcResoluteur", u"opcResoluteurPasAPas",
                          u"opcOptimisation", u"opcDepose", u"opcFilsEnSimple",
                          u"opcModeRepartitionON", u"opcModeRepartitionOFF", u"opcPonderation",
                          u"opcAlternance", u"opcCoEnseignementON", u"opcCoEnseignementOFF",
                          u"opcReport", u"opcConversion", u"opcImport", u"opcPermanence",
                          u"opcPersonnel", u"opcMateriel", u"opcAlignement")

// "" for opcNulle and an unknown value.
QString StrOperationCours(TypeOperationCours AOperation);
// The code under which the operation is recorded as the connected user's; 0 for most.
uint32_t CodeOperationUtilisateur(TypeOperationCours AOperation);

// Told when a course operation begins and ends; nothing of its own yet.
struct INotifieurDebutFinOperationCours : IInterface {
    TAV_GUID("{31CEFC54-ED7F-406A-A2EA-C5CDCE59AB96}")

protected:
    ~INotifieurDebutFinOperationCours() = default;
};
