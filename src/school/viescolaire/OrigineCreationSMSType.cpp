/*
 * Supplies the default label and the default text of each predefined type of SMS. The resources
 * are declared first, then paired in GDefauts, a table indexed by the ordinal of the origin. The
 * two public functions check the ordinal against the table, pick one half of the pair and load its
 * translation through TexteDe. The texts are templates: the fields between « and », such as
 * «PrenomEle», come back as they are, and nothing here replaces them. A translation has to keep
 * these field names unchanged, since they are not words of the message.
 */
#include "school/viescolaire/OrigineCreationSMSType.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// The names and texts belong to the messages' unit, which the sending code shares.
TAV_RESSOURCE(ConstVuz_Messages, RS_Absence, "Absence")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceOuverte, "Absence ouverte")
TAV_RESSOURCE(ConstVuz_Messages, RS_CoursManque, "Cours manqué")
TAV_RESSOURCE(ConstVuz_Messages, RS_Retard, "Retard")
TAV_RESSOURCE(ConstVuz_Messages, RS_BonneRentree, "Bonne rentrée")
TAV_RESSOURCE(ConstVuz_Messages, RS_Retenue, "Retenue")
TAV_RESSOURCE(ConstVuz_Messages, RS_TIG, "TIG")
TAV_RESSOURCE(ConstVuz_Messages, RS_Exclusion, "Exclusion")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceRepas, "Absence repas")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceInternat, "Absence internat")
TAV_RESSOURCE(ConstVuz_Messages, RS_RetardCours, "Retard cours")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionProfesseurs, "Connexion des professeurs")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionResponsables, "Connexion des responsables")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionPersonnels, "Connexion des personnels")
TAV_RESSOURCE(ConstVuz_Messages, RS_Sante, "Santé")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionEntreprises, "Connexion des entreprises")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionEleves, "Connexion des élèves")
TAV_RESSOURCE(ConstVuz_Messages, RS_ConnexionParents, "Connexion des parents")
TAV_RESSOURCE(ConstVuz_Messages, RS_Punition, "Punition")
TAV_RESSOURCE(ConstVuz_Messages, RS_DevoirSupp, "Devoir supplémentaire")
TAV_RESSOURCE(ConstVuz_Messages, RS_Sanction, "Sanction")
TAV_RESSOURCE(ConstVuz_Messages, RS_Incident, "Incident")
TAV_RESSOURCE(ConstVuz_Messages, RS_Rencontre, "Rencontre")
TAV_RESSOURCE(ConstVuz_Messages, RS_Remplacements, "Remplacements")

TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceTexte,
              "«PrenomEle» a été absent(e) de l'établissement aujourd'hui. Merci de nous "
              "contacter au plus vite afin de régulariser cette absence.")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceOuverteTexte,
              "«PrenomEle» est absent(e) de l'établissement depuis «DebutAbsence». Merci de "
              "nous contacter au plus vite afin de régulariser cette absence.")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceCoursManqueTexte,
              "«PrenomEle» a été absent(e) «HoraireAbsence» au cours de "
              "«DetailsMatieresManquees». Merci de nous contacter au plus vite afin de "
              "régulariser cette absence.")
TAV_RESSOURCE(ConstVuz_Messages, RS_RetardTexte,
              "«PrenomEle» a été en retard en cours aujourd'hui. Merci de nous contacter au "
              "plus vite afin de le régulariser.")
TAV_RESSOURCE(ConstVuz_Messages, RS_BonneRentreeTexte,
              "«CivNomProf»\r\nJe vous souhaite une bonne rentrée !")
TAV_RESSOURCE(ConstVuz_Messages, RS_RetenueTexte,
              "«PrenomEle» sera en retenue «HorairesPunition». Motif : «MotifRetenue». "
              "Demandeur : «NomDemandeurRetenue».")
TAV_RESSOURCE(ConstVuz_Messages, RS_TIGTexte,
              "«PrenomEle» aura un TIG de «HorairesPunition». Motif : «MotifTIG». Demandeur : "
              "«NomDemandeurTIG».")
TAV_RESSOURCE(ConstVuz_Messages, RS_ExclusionTexte,
              "«PrenomEle» a été exclu(e) de «MatiereExclCours» par «NomDemandeurExclCours» "
              "«HorairesPunition». Motif : «MotifExclCours».")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceRepasTexte,
              "«PrenomEle» a été absent(e) au repas le «DateAbsenceRepas» «TypeAbsenceRepas».")
TAV_RESSOURCE(ConstVuz_Messages, RS_AbsenceInternatTexte,
              "«PrenomEle» a été absent(e) à l'internat «DateAbsenceInternat».")
TAV_RESSOURCE(ConstVuz_Messages, RS_RetardCoursTexte,
              "«PrenomEle» a été en retard de «DureeRetard» le «DateRetard» en cours de "
              "«MatiereRetard».")
TAV_RESSOURCE(ConstVuz_Messages, RS_EspaceProfesseurMotDePasseTexte,
              "Espace Professeurs\r\nIdentifiant : «IdentifiantProf» Mot de passe : "
              "«MotDePasseProf»")
TAV_RESSOURCE(ConstVuz_Messages, RS_EspaceResponsableMotDePasseTexte,
              "Espace Parents\r\nIdentifiant : «IdentifiantResp» Mot de passe : "
              "«MotDePasseResp»")
TAV_RESSOURCE(ConstVuz_Messages, RS_EspacePersonnelMotDePasseTexte,
              "Espace Vie scolaire\r\nIdentifiant : «IdentifiantPers» Mot de passe : "
              "«MotDePassePers»")
TAV_RESSOURCE(ConstVuz_Messages, RS_InfirmerieTexte,
              "Suite à son passage à l'infirmerie, il serait préférable de venir récupérer "
              "votre enfant «PrenomEle».")
TAV_RESSOURCE(ConstVuz_Messages, RS_EspaceEntrepriseMotDePasseTexte,
              "Espace Entreprise\r\nIdentifiant : «IdentifiantContEnt»  Mot de passe : "
              "«MotDePasseContEnt»")
TAV_RESSOURCE(ConstVuz_Messages, RS_EspaceEleveMotDePasseTexte,
              "Espace Elèves\r\nIdentifiant : «IdentifiantEle» Mot de passe : «MotDePasseEle»")
TAV_RESSOURCE(ConstVuz_Messages, RS_PunitionTexte,
              "«PrenomEle» a été puni par «NomDemandeurAutrePun» le "
              "«DateNotificationAutrePun».  Motif : «MotifAutrePun».")
TAV_RESSOURCE(ConstVuz_Messages, RS_DevoirSuppTexte,
              "«PrenomEle» a un devoir supplémentaire donné par «NomDemandeurDevSupp», à rendre "
              "le «DateProgrammationDevSupp». Motif : «MotifDevSupp».")
TAV_RESSOURCE(ConstVuz_Messages, RS_SanctionTexte,
              "Nous vous informons que «PrenomEle» fait l'objet d'une sanction. Décision prise "
              "le «DateDecisionSanction» par «CivDecideurSanction» «NomDecideurSanction». "
              "Motif : «MotifSanction».")
TAV_RESSOURCE(ConstVuz_Messages, RS_IncidentTexte,
              "Le «DateIncident», «PrenomEle» a été «ImplicationEleIncident» d'un incident. "
              "Mesure disciplinaire : «MesureIncident».")
TAV_RESSOURCE(ConstVuz_Messages, RS_RencontreTexte,
              "Nous vous informons que les prochaines rencontres Parents/Professeurs auront "
              "lieu le «DateSessionRencontre» de «DebutSessionRencontre» à "
              "«FinSessionRencontre».")
TAV_RESSOURCE(ConstVuz_Messages, RS_RemplacementsTexte,
              "Vos remplacements à venir :\r\n«Remplacements»")

namespace {
// Pairs the two resources of one SMS type. It holds addresses and not loaded strings, which lets
// the table be constexpr and leaves the translation to the moment of the call. Both pointers are
// null together for an origin without defaults.
struct TDefautSMSType {
    const TChaineRessource *Libelle;
    const TChaineRessource *Texte;
};

// The position is the origin's ordinal, so rows must not be sorted or merged. Rows 0 and 9 are
// empty: they have no default, but they hold their place so that the later rows keep their
// numbers. Some rows share resources on purpose of the lookup: 14 and 19 have different labels and
// the same text, while 13 and 24, like 25 and 26, are the same in both. A label or a text
// therefore does not identify an origin, and changing a shared resource changes each row that uses
// it.
constexpr TDefautSMSType GDefauts[] = {
    {nullptr, nullptr},
    {&ConstVuz_Messages_RS_Absence, &ConstVuz_Messages_RS_AbsenceTexte},
    {&ConstVuz_Messages_RS_AbsenceOuverte, &ConstVuz_Messages_RS_AbsenceOuverteTexte},
    {&ConstVuz_Messages_RS_CoursManque, &ConstVuz_Messages_RS_AbsenceCoursManqueTexte},
    {&ConstVuz_Messages_RS_Retard, &ConstVuz_Messages_RS_RetardTexte},
    {&ConstVuz_Messages_RS_BonneRentree, &ConstVuz_Messages_RS_BonneRentreeTexte},
    {&ConstVuz_Messages_RS_Retenue, &ConstVuz_Messages_RS_RetenueTexte},
    {&ConstVuz_Messages_RS_TIG, &ConstVuz_Messages_RS_TIGTexte},
    {&ConstVuz_Messages_RS_Exclusion, &ConstVuz_Messages_RS_ExclusionTexte},
    {nullptr, nullptr},
    {&ConstVuz_Messages_RS_AbsenceRepas, &ConstVuz_Messages_RS_AbsenceRepasTexte},
    {&ConstVuz_Messages_RS_AbsenceInternat, &ConstVuz_Messages_RS_AbsenceInternatTexte},
    {&ConstVuz_Messages_RS_RetardCours, &ConstVuz_Messages_RS_RetardCoursTexte},
    {&ConstVuz_Messages_RS_ConnexionProfesseurs,
     &ConstVuz_Messages_RS_EspaceProfesseurMotDePasseTexte},
    {&ConstVuz_Messages_RS_ConnexionResponsables,
     &ConstVuz_Messages_RS_EspaceResponsableMotDePasseTexte},
    {&ConstVuz_Messages_RS_ConnexionPersonnels,
     &ConstVuz_Messages_RS_EspacePersonnelMotDePasseTexte},
    {&ConstVuz_Messages_RS_Sante, &ConstVuz_Messages_RS_InfirmerieTexte},
    {&ConstVuz_Messages_RS_ConnexionEntreprises,
     &ConstVuz_Messages_RS_EspaceEntrepriseMotDePasseTexte},
    {&ConstVuz_Messages_RS_ConnexionEleves, &ConstVuz_Messages_RS_EspaceEleveMotDePasseTexte},
    {&ConstVuz_Messages_RS_ConnexionParents,
     &ConstVuz_Messages_RS_EspaceResponsableMotDePasseTexte},
    {&ConstVuz_Messages_RS_Punition, &ConstVuz_Messages_RS_PunitionTexte},
    {&ConstVuz_Messages_RS_DevoirSupp, &ConstVuz_Messages_RS_DevoirSuppTexte},
    {&ConstVuz_Messages_RS_Sanction, &ConstVuz_Messages_RS_SanctionTexte},
    {&ConstVuz_Messages_RS_Incident, &ConstVuz_Messages_RS_IncidentTexte},
    {&ConstVuz_Messages_RS_ConnexionProfesseurs,
     &ConstVuz_Messages_RS_EspaceProfesseurMotDePasseTexte},
    {&ConstVuz_Messages_RS_Rencontre, &ConstVuz_Messages_RS_RencontreTexte},
    {&ConstVuz_Messages_RS_Rencontre, &ConstVuz_Messages_RS_RencontreTexte},
    {&ConstVuz_Messages_RS_Remplacements, &ConstVuz_Messages_RS_RemplacementsTexte},
};
// The table has 28 rows and OCSMST_Pre_ProfRemplacement must be 27. This stops the build when a
// row is missing or an enumerator is inserted before that one, but it cannot see two rows swapped.
// An enumerator added after it also passes unnoticed, and gets empty defaults until a row is added
// and this line names the new last value.
static_assert(std::size(GDefauts) == OCSMST_Pre_ProfRemplacement + 1);

// Turns the null of an origin without defaults into an empty string, so the resource is
// dereferenced only when there is one.
QString TexteDe(const TChaineRessource *AChaine) {
    return AChaine ? ChargerChaineRessourceTraduite(*AChaine) : QString();
}
} // namespace

// Label for an origin, empty for rows 0 and 9 and for an ordinal beyond the table. The caller
// cannot tell these cases apart from the result. For example, ordinal 4 gives the translation of
// "Retard", and ordinal 28 fails the test and gives an empty string.
QString LibelleParDefautSMSType(TypeOrigineCreationSMSType AOrigine) {
    // The bound is tested before the row is read, because an enum variable can hold a number that
    // no enumerator has, for instance one read from storage.
    return size_t(AOrigine) < std::size(GDefauts) ? TexteDe(GDefauts[AOrigine].Libelle) : QString();
}

// Same lookup and same empty cases as the label, on the other half of the pair. The result may
// contain \r\n line breaks as well as unfilled fields: ordinal 5 gives «CivNomProf», a line break,
// then the greeting.
QString TexteParDefautSMSType(TypeOrigineCreationSMSType AOrigine) {
    return size_t(AOrigine) < std::size(GDefauts) ? TexteDe(GDefauts[AOrigine].Texte) : QString();
}
