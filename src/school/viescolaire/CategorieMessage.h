/*
 * Defines the categories of messages, the names that describe them as type information, and the
 * set of products that use a template. The ordinals carry the meaning: they are stored, they index
 * the label table, and the punishment and printing groups are recognised as ranges of them. A new
 * category slipped in among the others would therefore change what the stored values after it
 * stand for.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>
#include <cstdint>

// The categories messages are filed under. Ordinals are the stored values; 29 to 37 are the
// printing categories.
enum TypeCategorieMessage : uint8_t {
    CM_AbsenceEtRetard,
    CM_Absence,
    CM_Retard,
    // Start of the punishment run, 3 to 8, whose labels take the common prefix; a category placed
    // inside the run would take it too.
    CM_Devoir,
    CM_Retenue,
    CM_Exclusion,
    CM_TIG,
    CM_AutrePunition,
    CM_Punition,
    CM_Sanction,
    CM_Divers,
    CM_AbsenceRepas,
    CM_AbsenceInternat,
    CM_Stage,
    CM_Infirmerie,
    CM_DemandePourRemplacement,
    CM_Remplacement,
    CM_Conseil,
    CM_SessionConseil,
    CM_Rencontre,
    CM_ResponsableSansEleve,
    CM_MaitreDeStageSansEleve,
    CM_MotDePasse,
    CM_StageReferent,
    CM_Alerte,
    CM_Cours,
    // Ordinal 26, outside the range EstCategorieImpression accepts.
    CM_Impression,
    CM_Incident,
    CM_MesureConservatoire,
    CM_Impression_Bulletin,
    CM_Impression_Releve,
    CM_Impression_BulletinCompetence,
    CM_Impression_RecapitulatifAbsenceEtRetard,
    CM_Impression_RecapitulatifPunitionEtSantion,
    CM_Impression_BilanAnnuel,
    CM_Impression_DesiderataRencontre,
    CM_Impression_GrilleRencontre,
    // Upper bound of the printing range; a printing category added after it is not recognised
    // until EstCategorieImpression is given the new end.
    CM_Impression_BilanFinDeCycle
};
// One name for each enumerator, in the same order: the 38 names stand for ordinals 0 to 37.
TAV_INFO_TYPE_ENUMERATION(TypeCategorieMessage, u"CM_AbsenceEtRetard", u"CM_Absence", u"CM_Retard",
                          u"CM_Devoir", u"CM_Retenue", u"CM_Exclusion", u"CM_TIG",
                          u"CM_AutrePunition", u"CM_Punition", u"CM_Sanction", u"CM_Divers",
                          u"CM_AbsenceRepas", u"CM_AbsenceInternat", u"CM_Stage", u"CM_Infirmerie",
                          u"CM_DemandePourRemplacement", u"CM_Remplacement", u"CM_Conseil",
                          u"CM_SessionConseil", u"CM_Rencontre", u"CM_ResponsableSansEleve",
                          u"CM_MaitreDeStageSansEleve", u"CM_MotDePasse", u"CM_StageReferent",
                          u"CM_Alerte", u"CM_Cours", u"CM_Impression", u"CM_Incident",
                          u"CM_MesureConservatoire", u"CM_Impression_Bulletin",
                          u"CM_Impression_Releve", u"CM_Impression_BulletinCompetence",
                          u"CM_Impression_RecapitulatifAbsenceEtRetard",
                          u"CM_Impression_RecapitulatifPunitionEtSantion",
                          u"CM_Impression_BilanAnnuel", u"CM_Impression_DesiderataRencontre",
                          u"CM_Impression_GrilleRencontre", u"CM_Impression_BilanFinDeCycle")

// The label of a category; the punishment ones are "Punitions >", a blank and the kind.
QString LibelleCategorieMessage(TypeCategorieMessage ACategorie);
bool EstCategorieImpression(TypeCategorieMessage ACategorie);

// The products of the family that use a template: one byte, bit n for the product n.
using TypeProduitsMessage = TEnsembleDe<TypeProduitOrlek, PKV_DIZUDO, PKV_QA>;
TAV_INFO_TYPE_ENSEMBLE(TypeProduitsMessage, void, 0, 4)
