/*
 * Tells the service description which numbers in the substitution operations are record numbers,
 * and of which table, so that each gets a serialiser fit for it. The knowledge sits in a constant
 * table of rows; LignesDescriptionSubstitut exposes it and DecrireNumerosSubstitut walks whatever
 * rows it is given. A row with a fixed table gets a serialiser bound to that table. A row whose
 * table depends on a kind gets one built on all the candidate tables, then is coupled to the
 * parameter that carries the kind.
 */
#include "services/substituts/DescriptionSubstitut.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include "data/tables/references/AssocParGenreValeurEtTable.h"

#include "core/services/InfoServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

// The %1 is filled with the operation name of the faulty row, which is the quickest way to find
// the row to correct.
TAV_RESSOURCE(DescriptionSubstitut, RS_OperationInconnue,
              "Description du service de substitution : opération inconnue %1")

namespace {

using T = TypeTableNumero;

// Each row gives an operation, the path of a number inside it, the table of that number and, where
// needed, the parameter that holds its kind. "Result" is the returned value, ".Elements" steps
// into an array and ".Elements.Numero" reads a field of each element. Rows marked
// ParGenreRessource or ParCauseAnnulation carry the fourth field; the others leave it out, and it
// then tests as null. These names are plain text that the compiler does not check, so renaming an
// operation or a parameter means changing its rows too.
constexpr TLigneDescriptionSubstitut Lignes[] = {
    {"CreerSubstitutPlace", "ANumeroCoursNormal", T::Cours},
    {"CreerSubstitutPlace", "Result", T::Cours},
    {"FairePlaceSubstitut", "ANumeroSubstitut", T::Cours},
    {"FairePlaceSubstitut", "ANumeroCousinGenantNormal", T::Cours},
    {"FairePlaceRessource", "ANumero_PutainDeTraiterBase_PourCoursNormalNumero", T::Cours},
    {"FairePlaceRessource", "ANumeroRessource", T::ParGenreRessource, "AGenre"},
    {"AnnulerCours", "ANumeroCoursInitial", T::Cours},
    {"AnnulerCours", "ASubstitutsCrees.Elements", T::Cours},
    {"AnnulerCours", "ANumeroCauseAnnulation", T::ParCauseAnnulation, "AGenreCauseAnnulation"},
    {"ModifierMatiereSubstitut", "ANumeroCoursModele", T::Cours},
    {"ModifierMatiereSubstitut", "Result", T::Cours},
    {"ModifierMatiereSubstitut", "ANumeroMatiere", T::Matiere},
    {"ModifierMatiereSubstitut", "ANumero_PutainDeTraiterBase_PourProfNumero", T::Professeur},
    {"ModifierDomaineSubstitut", "ANumeroSubstitut", T::Cours},
    {"MettreEnPermanenceSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"MettreEnPermanenceSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"MettreEnPermanenceSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"PermanenceSubstitut", "ANumeroSubstitut", T::Cours},
    {"PermanenceSubstitutSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"PermanenceSubstitutSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"ModifierPonderationSubstitut", "ANumeroSubstitut", T::Cours},
    {"ModifierPonderationSubstitut", "ANumeroPonderation", T::Ponderation},
    {"DeplacerCoursSolidairement", "AListeCours.Elements", T::Cours},
    {"DeplacerCoursSolidairement", "ACoursPotentiellementAnnules.Elements", T::Cours},
    {"DeplacerCoursSolidairement", "Result.Elements", T::Cours},
    {"TransfererAmenagementsCours", "ANumeroSource", T::Cours},
    {"TransfererAmenagementsCours", "ANumeroCible", T::Cours},
    {"AnnulerOuSupprimer", "ANumerosCours.Elements", T::Cours},
    {"AnnulerOuSupprimer", "ANumeroCauseAnnulation", T::ParCauseAnnulation,
     "AGenreCauseAnnulation"},
    {"AnnulerOuSupprimerSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"AnnulerOuSupprimerSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"AnnulerOuSupprimerSeances", "ANumeroCauseAnnulation", T::ParCauseAnnulation,
     "AGenreCauseAnnulation"},
    {"DesannulerListeCours", "ANumerosCours.Elements", T::Cours},
    {"DesannulerListeCours", "ANumeroCauseAnnulation", T::ParCauseAnnulation,
     "AGenreCauseAnnulation"},
    {"DesannulerCoursSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"DesannulerCoursSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"DesannulerCoursSeances", "ANumeroCauseAnnulation", T::ParCauseAnnulation,
     "AGenreCauseAnnulation"},
    {"PoserModeleSubstitutTmp", "ANumeroCoursRef", T::Cours},
    {"PoserModeleSubstitutTmp", "Result", T::Cours},
    {"PoserModeleSubstitutTmp", "AModeleSubstitut.NumeroMatiere", T::Matiere},
    {"PoserModeleSubstitutTmp", "AModeleSubstitut.NumeroSite", T::Site},
    {"PoserModeleSubstitutTmp", "AModeleSubstitut.NumeroPonderation", T::Ponderation},
    {"PoserModeleSubstitutTmp", "AModeleSubstitut.NumeroModalite", T::Modalite},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesProfesseur.Elements", T::Professeur},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesGroupe.Elements", T::Groupe},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesClasse.Elements", T::Classe},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesPartieDivision.Elements", T::PartieDeClasse},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesSalle.Elements", T::Salle},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesPersonnel.Elements", T::Personnel},
    {"PoserModeleSubstitutTmp", "AModelesRCRTmp.ModelesMateriel.Elements", T::Materiel},
    // The holders of the rights precisions, one table per array.
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesGroupeUtilisateur.Elements.NumeroPour",
     T::CopieGroupeUtilisateur},
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesUtilisateur.Elements.NumeroPour",
     T::CopieUtilisateur},
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesProfilProfesseur.Elements.NumeroPour",
     T::AutorisationProfesseur},
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesProfesseur.Elements.NumeroPour",
     T::Professeur},
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesProfilPersonnel.Elements.NumeroPour",
     T::AutorisationPersonnel},
    {"PoserModeleSubstitutTmp", "APrecisionsDroitPour.ModelesPersonnel.Elements.NumeroPour",
     T::Personnel},
    {"CompacterSubstitut", "ANumeroSubstitut", T::Cours},
    {"DesannulerCours", "ANumeroCoursInitial", T::Cours},
    {"DesannulerCours", "ANumeroCauseAnnulation", T::ParCauseAnnulation, "AGenreCauseAnnulation"},
    {"ModifierRessourceSubstitut", "ANumeroCoursModele", T::Cours},
    {"ModifierRessourceSubstitut", "Result", T::Cours},
    {"ModifierRessourceSubstitut", "ANumeroRessourceRemplacee", T::ParGenreRessource,
     "AGenreRessource"},
    {"ModifierRessourceSubstitut", "ANumeroRessourceRemplacante", T::ParGenreRessource,
     "AGenreRessource"},
    {"ModifierRessourceSubstitut", "ANumeroSalleRemplacante", T::Salle},
    {"SupprimerRessourcesSubstitut", "ANumeroCoursModele", T::Cours},
    {"SupprimerRessourcesSubstitut", "ANumerosRessources.Elements", T::ParGenreRessource,
     "AGenreRessource"},
    {"PermuterSallesAvecGenantsSimples", "ANumeroCoursModele", T::Cours},
    {"PermuterSallesAvecGenantsSimples", "ACoursGenants.Elements", T::Cours},
    {"PermuterSallesAvecGenantsSimples", "ANumeroSalleRemplacee", T::Salle},
    {"PermuterSallesAvecGenantsSimples", "ANumeroSalleRemplacante", T::Salle},
    {"ModifierDureeSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"ModifierDureeSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"ModifierDureeSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"ModifierPonderationSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"ModifierPonderationSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"ModifierPonderationSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"ModifierPonderationSeances", "ANumeroPonderation", T::Ponderation},
    {"SupprimerRessourceSubstitutSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"SupprimerRessourceSubstitutSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"SupprimerRessourceSubstitutSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"SupprimerRessourceSubstitutSeances", "ANumeroRessource", T::ParGenreRessource,
     "AGenreRessource"},
    {"SupprimerRessourcesSubstitutSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"SupprimerRessourcesSubstitutSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"SupprimerRessourcesSubstitutSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"SupprimerRessourcesSubstitutSeances", "ANumerosRessources.Elements", T::ParGenreRessource,
     "AGenreRessource"},
    {"TransfererElevesVersCours", "ANumeroSource", T::Cours},
    {"TransfererElevesVersCours", "ANumeroCible", T::Cours},
    {"TransfererElevesVersCours", "Result", T::Cours},
    {"TransfererElevesVersCours", "ANumeroSalleRemplacante", T::Salle},
    {"EnleverDomaineSubstitut", "ANumeroSubstitut", T::Cours},
    {"EnleverDomaineSubstitut", "ANumeroDeposeParNumero", T::Cours},
    {"SupprimerSubstitutsRattachesAuCours", "ANumeroCours", T::Cours},
    {"FairePlaceTableauSubstituts", "ATableauCours.Elements", T::Cours},
    {"RemplacerRessource", "ANumeroCours", T::Cours},
    {"RemplacerRessource", "Result", T::Cours},
    {"RemplacerRessource", "ANumeroRemplace", T::ParGenreRessource, "AGenreRessource"},
    {"RemplacerRessource", "ANumeroRemplacant", T::ParGenreRessource, "AGenreRessource"},
    {"RemplacerRessource", "ANumeroAbsence", T::AbsenceRessource},
    {"SupprimerAmenagementsAuCycle", "ANumeroCours", T::Cours},
    {"PermuterSubstituts", "ANumeroSource", T::Cours},
    {"PermuterSubstituts", "ANumeroCible", T::Cours},
    {"PermuterSubstituts", "ANumeroRemplacantSource", T::Cours},
    {"PermuterSubstituts", "ANumeroRemplacantCible", T::Cours},
    {"FractionnerSubstitutNumero", "ANumeroSubstitut", T::Cours},
    {"FractionnerSubstitutNumero", "ANumeroCoursNormalPartieFractionnee", T::Cours},
    {"FractionnerSubstitutNumero", "Result", T::Cours},
    {"MaintenirAbsencesDeCoursDeCoEnseignementAVenir", "ANumeroCours", T::Cours},
    {"MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau", "ATableauCours.Elements", T::Cours},
    {"SetVerrouSouple", "ANumeroSubstitut", T::Cours},
    {"SetVerrouSoupleTableau", "ATableauSubstitut.Elements", T::Cours},
    {"SetVerrouSoupleTableauSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"ScinderSubstitut", "ANumeroCoursModele", T::Cours},
    {"ScinderSubstitut", "Result", T::Cours},
    {"ModifierMatiereSeances", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"ModifierMatiereSeances", "ACoursEtDomainesResultat.Elements.Numero", T::Cours},
    {"ModifierMatiereSeances", "ACoursEtDomainesEnEchec.Elements.Numero", T::Cours},
    {"ModifierMatiereSeances", "ANumeroMatiere", T::Matiere},
    {"ModifierMatiereSeances", "ANumero_PutainDeTraiterBase_PourProfNumero", T::Professeur},
    {"ReporterDesCours", "ARessources.Elements", T::ParGenreRessource, "AGenreRessource"},
    {"AnnulerReportEntreDeuxDates", "ARessources.Elements", T::ParGenreRessource,
     "AGenreRessource"},
    {"SupprimerCoursDeSubstitutionEtAnnulations", "ACoursEtDomaines.Elements.Numero", T::Cours},
    {"SupprimerCoursDeSubstitutionEtAnnulations", "AAnnulationsEtDomaines.Elements.Numero",
     T::AnnulationCours},
    {"TransformerCoursDeSubstitutionEnExceptionnels", "ACoursEtDomaines.Elements.Numero", T::Cours},
};

// Maps a table marker to the matching table object of the given base. The pointers belong to the
// base and nothing is created here. The switch has no default, so a compiler that warns about
// unhandled enumerators can point out a marker added without its case.
TXiClientServeur_ *Table(TBaseViVur &ABase, TypeTableNumero ATable) {
    switch (ATable) {
    case T::Cours: return ABase.XiCours;
    case T::Matiere: return ABase.XiMatiere;
    case T::Professeur: return ABase.XiProfesseur;
    case T::Salle: return ABase.XiSalle;
    case T::Ponderation: return ABase.XiPonderation;
    case T::Site: return ABase.XiSite;
    case T::Modalite: return ABase.XiModalite;
    case T::Groupe: return ABase.XiGroupe;
    case T::Classe: return ABase.XiClasse;
    case T::PartieDeClasse: return ABase.XiPartieDeClasse;
    case T::Personnel: return ABase.XiPersonnel;
    case T::Materiel: return ABase.XiMateriel;
    case T::AbsenceRessource: return ABase.XiAbsenceRessource;
    case T::AnnulationCours: return ABase.XiAnnulationCours;
    case T::CopieGroupeUtilisateur: return ABase.XiCopieGroupeUtilisateur;
    case T::CopieUtilisateur: return ABase.XiCopieUtilisateur;
    case T::AutorisationProfesseur: return ABase.XiAutorisationProfesseur;
    case T::AutorisationPersonnel: return ABase.XiAutorisationPersonnel;
    // These two markers name no single table: the right one depends on a kind known only when the
    // operation is called. They are listed to keep the switch complete, and they leave it for the
    // null return.
    case T::ParGenreRessource:
    case T::ParCauseAnnulation: break;
    }
    // Reached by the two markers that depend on a kind, and by a value outside the enumeration.
    // DecrireNumerosSubstitut does not call this function for rows that carry a kind, so a row
    // with one of those markers must not omit its fourth field, or its serialiser would be created
    // with a null table.
    return nullptr;
}

} // namespace

// The view covers a constant array with static lifetime, so it stays valid for the whole run and
// can be kept without a copy.
std::span<const TLigneDescriptionSubstitut> LignesDescriptionSubstitut() { return Lignes; }

// Applies the rows to the description in their order. The rows come as an argument, so the same
// routine can serve another table of the same shape, provided each operation it names is already
// in AInfo. An empty span changes nothing.
void DecrireNumerosSubstitut(TInfoServiceInvocable &AInfo, TBaseViVur &ABase,
                             std::span<const TLigneDescriptionSubstitut> ALignes) {
    for (const TLigneDescriptionSubstitut &l : ALignes) {
        // The method is looked up again for each row, so the rows of one operation need not follow
        // one another. An unknown name raises an exception in the middle of the walk: the rows
        // before it have already been applied, and the description is then only partly filled.
        TInfoMethodeServiceInvocable *m = AInfo.GetMethodeDeNom(QString::fromLatin1(l.Operation));
        if (!m)
            throw Exception(
                ChargerChaineRessourceTraduite(DescriptionSubstitut_RS_OperationInconnue)
                    .arg(QString::fromLatin1(l.Operation)));
        const QString chemin = QString::fromLatin1(l.Chemin);
        // The presence of the kind parameter, and not the table marker, chooses between the two
        // treatments. For {"CreerSubstitutPlace", "Result", T::Cours} the field is null, so the
        // number is tied to the courses table straight away.
        if (!l.Genre) {
            // A new serialiser is created for each row, even when several rows point to the same
            // table.
            m->AffecterSerialisateurParametre(
                chemin, Creer<TSerialisateurNumeroArticle>(Table(ABase, l.Table)));
            // Skips the coupling below, which would have no kind parameter to name.
            continue;
        }
        // Only two families of kinds exist here, resources and cancellation causes, and whatever
        // is not the first is taken as the second. A third family would need its own branch,
        // otherwise its rows would silently receive the tables of the cancellation causes.
        const QList<TXiClientServeur_ *> tables =
            l.Table == T::ParGenreRessource
                ? ABase.Association().TablesDeGenre<TypeGenreRessource>()
                : ABase.Association().TablesDeGenre<TypeCauseAnnulationCours>();
        // The serialiser receives the whole list of candidate tables, because the one to use can
        // differ from one call to the next.
        m->AffecterSerialisateurParametre(chemin,
                                          Creer<TSerialisateurNumeroEtGenreArticle>(tables));
        // Ties the number to the parameter that says which kind it is. In RemplacerRessource, the
        // rows for ANumeroRemplace and ANumeroRemplacant each make their own coupling to the same
        // AGenreRessource, so one kind parameter can serve several numbers. For an array path such
        // as "ARessources.Elements", one kind holds for all the elements.
        m->AjouterCouplage(chemin, QString::fromLatin1(l.Genre));
    }
}
