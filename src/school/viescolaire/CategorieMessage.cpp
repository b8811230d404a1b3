/*
 * Turns a message category into its label and tells the printing categories from the others. Each
 * text is declared as a resource, and a table lists those resources in the order of the
 * TypeCategorieMessage ordinals, so the category itself is the index. The punishment categories
 * get a common prefix after the lookup. Both range tests compare ordinals with the two ends of a
 * group, so they hold only while each group stays contiguous in the enumeration.
 */
#include "school/viescolaire/CategorieMessage.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// The group and the key of an entry join to form the name used in the table below, such as
// Type_CategorieMessage_RS_Absence. The order of these declarations has no effect on the lookup. A
// key need not resemble its text: RS_Alerte reads "Signalement" and RS_Infirmerie reads "Santé".
TAV_RESSOURCE(Type_CategorieMessage, RS_AbsenceEtRetard, "Absences & retards")
TAV_RESSOURCE(Type_CategorieMessage, RS_Absence, "Absences")
TAV_RESSOURCE(Type_CategorieMessage, RS_Retard, "Retards")
TAV_RESSOURCE(Type_CategorieMessage, RS_PrefixePunitions, "Punitions >")
TAV_RESSOURCE(Type_CategorieMessage, RS_Devoir, "Devoir")
TAV_RESSOURCE(Type_CategorieMessage, RS_Retenue, "Retenue")
TAV_RESSOURCE(Type_CategorieMessage, RS_Exclusion, "Exclusion")
TAV_RESSOURCE(Type_CategorieMessage, RS_TIG, "TIG")
TAV_RESSOURCE(Type_CategorieMessage, RS_AutrePunition, "Autre")
TAV_RESSOURCE(Type_CategorieMessage, RS_Punition, "Récapitulatif")
TAV_RESSOURCE(Type_CategorieMessage, RS_Sanction, "Sanction")
TAV_RESSOURCE(Type_CategorieMessage, RS_Divers, "Divers")
TAV_RESSOURCE(Type_CategorieMessage, RS_AbsenceRepas, "Abs. repas")
TAV_RESSOURCE(Type_CategorieMessage, RS_AbsenceInternat, "Abs. internat")
TAV_RESSOURCE(Type_CategorieMessage, RS_Stage, "Stage")
TAV_RESSOURCE(Type_CategorieMessage, RS_Infirmerie, "Santé")
TAV_RESSOURCE(Type_CategorieMessage, RS_DemandePourRemplacement, "Demande remplacement")
TAV_RESSOURCE(Type_CategorieMessage, RS_Remplacement, "Remplacement")
TAV_RESSOURCE(Type_CategorieMessage, RS_Conseil, "Conseil")
TAV_RESSOURCE(Type_CategorieMessage, RS_SessionConseil, "Session conseil")
TAV_RESSOURCE(Type_CategorieMessage, RS_Rencontre, "Rencontre")
TAV_RESSOURCE(Type_CategorieMessage, RS_ResponsableSansEleve, "Responsable seul")
TAV_RESSOURCE(Type_CategorieMessage, RS_MaitreDeStageSansEleve, "Maître de stage seul")
TAV_RESSOURCE(Type_CategorieMessage, RS_MotDePasse, "Mot de passe")
TAV_RESSOURCE(Type_CategorieMessage, RS_StageReferent, "Stage > Référent")
TAV_RESSOURCE(Type_CategorieMessage, RS_Alerte, "Signalement")
TAV_RESSOURCE(Type_CategorieMessage, RS_Cours, "Cours")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression, "Impression")
TAV_RESSOURCE(Type_CategorieMessage, RS_Incident, "Incident")
TAV_RESSOURCE(Type_CategorieMessage, RS_MesureConservatoire, "Mesure conservatoire")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_Bulletin, "Bulletin de notes")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_Releve, "Relevé de notes")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_BulletinCompetence, "Bilan périodique")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_RecapitulatifAbsenceEtRetard,
              "Récapitulatif des absences et retards")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_RecapitulatifPunitionEtSantion,
              "Récapitulatif des punitions et sanctions")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_BilanAnnuel, "Bilan annuel")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_DesiderataRencontre,
              "Fiche de renseignements des rencontres")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_GrilleRencontre, "Grille des rencontres")
TAV_RESSOURCE(Type_CategorieMessage, RS_Impression_BilanFinDeCycle, "Bilan de fin de cycle")

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
    // Position n must hold the resource of the category whose ordinal is n: CM_Devoir is 3 and its
    // resource is the fourth entry. There are 38 entries for ordinals 0 to 37, and a category
    // inserted in only one of the two lists would shift the labels that follow it.
    // RS_PrefixePunitions is left out because it is no category's label, and an entry for it would
    // cause the same shift.
    static constexpr const TChaineRessource *libelles[] = {
        &Type_CategorieMessage_RS_AbsenceEtRetard,
        &Type_CategorieMessage_RS_Absence,
        &Type_CategorieMessage_RS_Retard,
        &Type_CategorieMessage_RS_Devoir,
        &Type_CategorieMessage_RS_Retenue,
        &Type_CategorieMessage_RS_Exclusion,
        &Type_CategorieMessage_RS_TIG,
        &Type_CategorieMessage_RS_AutrePunition,
        &Type_CategorieMessage_RS_Punition,
        &Type_CategorieMessage_RS_Sanction,
        &Type_CategorieMessage_RS_Divers,
        &Type_CategorieMessage_RS_AbsenceRepas,
        &Type_CategorieMessage_RS_AbsenceInternat,
        &Type_CategorieMessage_RS_Stage,
        &Type_CategorieMessage_RS_Infirmerie,
        &Type_CategorieMessage_RS_DemandePourRemplacement,
        &Type_CategorieMessage_RS_Remplacement,
        &Type_CategorieMessage_RS_Conseil,
        &Type_CategorieMessage_RS_SessionConseil,
        &Type_CategorieMessage_RS_Rencontre,
        &Type_CategorieMessage_RS_ResponsableSansEleve,
        &Type_CategorieMessage_RS_MaitreDeStageSansEleve,
        &Type_CategorieMessage_RS_MotDePasse,
        &Type_CategorieMessage_RS_StageReferent,
        &Type_CategorieMessage_RS_Alerte,
        &Type_CategorieMessage_RS_Cours,
        &Type_CategorieMessage_RS_Impression,
        &Type_CategorieMessage_RS_Incident,
        &Type_CategorieMessage_RS_MesureConservatoire,
        &Type_CategorieMessage_RS_Impression_Bulletin,
        &Type_CategorieMessage_RS_Impression_Releve,
        &Type_CategorieMessage_RS_Impression_BulletinCompetence,
        &Type_CategorieMessage_RS_Impression_RecapitulatifAbsenceEtRetard,
        &Type_CategorieMessage_RS_Impression_RecapitulatifPunitionEtSantion,
        &Type_CategorieMessage_RS_Impression_BilanAnnuel,
        &Type_CategorieMessage_RS_Impression_DesiderataRencontre,
        &Type_CategorieMessage_RS_Impression_GrilleRencontre,
        &Type_CategorieMessage_RS_Impression_BilanFinDeCycle};
    const QString libelle = TexteRessourceDe(libelles, ACategorie);
    // CM_Devoir to CM_Punition are ordinals 3 to 8. With the texts declared above, CM_Retenue, 4,
    // gives "Punitions > Retenue", while CM_Sanction, 9, falls just outside and stays "Sanction".
    // The prefix text has no trailing blank, so one is added here.
    if (ACategorie >= CM_Devoir && ACategorie <= CM_Punition)
        return ChargerChaineRessourceTraduite(Type_CategorieMessage_RS_PrefixePunitions) +
               QLatin1Char(' ') + libelle;
    return libelle;
}

// True for 29 to 37, both ends included. CM_Impression, at 26, gives false, as do CM_Incident and
// CM_MesureConservatoire, which stand between it and the range.
bool EstCategorieImpression(TypeCategorieMessage ACategorie) {
    return ACategorie >= CM_Impression_Bulletin && ACategorie <= CM_Impression_BilanFinDeCycle;
}
