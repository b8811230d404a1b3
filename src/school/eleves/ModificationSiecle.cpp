/*
 * Names the changes brought by a SIECLE import and groups them under rubrics. Changes to a pupil
 * and to a guardian are two separate enumerations, and constant tables indexed by their ordinals
 * give the label and the rubric of each. Sets of changes are reduced to a 32-bit mask in which bit
 * n stands for rubric n. Guardian changes can also be converted to the pupil changes they amount
 * to, which leads to other rubrics than the direct route. The tables share the enumerations'
 * order, so an enumerator inserted in the middle must be inserted at the same place in each table
 * concerned.
 */
#include "school/eleves/ModificationSiecle.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

#include <array>

// Each macro line defines a resource object whose name joins the group and the identifier, such as
// Type_ModificationSiecle_RS_Rubrique0; the tables below point to these objects. The number in an
// RS_Rubrique name is the rubric number itself, so renumbering one means changing the rubric
// tables and the masks built from them.
TAV_RESSOURCE(Type_ModificationSiecle, RS_FamilleImportSIECLE, "Import depuis SIECLE")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique0, "Modification non précisée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique1, "Adresse modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique2, "Changement de l'identité")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique3, "Changement de responsables")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique4, "Classe modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique5, "Coordonnées des responsables modifiées")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique6, "Création d'un nouvel élève")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique7, "Date d'entrée modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique8, "Date de sortie modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique9, "Droit aux bourses modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique10, "E-mail modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique11, "Groupes modifiés")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique12, "MEF modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique13, "Motif de sortie modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique14, "N° national ou ident. modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique15, "Options modifiées")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique16, "Scolarité de l'année précédente modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique17, "Scolarité en cours modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique18, "Téléphone modifié")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique19,
              "Autres informations des responsables modifiées")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique20, "Création d'un nouveau responsable")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique21, "Coordonnées modifiées")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique22, "Autres informations modifiées")
TAV_RESSOURCE(Type_ModificationSiecle, RS_Rubrique23,
              "Scolarité de l'année prévisionnelle modifiée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseCreation, "Ajout")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseNom, "Nom")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePrenom, "Prénom")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePrenom2, "Prénom2")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePrenom3, "Prénom3")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseDateNaissance, "Date de naissance")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseNumeroNational, "N° national")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseIdPrv, "Identifiant privé")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseDefautEtablissementBase, "Etablissement")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseIdentSconet, "Identifiant Sconet")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseNumeroDansEtablissement, "N° dans l'établissement")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseDateEntreeEtablissement, "Date d'entrée")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseDateSortieEtablissement, "Date de sortie")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseVilleNaissance, "Ville de naissance")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePaysNat, "Nationalité")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePaysNaissance, "Pays de naissance")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseSexe, "Sexe")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolariteActiveMef, "MEF")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolariteActiveRedoublant, "Statut redoublant")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolariteActiveRegimeEleve, "Régime")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolaritePrecedenteMEF, "MEF de l'année précédente")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolaritePrecedenteNomClasse,
              "Classe de l'année précédente")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolaritePrecedenteEtablissement,
              "Etablissement de l'année précédente")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseDernierEtablissement, "Etablissement d'origine")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseAdhesionTransport, "Usage des transport en commun")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseNomDivisionGEP, "Division")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseProvenance, "Provenance")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseMotifDeSortie, "Motif de sortie")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseTelephonePortable, "Téléphone portable")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseSMSAutorise, "Acceptation des SMS")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseAdresse, "Adresse")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseCodePostal, "Code Postal")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseEmail, "E-mail")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseVille, "Ville")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msePays, "Pays")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseClasse, "Classe")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseBourse, "Bourse")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseOptions, "Options")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseInfosResponsables, "Infos responsables")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseCoordResponsables, "Coordonnées responsables")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseResponsables, "Changement de responsable")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseGroupes, "Groupes")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseClassePrev, "Classe prévisionnelle")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolaritePrevMef, "MEF prévisionnel")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolaritePrevRedoublant,
              "Statut redoublant prévisionnel")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseOptionsPrev, "Options de l'année prévisionnelle")
TAV_RESSOURCE(Type_ModificationSiecle, RS_mseScolariteActiveStatutEleve, "Statut")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrCreation, "Ajout")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrCivilite, "Civilité")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrIdPrv, "Identifiant privé")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrIdentSconet, "Identifiant Sconet")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrAdresse, "Adresse")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrCodePostal, "Code postal")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrVille, "Ville")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrProfession, "Profession")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrPays, "Pays")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrTelephoneFixe, "Téléphone fixe")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrTelephonePortable, "Téléphone portable")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrAutreTelephone, "Autre téléphone")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrSMSAutorise, "Acceptation des SMS")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrAdressePrivee, "Acceptation des courriers")
TAV_RESSOURCE(Type_ModificationSiecle, RS_msrEMail, "E-mail")

namespace {
// Position n holds the label of rubric n. Rubric 0, the unspecified change, is also what the
// rubric functions give for a value outside their tables, so it must stay first.
constexpr const TChaineRessource *LibellesRubriques[] = {
    &Type_ModificationSiecle_RS_Rubrique0,  &Type_ModificationSiecle_RS_Rubrique1,
    &Type_ModificationSiecle_RS_Rubrique2,  &Type_ModificationSiecle_RS_Rubrique3,
    &Type_ModificationSiecle_RS_Rubrique4,  &Type_ModificationSiecle_RS_Rubrique5,
    &Type_ModificationSiecle_RS_Rubrique6,  &Type_ModificationSiecle_RS_Rubrique7,
    &Type_ModificationSiecle_RS_Rubrique8,  &Type_ModificationSiecle_RS_Rubrique9,
    &Type_ModificationSiecle_RS_Rubrique10, &Type_ModificationSiecle_RS_Rubrique11,
    &Type_ModificationSiecle_RS_Rubrique12, &Type_ModificationSiecle_RS_Rubrique13,
    &Type_ModificationSiecle_RS_Rubrique14, &Type_ModificationSiecle_RS_Rubrique15,
    &Type_ModificationSiecle_RS_Rubrique16, &Type_ModificationSiecle_RS_Rubrique17,
    &Type_ModificationSiecle_RS_Rubrique18, &Type_ModificationSiecle_RS_Rubrique19,
    &Type_ModificationSiecle_RS_Rubrique20, &Type_ModificationSiecle_RS_Rubrique21,
    &Type_ModificationSiecle_RS_Rubrique22, &Type_ModificationSiecle_RS_Rubrique23,
};
// Indexed by the ordinal of TypeModificationSiecleEleve. Later additions sit at the end, not
// beside related entries: the status label comes last, far from the other current-schooling
// labels, and moving it would shift the labels after its new place.
constexpr const TChaineRessource *LibellesEleve[] = {
    &Type_ModificationSiecle_RS_mseCreation,
    &Type_ModificationSiecle_RS_mseNom,
    &Type_ModificationSiecle_RS_msePrenom,
    &Type_ModificationSiecle_RS_msePrenom2,
    &Type_ModificationSiecle_RS_msePrenom3,
    &Type_ModificationSiecle_RS_mseDateNaissance,
    &Type_ModificationSiecle_RS_mseNumeroNational,
    &Type_ModificationSiecle_RS_mseIdPrv,
    &Type_ModificationSiecle_RS_mseDefautEtablissementBase,
    &Type_ModificationSiecle_RS_mseIdentSconet,
    &Type_ModificationSiecle_RS_mseNumeroDansEtablissement,
    &Type_ModificationSiecle_RS_mseDateEntreeEtablissement,
    &Type_ModificationSiecle_RS_mseDateSortieEtablissement,
    &Type_ModificationSiecle_RS_mseVilleNaissance,
    &Type_ModificationSiecle_RS_msePaysNat,
    &Type_ModificationSiecle_RS_msePaysNaissance,
    &Type_ModificationSiecle_RS_mseSexe,
    &Type_ModificationSiecle_RS_mseScolariteActiveMef,
    &Type_ModificationSiecle_RS_mseScolariteActiveRedoublant,
    &Type_ModificationSiecle_RS_mseScolariteActiveRegimeEleve,
    &Type_ModificationSiecle_RS_mseScolaritePrecedenteMEF,
    &Type_ModificationSiecle_RS_mseScolaritePrecedenteNomClasse,
    &Type_ModificationSiecle_RS_mseScolaritePrecedenteEtablissement,
    &Type_ModificationSiecle_RS_mseDernierEtablissement,
    &Type_ModificationSiecle_RS_mseAdhesionTransport,
    &Type_ModificationSiecle_RS_mseNomDivisionGEP,
    &Type_ModificationSiecle_RS_mseProvenance,
    &Type_ModificationSiecle_RS_mseMotifDeSortie,
    &Type_ModificationSiecle_RS_mseTelephonePortable,
    &Type_ModificationSiecle_RS_mseSMSAutorise,
    &Type_ModificationSiecle_RS_mseAdresse,
    &Type_ModificationSiecle_RS_mseCodePostal,
    &Type_ModificationSiecle_RS_mseEmail,
    &Type_ModificationSiecle_RS_mseVille,
    &Type_ModificationSiecle_RS_msePays,
    &Type_ModificationSiecle_RS_mseClasse,
    &Type_ModificationSiecle_RS_mseBourse,
    &Type_ModificationSiecle_RS_mseOptions,
    &Type_ModificationSiecle_RS_mseInfosResponsables,
    &Type_ModificationSiecle_RS_mseCoordResponsables,
    &Type_ModificationSiecle_RS_mseResponsables,
    &Type_ModificationSiecle_RS_mseGroupes,
    &Type_ModificationSiecle_RS_mseClassePrev,
    &Type_ModificationSiecle_RS_mseScolaritePrevMef,
    &Type_ModificationSiecle_RS_mseScolaritePrevRedoublant,
    &Type_ModificationSiecle_RS_mseOptionsPrev,
    &Type_ModificationSiecle_RS_mseScolariteActiveStatutEleve,
};
// Indexed by the ordinal of TypeModificationSiecleResponsable. Several texts equal those of the
// pupil table, but they are separate resources, so changing one leaves the other as it is.
constexpr const TChaineRessource *LibellesResponsable[] = {
    &Type_ModificationSiecle_RS_msrCreation,
    &Type_ModificationSiecle_RS_msrCivilite,
    &Type_ModificationSiecle_RS_msrIdPrv,
    &Type_ModificationSiecle_RS_msrIdentSconet,
    &Type_ModificationSiecle_RS_msrAdresse,
    &Type_ModificationSiecle_RS_msrCodePostal,
    &Type_ModificationSiecle_RS_msrVille,
    &Type_ModificationSiecle_RS_msrProfession,
    &Type_ModificationSiecle_RS_msrPays,
    &Type_ModificationSiecle_RS_msrTelephoneFixe,
    &Type_ModificationSiecle_RS_msrTelephonePortable,
    &Type_ModificationSiecle_RS_msrAutreTelephone,
    &Type_ModificationSiecle_RS_msrSMSAutorise,
    &Type_ModificationSiecle_RS_msrAdressePrivee,
    &Type_ModificationSiecle_RS_msrEMail,
};
// Rubric number for each pupil change, in the order of LibellesEleve. For example mseEmail has
// ordinal 32, and the entry at that place is 10, the e-mail rubric. Several changes may share a
// rubric: the name, the first names, the birth details and the sex all give 2. No entry is 0, so a
// 0 from RubriqueDeModificationEleve means that the value was outside the table.
constexpr uint8_t RubriquesEleve[] = {6,  2,  2,  2,  2,  2,  14, 14, 17, 14, 14, 7,  8,  2,  2, 2,
                                      2,  12, 17, 17, 16, 16, 16, 16, 17, 17, 16, 13, 18, 18, 1, 1,
                                      10, 1,  1,  4,  9,  15, 19, 5,  3,  11, 23, 23, 23, 23, 17};
// Same principle for guardians, in the order of LibellesResponsable: 20 for a new guardian, 21 for
// contact details and 22 for the rest. Profession, at position 7, is a 22 placed among the 21s,
// because the order is that of the enumeration and not that of the rubrics.
constexpr uint8_t RubriquesResponsable[] = {20, 22, 22, 22, 21, 21, 21, 22,
                                            21, 21, 21, 21, 21, 21, 21};
// The pupil change that stands for each guardian change. Title, identifiers and profession become
// mseInfosResponsables; address, telephone, e-mail and consent entries become
// mseCoordResponsables. The split is the same as between rubrics 22 and 21 above, so a guardian
// field moved from one to the other should move in both tables.
constexpr TypeModificationSiecleEleve EleveDeResponsable[] = {
    mseCreation,          mseInfosResponsables, mseInfosResponsables, mseInfosResponsables,
    mseCoordResponsables, mseCoordResponsables, mseCoordResponsables, mseInfosResponsables,
    mseCoordResponsables, mseCoordResponsables, mseCoordResponsables, mseCoordResponsables,
    mseCoordResponsables, mseCoordResponsables, mseCoordResponsables,
};
// These checks compare the label counts with the last enumerator or the rubric count, so a
// forgotten label stops the build. They do not see two labels swapped, and they do not cover the
// two rubric tables or EleveDeResponsable, which must be kept in step by hand.
static_assert(std::size(LibellesEleve) == size_t(mseScolariteActiveStatutEleve) + 1);
static_assert(std::size(LibellesResponsable) == size_t(msrEMail) + 1);
// A rubric is also used as a bit number in a 32-bit mask, so the count cannot go beyond 32.
static_assert(std::size(LibellesRubriques) == NombreRubriquesModificationSiecle);
} // namespace

QString LibelleRubriqueModificationSiecle(uint32_t ARubrique) {
    // Takes a rubric number, not a mask: a mask must first be split into its bits.
    return TexteRessourceDe(LibellesRubriques, ARubrique);
}

QString LibelleModificationSiecleEleve(TypeModificationSiecleEleve AModification) {
    // Gives the label of the precise change; for that of its group, pass the result of
    // RubriqueDeModificationEleve to LibelleRubriqueModificationSiecle.
    return TexteRessourceDe(LibellesEleve, AModification);
}

QString LibelleModificationSiecleResponsable(TypeModificationSiecleResponsable AModification) {
    // The ordinals of the two enumerations overlap with different meanings, 1 being the name for a
    // pupil and the title for a guardian, hence a separate table and function.
    return TexteRessourceDe(LibellesResponsable, AModification);
}

QString LibelleFamilleImportSIECLE() {
    // Loaded on each call and not kept in a static, so the text follows the translation in force
    // at that moment.
    return ChargerChaineRessourceTraduite(Type_ModificationSiecle_RS_FamilleImportSIECLE);
}

uint32_t RubriqueDeModificationEleve(TypeModificationSiecleEleve AModification) {
    // The bound is the size of the table itself, so an ordinal beyond it falls under rubric 0
    // instead of reading past the end.
    return AModification < std::size(RubriquesEleve) ? RubriquesEleve[AModification] : 0;
}

uint32_t RubriqueDeModificationResponsable(TypeModificationSiecleResponsable AModification) {
    // Same bound as for pupils: ordinals 0 to 14 have an entry, and 15 or more give 0.
    return AModification < std::size(RubriquesResponsable) ? RubriquesResponsable[AModification]
                                                           : 0;
}

// Builds the mask of the rubrics touched by a set of pupil changes. Changes of the same rubric set
// the same bit: with mseNom, mseSexe and mseEmail the rubrics are 2, 2 and 10, so the result is 4
// + 1024 = 1028. An empty set gives 0, which differs from the value 1 that stands for rubric 0.
uint32_t RubriquesDeModificationsEleve(const TypeModificationsSiecleEleve &AModifications) {
    uint32_t r = 0;
    // The upper limit names the last enumerator; one added after it would be skipped until this
    // limit is changed.
    for (int m = 0; m <= mseScolariteActiveStatutEleve; ++m)
        if (AModifications.Contient(TypeModificationSiecleEleve(m)))
            r |= 1u << RubriqueDeModificationEleve(TypeModificationSiecleEleve(m));
    return r;
}

// Guardian counterpart of the pupil mask, with the same bit numbering, so the two results can be
// combined with a bitwise or. For example msrVille and msrProfession give rubrics 21 and 22, hence
// 0x200000 + 0x400000 = 0x600000.
uint32_t
RubriquesDeModificationsResponsable(const TypeModificationsSiecleResponsable &AModifications) {
    uint32_t r = 0;
    // The sixteenth bit names no change: it counts under the unspecified rubric.
    for (int m = 0; m <= 15; ++m)
        if (AModifications.Contient(TypeModificationSiecleResponsable(m)))
            r |= 1u << RubriqueDeModificationResponsable(TypeModificationSiecleResponsable(m));
    return r;
}

// Converts one guardian change for use where pupil changes are expected. A value outside the table
// gives mseCreation, the same result as msrCreation, so a caller that must tell them apart has to
// check the value first.
TypeModificationSiecleEleve
ModificationEleveDeModificationResponsable(TypeModificationSiecleResponsable AModification) {
    return AModification < std::size(EleveDeResponsable) ? EleveDeResponsable[AModification]
                                                         : mseCreation;
}

// Converts a whole set, and the result may be smaller than the source because several guardian
// changes share a pupil change. For example msrVille, msrPays and msrProfession become just
// mseCoordResponsables and mseInfosResponsables. RubriquesDeModificationsEleve then gives rubrics
// 5 and 19, whereas the guardian mask of the same source has 21 and 22.
TypeModificationsSiecleEleve ModificationsEleveDeModificationsResponsable(
    const TypeModificationsSiecleResponsable &AModifications) {
    TypeModificationsSiecleEleve r;
    // Stops at msrEMail, unlike the mask above, which goes on to 15: the unnamed bit is dropped
    // here, since converting it would add mseCreation to the result.
    for (int m = 0; m <= msrEMail; ++m)
        if (AModifications.Contient(TypeModificationSiecleResponsable(m)))
            r.Inclure(
                ModificationEleveDeModificationResponsable(TypeModificationSiecleResponsable(m)));
    return r;
}
