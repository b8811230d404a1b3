#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// What an import from the national student database changed on a pupil or a responsible
// person; each change falls under one of 24 rubrics, which the displays group by.
// Ordinals are the stored values.

constexpr uint32_t NombreRubriquesModificationSiecle = 24;

enum TypeModificationSiecleEleve : uint8_t {
    mseCreation,
    mseNom,
    msePrenom,
    msePrenom2,
    msePrenom3,
    mseDateNaissance,
    mseNumeroNational,
    mseIdPrv,
    mseDefautEtablissementBase,
    mseIdentSconet,
    mseNumeroDansEtablissement,
    mseDateEntreeEtablissement,
    mseDateSortieEtablissement,
    mseVilleNaissance,
    msePaysNat,
    msePaysNaissance,
    mseSexe,
    mseScolariteActiveMef,
    mseScolariteActiveRedoublant,
    mseScolariteActiveRegimeEleve,
    mseScolaritePrecedenteMEF,
    mseScolaritePrecedenteNomClasse,
    mseScolaritePrecedenteEtablissement,
    mseDernierEtablissement,
    mseAdhesionTransport,
    mseNomDivisionGEP,
    mseProvenance,
    mseMotifDeSortie,
    mseTelephonePortable,
    mseSMSAutorise,
    mseAdresse,
    mseCodePostal,
    mseEmail,
    mseVille,
    msePays,
    mseClasse,
    mseBourse,
    mseOptions,
    mseInfosResponsables,
    mseCoordResponsables,
    mseResponsables,
    mseGroupes,
    mseClassePrev,
    mseScolaritePrevMef,
    mseScolaritePrevRedoublant,
    mseOptionsPrev,
    mseScolariteActiveStatutEleve
};
// 64 bits, as stored: the bits past the last value read as no change.
using TypeModificationsSiecleEleve =
    TEnsembleDe<TypeModificationSiecleEleve, mseCreation, TypeModificationSiecleEleve(63)>;
TAV_INFO_TYPE_ENUMERATION(TypeModificationSiecleEleve, u"mseCreation", u"mseNom", u"msePrenom",
                          u"msePrenom2", u"msePrenom3", u"mseDateNaissance", u"mseNumeroNational",
                          u"mseIdPrv", u"mseDefautEtablissementBase", u"mseIdentSconet",
                          u"mseNumeroDansEtablissement", u"mseDateEntreeEtablissement",
                          u"mseDateSortieEtablissement", u"mseVilleNaissance", u"msePaysNat",
                          u"msePaysNaissance", u"mseSexe", u"mseScolariteActiveMef",
                          u"mseScolariteActiveRedoublant", u"mseScolariteActiveRegimeEleve",
                          u"mseScolaritePrecedenteMEF", u"mseScolaritePrecedenteNomClasse",
                          u"mseScolaritePrecedenteEtablissement", u"mseDernierEtablissement",
                          u"mseAdhesionTransport", u"mseNomDivisionGEP", u"mseProvenance",
                          u"mseMotifDeSortie", u"mseTelephonePortable", u"mseSMSAutorise",
                          u"mseAdresse", u"mseCodePostal", u"mseEmail", u"mseVille", u"msePays",
                          u"mseClasse", u"mseBourse", u"mseOptions", u"mseInfosResponsables",
                          u"mseCoordResponsables", u"mseResponsables", u"mseGroupes",
                          u"mseClassePrev", u"mseScolaritePrevMef", u"mseScolaritePrevRedoublant",
                          u"mseOptionsPrev", u"mseScolariteActiveStatutEleve")
TAV_INFO_TYPE_ENSEMBLE(TypeModificationsSiecleEleve, TypeModificationSiecleEleve, 0, 63)

enum TypeModificationSiecleResponsable : uint8_t {
    msrCreation,
    msrCivilite,
    msrIdPrv,
    msrIdentSconet,
    msrAdresse,
    msrCodePostal,
    msrVille,
    msrProfession,
    msrPays,
    msrTelephoneFixe,
    msrTelephonePortable,
    msrAutreTelephone,
    msrSMSAutorise,
    msrAdressePrivee,
    msrEMail
};
// 16 bits, as stored.
using TypeModificationsSiecleResponsable =
    TEnsembleDe<TypeModificationSiecleResponsable, msrCreation,
                TypeModificationSiecleResponsable(15)>;
TAV_INFO_TYPE_ENUMERATION(TypeModificationSiecleResponsable, u"msrCreation", u"msrCivilite",
                          u"msrIdPrv", u"msrIdentSconet", u"msrAdresse", u"msrCodePostal",
                          u"msrVille", u"msrProfession", u"msrPays", u"msrTelephoneFixe",
                          u"msrTelephonePortable", u"msrAutreTelephone", u"msrSMSAutorise",
                          u"msrAdressePrivee", u"msrEMail")
TAV_INFO_TYPE_ENSEMBLE(TypeModificationsSiecleResponsable, TypeModificationSiecleResponsable, 0, 15)

// The texts, by ordinal, in the interface language; empty outside their tables.
QString LibelleRubriqueModificationSiecle(uint32_t ARubrique);
QString LibelleModificationSiecleEleve(TypeModificationSiecleEleve AModification);
QString LibelleModificationSiecleResponsable(TypeModificationSiecleResponsable AModification);
// "Import depuis SIECLE".
QString LibelleFamilleImportSIECLE();

// 0 (no precise rubric) outside the tables.
uint32_t RubriqueDeModificationEleve(TypeModificationSiecleEleve AModification);
uint32_t RubriqueDeModificationResponsable(TypeModificationSiecleResponsable AModification);
// Bit r set when a change of the set falls under rubric r.
uint32_t RubriquesDeModificationsEleve(const TypeModificationsSiecleEleve &AModifications);
uint32_t
RubriquesDeModificationsResponsable(const TypeModificationsSiecleResponsable &AModifications);
// The pupil change a responsible person's change amounts to; mseCreation (ordinal 0)
// outside the table, as the rubrics answer 0.
TypeModificationSiecleEleve
ModificationEleveDeModificationResponsable(TypeModificationSiecleResponsable AModification);
TypeModificationsSiecleEleve ModificationsEleveDeModificationsResponsable(
    const TypeModificationsSiecleResponsable &AModifications);
