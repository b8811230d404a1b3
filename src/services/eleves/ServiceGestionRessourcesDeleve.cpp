/*
 * Puts pupils into classes, takes them out of classes and parts over date ranges, and carries the
 * effects to marks, evaluations, internships, the report book and substitute cancellations. Class
 * changes go through ChangerClasse and part removals through EnleverLEleveDeLaPartie; the domain
 * forms call the dated ones week by week, and the array forms call the single ones element by
 * element. Both central methods settle the dates, rewrite the membership rows, then treat what
 * depends on them, since the later steps read the new rows. They work inside a TCadre, so an
 * exception before Valider rolls back what was already written.
 */
#include "services/eleves/ServiceGestionRessourcesDeleve.h"

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesNotationEleve.h"
#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/contrats/TypesDonneesSuppression.h"
#include "services/eleves/CadreRessourcesDeleve.h"
#include "services/eleves/PartiesEleve.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServicesStagesVerifies.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesNotation.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/stages/DatesSession.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/Stage.h"
#include "school/suivi/InfosLivretScolaireEleve.h"
#include "school/types/ListeIntervalDateTime.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_DatesIncoherentes,
              "La date d'entrée est supérieure à la date de sortie")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_EleveAbsent,
              "l'eleve n'est pas present dans l'etablissement")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_AjoutPartiel, "Ajout partiel non autorisé")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_SuppressionPartielle,
              "Suppression partiel non autorisé")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_Notes,
              "Notes non absentes et notées présentes et suppression de notes interdites")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_Evaluations,
              "Évaluations non absentes présentes et suppression d'évaluations interdites")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieEleve,
              "Les parties de type \"élève\" ne sont pas modifiables.")

using namespace GestionRessourcesEleve;

// Each method of the service is matched against the table of paths, and a serialiser is attached
// where the method has the parameter that the path starts with. A parameter that carries article
// numbers under a new name needs its own entry here.
void TServiceGestionRessourcesDeleve::DecrireParametres(TInfoServiceInvocableAuto &AInfo) {
    TBaseViVur &base = *BaseViVur();
    // Every article number crosses as its row's identifier, wherever it sits in the call.
    const std::pair<const char16_t *, TXiClientServeur_ *> numeros[] = {
        {u"ANumeroEleve", base.XiEleve},
        {u"ATableauEleves.Elements", base.XiEleve},
        {u"APartiesEleves.Elements.NumeroEleve", base.XiEleve},
        {u"AElevesAEnlever.Elements", base.XiEleve},
        {u"AElevesAAjouter.Elements", base.XiEleve},
        {u"ANumeroClasse", base.XiClasse},
        {u"ANumeroPartie", base.XiPartieDeClasse},
        {u"ATableauParties.Elements", base.XiPartieDeClasse},
        {u"ANumeroPartieDeClasse", base.XiPartieDeClasse},
        {u"ANumeroPartieAvant", base.XiPartieDeClasse},
        {u"ANumeroPartieApres", base.XiPartieDeClasse},
        {u"APartiesEleves.Elements.ListeParties.Elements", base.XiPartieDeClasse},
        {u"ANumeroGroupe", base.XiGroupe},
        {u"ATableauGroupes.Elements", base.XiGroupe},
        {u"ANumeroGroupeAvant", base.XiGroupe},
        {u"ANumeroGroupeApres", base.XiGroupe},
        {u"ANumeroCours", base.XiCours},
    };
    // The combined assignment's resources are groups or parts, as AGenreRessources says.
    const char16_t *const selonGenre[] = {u"ATableauRessources.Elements",
                                          u"ATableauRessourcesNonGAEVAConserver.Elements"};
    const QList<TXiClientServeur_ *> tablesDesGenres =
        base.Association().TablesDeGenre<TypeGenreRessource>();
    for (int32_t i = 0; i < AInfo.NombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable *m = AInfo.GetMethode(i);
        // The first segment of a path names the operation's parameter.
        const auto aLeParametre = [m](const QString &AChemin) {
            // The part before the first dot is compared: APartiesEleves.Elements.NumeroEleve
            // applies to a method that has a parameter named APartiesEleves.
            const QString nom = AChemin.section(u'.', 0, 0);
            for (int32_t p = 0; p < m->NombreParametres(); ++p)
                if (m->GetInfoParametre(p)->Nom == nom) return true;
            return false;
        };
        for (const auto &[chemin, table] : numeros) {
            const QString c = QString::fromUtf16(chemin);
            if (aLeParametre(c))
                m->AffecterSerialisateurParametre(c, ::Creer<TSerialisateurNumeroArticle>(table));
        }
        for (const char16_t *chemin : selonGenre) {
            const QString c = QString::fromUtf16(chemin);
            if (!aLeParametre(c)) continue;
            // The number alone does not say which table it belongs to, so this serialiser gets the
            // tables of the kinds and the path is coupled with the parameter that holds the kind.
            m->AffecterSerialisateurParametre(
                c, ::Creer<TSerialisateurNumeroEtGenreArticle>(tablesDesGenres));
            m->AjouterCouplage(c, QStringLiteral("AGenreRessources"));
        }
    }
}

void TServiceGestionRessourcesDeleve::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceGestionRessourcesDeleve>();
    DecrireParametres(*info);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    // The trials stay within the process.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteRessourcesDEleve::IID));
}

TPtr<IServiceRelationRessourceEleveVuz> TServiceGestionRessourcesDeleve::Relations() const {
    return DonnerService<IServiceRelationRessourceEleveVuz>(*BaseViVur());
}

// Both dates belong to the new row: callers end one row on a day and start the next on the day
// after. The number of the row comes back through the service's last argument, and 0 is returned
// if the service leaves it untouched.
uint32_t TServiceGestionRessourcesDeleve::Creer(TypeGenreRessource AGenre, uint32_t ARessource,
                                                uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    uint32_t cree = 0;
    Relations()->CreerAvecDates(ARessource, AGenre, AEleve, ADebut, AFin, cree);
    return cree;
}

// The notification is an optional extension of the base; without one the call does nothing and the
// operation goes on.
void TServiceGestionRessourcesDeleve::Notifier(int32_t AGenre) const {
    TPtr<INotificationChgtTav> notification;
    if (BaseViVur()->TryGetExtension(notification) && notification)
        notification->ChangementTav(AGenre);
}

// Brings the two dates to whole days and fits them to the operation, in place. A removal is
// widened at the ends of the year, while an addition is narrowed to the days when the pupil is
// present within the year. An inverted range and a pupil absent from the whole range raise two
// different exceptions.
void TServiceGestionRessourcesDeleve::VerifierDatesPresenceEleve(uint32_t AEleve, bool ARetrait,
                                                                 TDateTime &ADebut,
                                                                 TDateTime &AFin) const {
    const TBaseViVur &base = *BaseViVur();
    // Times of day are dropped before the comparison, so a start at 10:00 and an end at 08:00 on
    // the same day make a valid range of one day.
    ADebut = Jour(ADebut);
    AFin = Jour(AFin);
    if (ADebut > AFin)
        throw EErreurDatesIncoherentes(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_DatesIncoherentes));
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    if (ARetrait) {
        // A removal that reaches an end of the year also takes the days beyond it. With a year
        // from day 1 to day 300, removing 50 to 300 becomes 50 to DateInfinie, and removing 1 to
        // 100 becomes 0 to 100.
        if (ADebut <= premiere) ADebut = 0.0;
        if (AFin >= derniere) AFin = DateInfinie;
        return;
    }
    // A number with no row counts as a pupil who never entered.
    TDateTime entree = DateInfinie, sortie = 0.0;
    if (base.XiEleve->Existe(AEleve)) {
        const TypeEleve &eleve = base.XiEleve->GetExistant(AEleve);
        entree = eleve.DateEntreeEtablissement;
        sortie = eleve.DateSortieEtablissement;
    }
    // The latest of the three dates wins: asked from day 30 for a pupil who entered on day 40 in a
    // year that starts on day 1, the addition starts on day 40.
    ADebut = Jour(std::max({ADebut, entree, premiere}));
    const TDateTime fin = Jour(std::min(AFin, derniere));
    // A leaving date of 0 means that none is set, so it must not cut the range. With a leaving
    // date of 80, an addition up to 120 stops at 80; with 0 it keeps 120.
    AFin = sortie > 0.0 && fin > sortie ? Jour(sortie) : fin;
    // The range was valid as asked but may be empty once narrowed. A number with no row ends here
    // too, since its entry date of DateInfinie comes after any end cut to the year.
    if (ADebut > AFin)
        throw EErreurEleveSortieEtablissement(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_EleveAbsent));
}

// Deletes the pupil's marks, then his evaluations, in the given resources between the two dates.
// Unless AForcer is set, the first one that is not an absence throws. Absences met before it are
// deleted by then, so the caller must hold a transaction that can undo them.
void TServiceGestionRessourcesDeleve::TraiterNotesEtEvaluations(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
    TDateTime ADebut, TDateTime AFin, bool AForcer) {
    // An empty range is a normal case: ModifierRelationsClasse passes a start one day after the
    // end when the last mark falls on the last day.
    if (ARessources.empty() || ADebut > AFin) return;
    TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray notes =
        base.RequetesNotation->NotesDeLEleveDans(AEleve, AGenre, ARessources, ADebut, AFin, false)
            .Items();
    // The loop runs on a list of numbers taken beforehand, because each turn deletes a row that
    // the query had found.
    for (const uint32_t n : notes) {
        if (!AForcer && !TXiNoteDEleve::EstAbsence(base.XiNoteDEleve->GetExistant(n).Note))
            throw EOperationNonApplicable(Texte(ServiceVuz_GestionRessourcesDEleve_RS_Notes));
        const uint32_t une[] = {n};
        DonnerService<IServiceNoteDEleve>(base)->Supprimer(une, true, true);
    }
    const TXiNiveauDAcquisition &niveaux = *base.XiNiveauDAcquisition;
    const TCardinalDynArray evaluations = base.RequetesCompetenceEleve
                                              ->ResultatsDEleveDansLesRessourcesEntreLesDates(
                                                  AEleve, ARessources, AGenre, ADebut, AFin)
                                              .Items();
    for (const uint32_t e : evaluations) {
        const uint32_t niveau =
            base.XiRelationEvaluationEleve->GetExistant(e).NumeroNiveauDAcquisition;
        // Two levels count as an absence. An evaluation with no level, number 0, does not, so it
        // blocks an unforced removal like a real result.
        const bool absence = niveau != 0 && (niveau == niveaux.NumeroAbsent() ||
                                             niveau == niveaux.NumeroNonEvalue());
        if (!AForcer && !absence)
            throw EOperationNonApplicable(Texte(ServiceVuz_GestionRessourcesDEleve_RS_Evaluations));
        DonnerService<IServiceRelationEvaluationEleve>(base)->Supprimer(e, true);
    }
}

// Gives a membership row a new start, earlier or later, and keeps its end. It has its own
// transaction level, so the row and the rebuilt own part are kept or dropped together.
// FusionnerRelationsContigues uses it to extend a row backwards, ModifierRelationsClasse to cut
// off its beginning.
void TServiceGestionRessourcesDeleve::DecalerDebutRelation(uint32_t ARelation,
                                                           TDateTime ANouveauDebut,
                                                           bool AAvecParties) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    TGardeTransaction transaction(OuvrirTransaction());
    TypeRelationRessourceEleve r = relations.GetExistant(ARelation);
    // The part rows are searched over the row's old dates, so this comes before the start is
    // changed. The inner calls pass false and go no deeper.
    if (AAvecParties && r.GenreRessource == G::Classe)
        for (const uint32_t p : relations.RelationsDEleveEntreDates(
                 r.NumeroEleve, G::PartieDivision, r.DateDebut, r.DateFin))
            if (relations.GetExistant(p).DateDebut < ANouveauDebut)
                DecalerDebutRelation(p, ANouveauDebut, false);
    r.DateDebut = ANouveauDebut;
    relations.Modifier(ARelation, r);
    // The pupil's own part mirrors his class rows and must follow the new start. The partition is
    // tested first because the rebuild throws without one; for a pupil waiting in the
    // resynchronisation set the rebuild returns at once.
    if (r.GenreRessource == G::Classe &&
        base.XiPartition->PartitionEleveDeLaClasse(r.NumeroRessource) != 0)
        ReconstruirePartieEleve(base, r.NumeroRessource, r.NumeroEleve);
    transaction.Valider();
}

// Joins the pupil's rows of one resource when one ends the day before the next starts. Rows 1 to
// 10 and 11 to 20 become a single row 1 to 20: the first is deleted and the second takes its
// start. A following row 21 to 30 then absorbs that one and ends up as 1 to 30.
void TServiceGestionRessourcesDeleve::FusionnerRelationsContigues(uint32_t AEleve,
                                                                  TypeGenreRessource AGenre,
                                                                  uint32_t ARessource,
                                                                  TDateTime ADebut,
                                                                  TDateTime AFin) {
    TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    // The search goes one day past each end, so a row that merely touches the range is found. For
    // a range of 10 to 20, a row ending on day 9 is included.
    const std::vector<TLigne> lignes =
        LignesParFin(relations, relations.RelationsDEleveEtRessourceEntreDates(
                                    AEleve, AGenre, ARessource, ADebut - 1, AFin + 1));
    for (size_t i = 1; i < lignes.size(); ++i) {
        const uint32_t precedente = lignes[i - 1].Numero, courante = lignes[i].Numero;
        // Read again from the table, not from the list: the previous turn may have moved this
        // row's start, and the next row must inherit the moved one.
        const TypeRelationRessourceEleve avant = relations.GetExistant(precedente);
        // Only an exact succession is joined. Rows with a day between them, or that overlap, are
        // left as they are.
        if (relations.GetExistant(courante).DateDebut != avant.DateFin + 1) continue;
        // The earlier row goes first, so the two never cover the same days while the later one is
        // extended.
        Relations()->Detruire(precedente);
        DecalerDebutRelation(courante, avant.DateDebut, false);
    }
}

// Sweeps the pupil's class rows in order of end, with cur as the first day not yet dealt with.
// Each turn fills the gap before the row, splits off its days before the range, then gives the
// covered days to AClasse, or deletes the row when AClasse is 0. With class A from 1 to 30 and
// class B asked for 10 to 20, the result is A 1 to 9, B 10 to 20 and A 21 to 30. It opens no
// transaction, so the caller's must cover it.
void TServiceGestionRessourcesDeleve::ModifierRelationsClasse(
    uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin, O AOptions,
    std::span<const uint32_t> ARessourcesAConserver) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // Declared before the guard, which keeps a span over it: the array must still exist when the
    // guard's destructor runs.
    const uint32_t lui[] = {AEleve};
    // Every shift of a start below would otherwise rebuild the pupil's own part on half-changed
    // rows. Unless the bracket is suspended, the work waits for the closing call.
    OuvrirResynchronisationEleves(lui);
    // The pupil never stays in the process-wide set: on a refusal the rebuild it runs is
    // rolled back with the rest.
    struct TFermeture {
        TBaseViVur &B;
        std::span<const uint32_t> E;
        bool Fait = false;
        ~TFermeture() {
            // After a normal end the closing has been done by the explicit call. Otherwise an
            // exception is already passing, and a second one leaving this destructor would end the
            // process, hence the catch.
            if (Fait) return;
            try {
                FermerResynchronisationEleves(B, E);
            } catch (...) {}
        }
    } fermeture{base, lui};

    const bool partiel = AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse);
    const bool forcer = AOptions.Contient(OCRE_ForcerSuppressionNotes);
    // The list keeps each row's values from before any change. The sweep relies on those original
    // dates even after the row itself has been shifted or rewritten.
    const std::vector<TLigne> lignes = LignesParFin(
        relations, relations.RelationsDEleveEntreDates(AEleve, G::Classe, ADebut, AFin));
    TDateTime cur = ADebut;
    TDateTime a = 0.0, b = 0.0;
    bool change = false;
    for (const TLigne &ligne : lignes) {
        const TypeRelationRessourceEleve &r = ligne.R;
        change = false;
        // Days before this row with no class get the new one: with cur at 10 and a row starting on
        // 15, a row 10 to 14 is made. A removal has nothing to fill.
        if (r.DateDebut > cur && AClasse != 0)
            Creer(G::Classe, AClasse, AEleve, cur, r.DateDebut - 1);
        else if (cur > r.DateDebut && r.NumeroRessource != AClasse) {
            // The existing row keeps its number for the days from cur, and its earlier days go to
            // a new row of the same class. Shortening comes first, so the two never share a day.
            DecalerDebutRelation(ligne.Numero, cur, false);
            Creer(G::Classe, r.NumeroRessource, AEleve, r.DateDebut, cur - 1);
        }
        // A row already in the target class is left whole, even where it runs past the range, and
        // the sweep simply moves beyond it.
        if (r.NumeroRessource != AClasse) {
            a = std::max(r.DateDebut, cur);
            b = std::min(r.DateFin, AFin);
            // The later of the last mark and the last evaluation that the two queries find between
            // a and b; it tells how long the old class must be kept when a partial change is
            // accepted.
            const TDateTime derniereNote = std::max(
                base.RequetesNotation->DerniereDateNoteHors(AEleve, ARessourcesAConserver,
                                                            G::Groupe, a, b),
                base.RequetesCompetenceEleve
                    ->DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
                        AEleve, 0, ARessourcesAConserver, a, b));
            // A date before a means that nothing was found in the range. Without the partial
            // option the date is ignored, and the marks are then deleted or cause a refusal.
            const bool apresNote = partiel && derniereNote >= a;
            // With a partial change over 10 to 20 and a last mark on day 14, the new class starts
            // on 15 and the old one gets a row for 10 to 14.
            const TDateTime debut = apresNote ? Jour(derniereNote) + 1 : a;
            const uint32_t classe[] = {r.NumeroRessource};
            TraiterNotesEtEvaluations(AEleve, classe, G::Classe, debut, b, forcer);
            // When the last mark falls on the last day, debut is b + 1: no day is left to change,
            // so the row keeps its class and change stays false.
            if (debut <= b) {
                if (AClasse == 0)
                    Relations()->Detruire(ligne.Numero);
                else {
                    // Read again because the split above may have moved the start since the list
                    // was made; saving the listed values would bring the old start back.
                    TypeRelationRessourceEleve nouvelle = relations.GetExistant(ligne.Numero);
                    nouvelle.NumeroRessource = AClasse;
                    nouvelle.DateDebut = debut;
                    nouvelle.DateFin = b;
                    Relations()->Modifier(ligne.Numero, nouvelle);
                    // The old class stays up to the last mark.
                    if (apresNote) Creer(G::Classe, r.NumeroRessource, AEleve, a, debut - 1);
                }
                change = true;
            }
        }
        // The end is the one first read, which may lie after AFin. The tests after the loop count
        // on cur having gone past the range in that case.
        cur = r.DateFin + 1;
    }
    // The first branch covers the days after the last row: rows ending on 14 in a range up to 20
    // leave 15 to 20 for the new class. The second gives back the end of the last row, cut off
    // when it was rewritten: a row 1 to 30 changed over 10 to 20 gets its old class again from 21
    // to 30. change is reset at each row, so it speaks of the last one; a last row left alone
    // still holds those days.
    if (AFin >= cur && AClasse != 0)
        Creer(G::Classe, AClasse, AEleve, cur, AFin);
    else if (!lignes.empty() && cur > AFin && change && lignes.back().R.DateFin > b)
        Creer(G::Classe, lignes.back().R.NumeroRessource, AEleve, b + 1, lignes.back().R.DateFin);
    // The sweep may have put new rows right beside older ones of the same class, inside the range
    // or at its edges.
    if (AClasse != 0) FusionnerRelationsContigues(AEleve, G::Classe, AClasse, ADebut, AFin);
    // Set before the closing call: should the rebuild throw, the destructor does not start it
    // again. The closing takes the pupil out of the set before rebuilding, so he does not stay
    // there.
    fermeture.Fait = true;
    FermerResynchronisationEleves(base, lui);
}

// Removes the pupil from his parts on the days when he is not in the class each part belongs to.
// It reads the class rows as they stand, so it must run after they have been changed.
void TServiceGestionRessourcesDeleve::EnleverDesPartiesHorsClasse(
    uint32_t AEleve, TDateTime APremier, TDateTime ADernier, O AOptions,
    std::span<const uint32_t> AConserver) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // The pupil's own parts must be open to change here, or the removal would refuse them.
    // Starting after the last mark is switched off because it would leave him in a part on days
    // when he has left its class.
    const O options = AvecOption(SansOption(AOptions, OCRE_EnleverAPartirDerniereNote),
                                 OCRE_ForcerModificationGAPEleve);
    for (const uint32_t p :
         relations.RessourcesDEleveEntreDates(G::PartieDivision, AEleve, APremier, ADernier)) {
        // The class is read from the part's row, so a number whose part no longer exists is passed
        // over.
        if (!base.XiPartieDeClasse->Existe(p)) continue;
        const uint32_t classe = base.XiPartieDeClasse->GetNumeroClasse(p);
        const TIntervalDatetimeDynArray dansClasse =
            Periodes(relations,
                     relations.RelationsDEleveEtRessourceEntreDates(AEleve, G::Classe, classe,
                                                                    APremier, ADernier),
                     APremier, ADernier);
        const TIntervalDatetimeDynArray dansPartie =
            Periodes(relations,
                     relations.RelationsDEleveEtRessourceEntreDates(AEleve, G::PartieDivision, p,
                                                                    APremier, ADernier),
                     APremier, ADernier);
        // With the part held from 1 to 30 and its class only from 1 to 9, the subtraction gives 10
        // to 30, and he leaves the part on those days. Several separate gaps give one removal
        // each.
        for (const TypeIntervalDateTime &i : SoustraireIntervalles(dansPartie, dansClasse))
            EnleverLEleveDeLaPartie(AEleve, p, i.DateDebut, i.DateFin, options, AConserver);
    }
}

// Changes the pupil's class between two dates, or takes him out of his classes when AClasse is 0.
// The rows are changed first and the outcome is checked afterwards, so a refusal depends on the
// frame to undo them. APeriodes is emptied at the start and filled just before the commit: a
// refusal on the way leaves it empty.
void TServiceGestionRessourcesDeleve::ChangerClasse(uint32_t AEleve, uint32_t AClasse,
                                                    TDateTime ADebut, TDateTime AFin, O AOptions,
                                                    std::span<const uint32_t> ARessourcesAConserver,
                                                    TIntervalDatetimeDynArray &APeriodes) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    APeriodes.clear();
    base.XiEleve->VerifierExistence(AEleve);
    base.XiClasse->VerifierExistence(AClasse, true);
    TCadre cadre(OuvrirTransaction(), base);
    TDateTime d1 = ADebut, d2 = AFin;
    VerifierDatesPresenceEleve(AEleve, AClasse == 0, d1, d2);

    // Reads the rows at the moment of the call, so it gives the days with a class before the
    // change and, used again below, those that remain after it.
    const auto joursEnClasse = [&] {
        return Periodes(relations, relations.RelationsDEleveEntreDates(AEleve, G::Classe, d1, d2),
                        d1, d2);
    };
    // A removal is whole only when the pupil had a class on every day of the range within
    // the year: removing days that had none removes nothing. Days outside the year are
    // taken by the widening and do not count.
    bool retraitEntier = true;
    // Asked before the rows change, because afterwards a day just freed looks the same as a day
    // that never had a class. For a removal of 1 to 30 with a class on 1 to 20 only, days 21 to 30
    // remain in the subtraction and the removal is not whole.
    if (AClasse == 0) {
        const TypeIntervalDateTime annee[] = {
            {std::max(d1, Jour(base.ParametresAnnee->GetPremiereDate())),
             std::min(d2, Jour(base.ParametresAnnee->GetDerniereDate()))}};
        retraitEntier = annee[0].DateDebut > annee[0].DateFin ||
                        SoustraireIntervalles(annee, joursEnClasse()).isEmpty();
    }

    // The class of the year and the classes held in the range are read now, since the next step
    // rewrites the rows they come from. The stages, competences and report book need them for
    // comparison.
    const uint32_t ancienneAnnee = base.RequetesEleve->ClasseDeEleveSurAnnee(AEleve);
    const TCardinalDynArray anciennes =
        relations.RessourcesDEleveEntreDates(G::Classe, AEleve, d1, d2);
    ModifierRelationsClasse(AEleve, AClasse, d1, d2, AOptions, ARessourcesAConserver);

    // The periods obtained: for a class, the days of the range now spent in it; for a removal, the
    // days of the range now without a class.
    TIntervalDatetimeDynArray periodes;
    if (AClasse != 0)
        periodes = Periodes(
            relations,
            relations.RelationsDEleveEtRessourceEntreDates(AEleve, G::Classe, AClasse, d1, d2), d1,
            d2);
    else {
        const TypeIntervalDateTime tout[] = {{d1, d2}};
        periodes = SoustraireIntervalles(tout, joursEnClasse());
    }
    const TDateTime premier = periodes.isEmpty() ? d1 : periodes.first().DateDebut;
    const TDateTime dernier = periodes.isEmpty() ? d2 : periodes.last().DateFin;
    // Unless partial changes are accepted, one single period must cover exactly d1 to d2. These
    // are the adjusted dates: a pupil who entered on day 10 and is asked for 1 to 31 is judged on
    // 10 to 31, so his late entry alone is no reason to refuse.
    if (!AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse) &&
        (!retraitEntier || periodes.size() != 1 || periodes.first().DateDebut != d1 ||
         periodes.first().DateFin != d2))
        throw EOperationNonApplicable(
            Texte(AClasse != 0 ? ServiceVuz_GestionRessourcesDEleve_RS_AjoutPartiel
                               : ServiceVuz_GestionRessourcesDEleve_RS_SuppressionPartielle));

    TraiterStagesEleve(AEleve, G::Classe, AClasse, anciennes, periodes);
    EnleverDesPartiesHorsClasse(AEleve, premier, dernier, AOptions, ARessourcesAConserver);
    // Read a second time: only a change in the class that counts for the year triggers the
    // competence update, so a short stay elsewhere may leave it as it was.
    const uint32_t nouvelleAnnee = base.RequetesEleve->ClasseDeEleveSurAnnee(AEleve);
    if (nouvelleAnnee != ancienneAnnee)
        DonnerService<IServiceRelationElevePilierDeCompetence>(base)
            ->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(AEleve, nouvelleAnnee,
                                                                      ancienneAnnee);
    // A delegate elected for his class of the year is one no more once he changes it, or
    // leaves some days of it.
    TPtr<IServiceEleve> eleves;
    if (AOptions.Contient(OCRE_AvecGestionEleveDelegue) &&
        (nouvelleAnnee != ancienneAnnee || (nouvelleAnnee != 0 && AClasse == 0)) &&
        TrouverService(base, eleves))
        eleves->ChangerStatutDelegue(AEleve, false, true, premier);
    Notifier(3);
    TraiterLivretScolaire(AEleve, ancienneAnnee, nouvelleAnnee);
    APeriodes = periodes;
    cadre.Valider();
}

// Adjusts the links between the pupil's internship sessions and his resources, in one of two ways.
// With an existing ARessource, sessions linked to a resource he had before are linked to the new
// one as well. With 0, his internships are checked against the classes and groups he has in the
// year, and the ones no longer reached are linked again or deleted.
void TServiceGestionRessourcesDeleve::TraiterStagesEleve(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
    std::span<const uint32_t> AAnciennes, std::span<const TypeIntervalDateTime> APeriodes) {
    TBaseViVur &base = *BaseViVur();
    const TXiStage &stages = *base.XiStage;
    const TXiRelationSessionDeStageRessource &liens = *base.XiRelationSessionDeStageRessource;
    const TCardinalDynArray siens = stages.StagesDeEleve(AEleve);
    if (siens.isEmpty()) return;
    const TXiClientServeur_ *table = base.XiDeGenreRessource(AGenre);
    TPtr<IServiceRelationSessionDeStageRessource> ouvertures;
    const auto ouvrir = [&](uint32_t ASession, TypeGenreRessource AGenreLien, uint32_t ANumero) {
        // The service is looked up at the first link to make and kept for the next ones. If there
        // is none, no link is made and the rest of the operation goes on.
        if (!ouvertures && !TrouverService(base, ouvertures)) return;
        uint32_t cree = 0;
        ouvertures->Creer(ASession, AGenreLien, ANumero, cree);
    };
    if (ARessource != 0 && table && table->Existe(ARessource)) {
        // Entering a resource: the sessions that reached him through the old ones reach him
        // through it too.
        for (const uint32_t st : siens) {
            const uint32_t session = stages.GetNumeroSessionDeStage(st);
            // A session already linked to the resource must not get the same link twice.
            if (session == 0 || liens.NumeroRelationSessionRessource(session, AGenre, ARessource))
                continue;
            const auto [debut, fin] = base.XiDatesSession->BornesDeSession(session);
            const TypeIntervalDateTime dates[] = {{Jour(debut), Jour(fin)}};
            // A session without a start date is passed over, as is one whose days do not meet the
            // periods obtained: with a class gained from 10 to 20, a session from 25 to 30 gets no
            // link.
            if (debut == 0.0 || !IntervallesIntersectent(APeriodes, dates[0])) continue;
            bool parUneAncienne = false;
            for (const uint32_t a : AAnciennes)
                parUneAncienne =
                    parUneAncienne || liens.NumeroRelationSessionRessource(session, AGenre, a);
            if (parUneAncienne) ouvrir(session, AGenre, ARessource);
        }
        return;
    }
    // Leaving: an internship whose session no longer reaches him gets his class of the year
    // as a resource, or goes when he has none.
    const TDateTime premiere = Jour(base.ParametresAnnee->GetPremiereDate());
    const TDateTime derniere = Jour(base.ParametresAnnee->GetDerniereDate());
    // Groups are taken over the whole year, not just the days being changed, so a pupil who was in
    // a group at another time of the year is still reached through it.
    const TCardinalDynArray groupes = base.RequetesEleve->GroupesDEleveEntreDates(
        AEleve, premiere, derniere, GAEV_SansImportance);
    TCardinalDynArray aSupprimer;
    for (const uint32_t st : siens) {
        const uint32_t session = stages.GetNumeroSessionDeStage(st);
        // A historical internship, or one without a session, is left alone whatever his classes
        // have become.
        if (stages.EstStageHistorique(st) || session == 0) continue;
        bool atteint = false;
        // One resource is enough: a group among those of his year, or a class he was in on some
        // day of the year. Resources of other kinds do not count.
        for (const TypeGenreRessourceEtNumero &r : liens.RessourcesDeSession(session).Items())
            atteint = atteint || (r.Genre == G::Groupe && groupes.contains(r.Numero)) ||
                      (r.Genre == G::Classe &&
                       base.XiRelationRessourceEleve->EleveEstDansRessourceEntreDates(
                           AEleve, G::Classe, r.Numero, premiere, derniere));
        if (atteint) continue;
        const uint32_t classe = base.RequetesEleve->ClasseDeEleveSurAnnee(AEleve);
        if (classe != 0 && base.XiClasse->Existe(classe))
            ouvrir(session, G::Classe, classe);
        else
            aSupprimer.append(st);
    }
    TPtr<IServiceStage> service;
    if (aSupprimer.isEmpty() || !TrouverService(base, service)) return;
    // Deletions wait until the sessions have all been examined; by then the links that could be
    // remade have been.
    for (const uint32_t st : aSupprimer) {
        // One refused deletion leaves the others to go.
        try {
            service->Supprimer(st);
        } catch (const std::exception &) {}
    }
}

// Adapts the report book after a change of class over the year. The evaluations and information
// rows that no longer stand go first, so that the last step does not carry them to the new level.
// The correspondences are treated in between, as a whole or one by one according to the same test.
void TServiceGestionRessourcesDeleve::TraiterLivretScolaire(uint32_t AEleve,
                                                            uint32_t AAncienneClasse,
                                                            uint32_t ANouvelleClasse) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t classe = base.RequetesEleve->ClasseDeEleveSurAnnee(AEleve);
    // Without a class over the year, or on another track, none of his report book stands.
    const bool autreFiliere = ANouvelleClasse != 0 && AAncienneClasse != 0 &&
                              ANouvelleClasse != AAncienneClasse &&
                              base.XiClasse->GetExistant(ANouvelleClasse).NumeroFiliere !=
                                  base.XiClasse->GetExistant(AAncienneClasse).NumeroFiliere;
    // Two classes are compared only when both exist, because 0 has no row to read a track from. A
    // first class in the year is therefore not a change of track.
    if (classe == 0 || autreFiliere) {
        SupprimerEvaluationsLivret(AEleve);
        SupprimerInfosLivret(AEleve);
    }
    TraiterCorrespondancesLivret(AEleve, AAncienneClasse, ANouvelleClasse,
                                 classe == 0 || autreFiliere);
    DeplacerInfosLivret(AEleve, AAncienneClasse, ANouvelleClasse);
}

// Deletes the pupil's correspondences that have lapsed, then has new ones made for his new class
// of the year. With AToutes they are all treated as lapsed; otherwise only those whose service is
// no longer his are.
void TServiceGestionRessourcesDeleve::TraiterCorrespondancesLivret(uint32_t AEleve,
                                                                   uint32_t AAncienneClasse,
                                                                   uint32_t ANouvelleClasse,
                                                                   bool AToutes) {
    TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray siennes =
        base.XiCorrespondanceLivretScolaire->CorrespondancesDeEleve(AEleve);
    TPtr<IServiceCorrespondanceLivretScolaire> livret;
    if (!TrouverService(base, livret)) return;
    TCardinalDynArray perimees;
    if (AToutes)
        perimees = siennes;
    else {
        // The service is tested over the whole year, so one he followed for just a part of it
        // keeps its correspondence.
        const TDateTime premiere = Jour(base.ParametresAnnee->GetPremiereDate());
        const TDateTime derniere = Jour(base.ParametresAnnee->GetDerniereDate());
        for (const uint32_t c : siennes)
            if (!base.RequetesServiceNotation->EstServiceDEleve(
                    base.XiCorrespondanceLivretScolaire->GetExistant(c).NumeroService, AEleve,
                    premiere, derniere, false, true))
                perimees.append(c);
    }
    // One deletion that fails does not stop the others. This comes before the creation below, so
    // what is made for the new class is not in the list.
    if (!perimees.isEmpty()) livret->SupprimerTableau(perimees, OOT_ContinuerSiErreur);
    // Carried to his new class of the year, for the subjects of its track.
    if (ANouvelleClasse == 0 || ANouvelleClasse == AAncienneClasse) return;
    const uint32_t filiere = base.XiClasse->GetExistant(ANouvelleClasse).NumeroFiliere;
    const TCardinalDynArray metas =
        base.XiEnseignementLivretScolaire->MetaMatieresDeFiliere(filiere).Items();
    // A track without any subject of this kind leaves nothing to create.
    if (!metas.isEmpty())
        livret->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
            filiere, AEleve, ANouvelleClasse, metas);
}

void TServiceGestionRessourcesDeleve::SupprimerInfosLivret(uint32_t AEleve) {
    TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray siennes = base.XiInfosLivretScolaireEleve->InfosDEleve(AEleve);
    TPtr<IServiceInfosLivretScolaireEleve> infos;
    if (siennes.isEmpty() || !TrouverService(base, infos)) return;
    infos->SupprimerTableau(siennes, OOT_ContinuerSiErreur);
}

// Moves the pupil's information row when his new class is on another level. Coming from level 3 to
// level 4, the row of level 3 becomes that of level 4; if level 4 already has one, that one is
// kept and the row of level 3 is deleted.
void TServiceGestionRessourcesDeleve::DeplacerInfosLivret(uint32_t AEleve, uint32_t AAncienneClasse,
                                                          uint32_t ANouvelleClasse) {
    TBaseViVur &base = *BaseViVur();
    if (AAncienneClasse == 0 || ANouvelleClasse == 0 || ANouvelleClasse == AAncienneClasse) return;
    const uint32_t ancien = base.XiClasse->GetExistant(AAncienneClasse).NumeroNiveau;
    const uint32_t nouveau = base.XiClasse->GetExistant(ANouvelleClasse).NumeroNiveau;
    const TXiInfosLivretScolaireEleve &table = *base.XiInfosLivretScolaireEleve;
    // 0 stands for two cases that both end the method: the level has not changed, or there is no
    // row for the old one.
    const uint32_t siennes = ancien == nouveau ? 0 : table.NumeroDInfos(AEleve, ancien);
    TPtr<IServiceInfosLivretScolaireEleve> infos;
    if (siennes == 0 || !TrouverService(base, infos)) return;
    // The level's row follows him to the new level, unless one is already there: one row a
    // level.
    if (table.NumeroDInfos(AEleve, nouveau) != 0) {
        infos->Supprimer(siennes);
        return;
    }
    // A copy of the whole row is saved with only its level changed, so its other contents follow
    // the pupil.
    TypeInfosLivretScolaireEleve r = table.GetExistant(siennes);
    r.NumeroNiveau = nouveau;
    infos->ModifierSurModele(siennes, r);
}

// Each evaluation is deleted by its own call, with no catch: a refusal passes to the caller and
// undoes the class change, unlike the table deletions of this section, which carry on after an
// error.
void TServiceGestionRessourcesDeleve::SupprimerEvaluationsLivret(uint32_t AEleve) {
    TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray siennes = base.XiEvaluationLivretScolaire->EvaluationsDeEleve(AEleve);
    TPtr<IServiceEvaluationLivretScolaire> evaluations;
    if (siennes.isEmpty() || !TrouverService(base, evaluations)) return;
    for (const uint32_t e : siennes) evaluations->Supprimer(e);
}

// Takes the later of the last mark in the part and the last evaluation in the groups built on it.
// Callers read a result that is not above 0 as nothing found.
TDateTime TServiceGestionRessourcesDeleve::DerniereNoteDansPartie(uint32_t AEleve, uint32_t APartie,
                                                                  TDateTime ADebut,
                                                                  TDateTime AFin) const {
    const TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray groupes =
        base.XiRelationGroupeComposante->GroupesDeComposante(G::PartieDivision, APartie);
    TDateTime derniere =
        base.RequetesNotation->DerniereDateNoteDansPartie(AEleve, APartie, ADebut, AFin);
    for (const TDateTime e :
         base.RequetesCompetenceEleve->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
             AEleve, groupes, ADebut, AFin))
        derniere = std::max(derniere, e);
    return derniere;
}

// Deletes the correspondences that reach the pupil through the groups he leaves. Each is followed
// to its service, then to that service's group; group 0, a service without a group, is left alone.
void TServiceGestionRessourcesDeleve::SupprimerCorrespondancesDesGroupes(
    uint32_t AEleve, std::span<const uint32_t> AGroupes) {
    TBaseViVur &base = *BaseViVur();
    TCardinalDynArray correspondances;
    for (const uint32_t c : base.XiCorrespondanceLivretScolaire->CorrespondancesDeEleve(AEleve)) {
        const uint32_t groupe = base.XiService->NumeroGroupe(
            base.XiCorrespondanceLivretScolaire->GetExistant(c).NumeroService);
        if (groupe != 0 && std::find(AGroupes.begin(), AGroupes.end(), groupe) != AGroupes.end())
            correspondances.append(c);
    }
    TPtr<IServiceCorrespondanceLivretScolaire> livret;
    if (correspondances.isEmpty() || !TrouverService(base, livret)) return;
    livret->SupprimerTableau(correspondances, OOT_ContinuerSiErreur);
}

// Deletes the part only if it was generated as one of the two kinds below and has neither pupil
// nor course left. It returns true after a deletion, so the caller knows that the number no longer
// has a row; a refusal by the part service passes on as an exception.
bool TServiceGestionRessourcesDeleve::SupprimerPartieVideDv(uint32_t APartie) {
    TBaseViVur &base = *BaseViVur();
    const TypeGenreGenerationAutomatiquePartie generation =
        base.XiPartieDeClasse->GetGenerationAutomatique(APartie);
    if (generation != GAPDorvaneNonGAEV && generation != GADorvaneGAEV) return false;
    if (!base.XiRelationRessourceEleve->ElevesDeRessource(APartie, G::PartieDivision).isEmpty() ||
        !base.XiRelationCoursRessource
             ->CoursDeRessource(G::PartieDivision, APartie, TypeEnsembleStatut::Plein(),
                                TypeDomaine(), TypeParentesCours(), true)
             .isEmpty())
        return false;
    TypesDonneesSuppressionRessources bloquantes;
    // The kinds of data run from DBSC_Notes to DBSC_Exercices, both included, in the order of the
    // enumeration: moving a value across either end changes what is handed over as blocking.
    for (int32_t d = DBSC_Notes; d <= DBSC_Exercices; ++d)
        bloquantes.Inclure(TypeDonneeSuppressionRessources(d));
    DonnerService<IServicePartieDeClasse>(base)->Supprimer(APartie, bloquantes,
                                                           TypeEnsembleStatut());
    return true;
}

// Takes the pupil out of one part between two dates, keeps his days on either side, then treats
// the marks, correspondences and internships tied to the part's groups. It may finally delete the
// emptied part. With a row from 1 to 30 and a removal of 10 to 20, rows 1 to 9 and 21 to 30
// remain.
void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartie(
    uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, O AOptions,
    std::span<const uint32_t> AGroupesAConserver) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    base.XiPartieDeClasse->VerifierExistence(APartie);
    base.XiEleve->VerifierExistence(AEleve);
    // Read at the start because the part may be deleted further down, while the choice of
    // notification still needs the answer.
    const bool gaev = base.XiPartieDeClasse->EstDePartitionGaev(APartie);
    // The part generated for a single pupil mirrors his class rows, so it is refused unless the
    // option opens it, as EnleverDesPartiesHorsClasse does.
    if (!AOptions.Contient(OCRE_ForcerModificationGAPEleve) &&
        base.XiPartieDeClasse->EstGenereeParEleve(APartie))
        throw EErreurRessourceGAPEleve(Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieEleve));
    TCadre cadre(OuvrirTransaction(), base);
    TDateTime d1 = ADebut, d2 = AFin;
    // Also read before any change: the steps after the rows still need these groups.
    const TCardinalDynArray groupesDeLaPartie =
        base.XiRelationGroupeComposante->GroupesDeComposante(G::PartieDivision, APartie);
    // The removal starts the day after the last mark: asked for 10 to 20 with a mark on day 12, it
    // begins on 13. A mark on day 20 would put the start on 21, and the date check that follows
    // throws.
    if (AOptions.Contient(OCRE_EnleverAPartirDerniereNote)) {
        const TDateTime derniere = DerniereNoteDansPartie(AEleve, APartie, d1, d2);
        if (derniere > 0.0) d1 = std::max(d1, Jour(derniere) + 1);
    }
    VerifierDatesPresenceEleve(AEleve, true, d1, d2);
    const TCardinalDynArray lignes =
        relations.RelationsDEleveEtRessourceEntreDates(AEleve, G::PartieDivision, APartie, d1, d2);
    if (!lignes.isEmpty()) {
        // The outer bounds of the rows that meet the range show what sticks out on each side. The
        // starting values are chosen so that the first row replaces both.
        TDateTime premier = DateInfinie, dernier = 0.0;
        for (const uint32_t l : lignes) {
            premier = std::min(premier, relations.GetExistant(l).DateDebut);
            dernier = std::max(dernier, relations.GetExistant(l).DateFin);
        }
        // The old rows all go before the remaining days are written again, so no new row overlaps
        // one about to be deleted.
        for (const uint32_t l : lignes) Relations()->Detruire(l);
        // Compared as bounds, not by adding a day: the open end plus one is the open end.
        if (premier < d1) Creer(G::PartieDivision, APartie, AEleve, premier, d1 - 1);
        // The days after the range come back only if there were any: with d2 widened to
        // DateInfinie, an endless membership is not created again.
        if (d2 < dernier) Creer(G::PartieDivision, APartie, AEleve, d2 + 1, dernier);
    }
    FusionnerRelationsContigues(AEleve, G::PartieDivision, APartie, d1, d2);
    TCardinalDynArray groupes;
    // The groups the caller wants kept are left out, so neither their marks nor their
    // correspondences are touched below.
    for (const uint32_t g : groupesDeLaPartie)
        if (std::find(AGroupesAConserver.begin(), AGroupesAConserver.end(), g) ==
            AGroupesAConserver.end())
            groupes.append(g);
    TraiterNotesEtEvaluations(AEleve, groupes, G::Groupe, d1, d2,
                              AOptions.Contient(OCRE_ForcerSuppressionNotes));
    SupprimerCorrespondancesDesGroupes(AEleve, groupes);
    const TypeIntervalDateTime jours[] = {{d1, d2}};
    // The 0 selects the leaving case, which looks at what still reaches the pupil in the year;
    // that is why the membership rows have to be settled by now.
    TraiterStagesEleve(AEleve, G::Groupe, 0, groupes, jours);
    // The deletion is tried only with its option, and after the rows have gone, since a part that
    // still has a pupil is kept.
    const bool supprimee =
        AOptions.Contient(OCRE_AvecSuppressionPartiesVidesDv) && SupprimerPartieVideDv(APartie);
    // The kind of part decides which notification goes out, and a GAEV part that has just been
    // deleted sends none. The other parts are notified after the cancellations have been updated.
    if (gaev && !supprimee) Notifier(2);
    const TDateTime debutAnnee = base.ParametresAnnee->GetPremiereDate();
    const TDateTime finAnnee = base.ParametresAnnee->GetDerniereDate();
    // The dates may have been widened to 0 and DateInfinie, so they are brought back to the year
    // before being turned into a domain. The frame still has its substitute hold at this point;
    // Valider gives it back.
    cadre.Substitut().MettreAJourAnnulationsPourFairePlace(
        base.RequetesDatesCycles->DomaineEntreDates(std::max(d1, debutAnnee),
                                                    std::min(d2, finAnnee)));
    if (!gaev) Notifier(3);
    cadre.Valider();
}

// --- the operations ---

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
    O AOptionsChangement, TIntervalDatetimeDynArray &ADatesAjoutees) {
    // The shared entry for class changes by dates. It adds the deletion of generated parts left
    // empty to the caller's options and names no group to keep.
    ChangerClasse(ANumeroEleve, ANumeroClasse, ADateDebut, ADateFin,
                  AvecOption(AOptionsChangement, OCRE_AvecSuppressionPartiesVidesDv), {},
                  ADatesAjoutees);
}

// The common frame of the array operations: runs AElement on each number and gathers the outcomes
// in AResultat. Under OOT_AnnulerSiErreur one transaction surrounds them, so an exception that
// gets out undoes the whole batch; with the other options each element relies on its own
// transaction level.
TPtr<IResultat> TServiceGestionRessourcesDeleve::Tableau(
    std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
    const TPtr<IEditionResultatOperationTableau> &AResultat, TXiClientServeur_ *ATable,
    const std::function<void(uint32_t)> &AElement) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    // Taken after the transaction and given back before the commit, the same order as in TCadre.
    // Being declared later, it is also destroyed first if an exception passes.
    TVerrouSubstitut verrou(*BaseViVur());
    TPtr<IResultat> r = ParcourirTableau(AElement, ANumeros, AOption, AResultat, ATable);
    verrou.Liberer();
    if (transaction) transaction->Valider();
    return r;
}

// Finds the last mark between the outer bounds of the domain and returns the day after it. A mark
// on day 12 at 10:00 gives 13. With no mark the result is 0.0, a start that excludes no week.
TDateTime TServiceGestionRessourcesDeleve::LendemainDerniereNote(
    TypeNumerosCycles ADomaine,
    const std::function<TDateTime(TDateTime, TDateTime)> &ADerniereNote) const {
    TDateTime premier = 0.0, dernier = 0.0;
    BaseViVur()->RequetesDatesCycles->BornesDuDomaine(ADomaine, premier, dernier);
    const TDateTime derniere = ADerniereNote(Jour(premier), Jour(dernier));
    return derniere > 0.0 ? Jour(derniere) + 1 : 0.0;
}

// Calls ASemaine once for each week of the domain, in rising order, with that week's first and
// last dates. An exception from the callback stops the walk and passes to the caller.
void TServiceGestionRessourcesDeleve::ParcourirDomaine(
    TypeNumerosCycles ADomaine, const std::function<void(TDateTime, TDateTime)> &ASemaine) const {
    TBaseViVur &base = *BaseViVur();
    const TDateTime derniere = Jour(base.ParametresAnnee->GetDerniereDate());
    for (int32_t w = TypeNumerosCycles::OrdinalPremier; w <= TypeNumerosCycles::OrdinalDernier;
         ++w) {
        if (!ADomaine.Contient(uint8_t(w))) continue;
        // A domain of this single week is built to get its own bounds, as the full domain would
        // give those of all its weeks together.
        TypeDomaine semaine;
        semaine.AjouterCycle(uint32_t(w));
        TDateTime premier = 0.0, dernier = 0.0;
        base.RequetesDatesCycles->BornesDuDomaine(semaine, premier, dernier);
        ASemaine(premier, dernier);
        // Tested after the call, so the week that contains the last day of the year is still
        // treated and only the later ones are left out.
        if (Jour(dernier) >= derniere) break;
    }
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesALaClasseEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
    TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) {
    // The periods obtained for each pupil are not reported: the result tells only how each element
    // went.
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       TIntervalDatetimeDynArray periodes;
                       AffecterLEleveALaClasseEntreLesDates(AEleve, ANumeroClasse, ADateDebut,
                                                            ADateFin, AOptionsChangement, periodes);
                   });
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeNumerosCycles ADomaine,
    O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    // This frame joins the weeks: each has its own level inside it, and without the final Valider
    // even those that succeeded are rolled back.
    TCadre cadre(OuvrirTransaction(), base);
    const bool partiel = AOptionsChangement.Contient(OCRE_AccepterAjoutPartielDansLaClasse);
    ParcourirDomaine(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        // With the partial option a refused week is passed over and the others stand. Without it
        // the exception goes on, ends the walk and undoes the weeks already done.
        try {
            TIntervalDatetimeDynArray periodes;
            AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, ANumeroClasse, APremier, ADernier,
                                                 AOptionsChangement, periodes);
        } catch (const std::exception &) {
            // The week's own level is already rolled back.
            if (!partiel) throw;
        }
    });
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauElevesALaClasseSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TypeNumerosCycles ADomaine,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       AffecterLEleveALaClasseSurLeDomaine(AEleve, ANumeroClasse, ADomaine,
                                                           AOptionsChangement);
                   });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve,
                                                                             TDateTime ADateDebut,
                                                                             TDateTime ADateFin,
                                                                             O AOptionsChangement) {
    // This hold surrounds the one that ChangerClasse takes in its own frame. No transaction is
    // opened here, as that inner frame covers the single change.
    TVerrouSubstitut verrou(*BaseViVur());
    TIntervalDatetimeDynArray periodes;
    // A removal is whole or refused.
    AffecterLEleveALaClasseEntreLesDates(
        ANumeroEleve, 0, ADateDebut, ADateFin,
        SansOption(AOptionsChangement, OCRE_AccepterAjoutPartielDansLaClasse), periodes);
    verrou.Liberer();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDeSesClassesEntreLesDates(
    std::span<const uint32_t> ATableauEleves, TDateTime ADateDebut, TDateTime ADateFin,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       EnleverLEleveDeSesClassesEntreLesDates(AEleve, ADateDebut, ADateFin,
                                                              AOptionsChangement);
                   });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesSurLeDomaine(
    uint32_t ANumeroEleve, TypeNumerosCycles ADomaine, O AOptionsChangement) {
    // Nothing is caught between the weeks: one that is refused, for instance because some of its
    // days had no class, undoes the removals of the weeks before it.
    TCadre cadre(OuvrirTransaction(), *BaseViVur());
    const O options = SansOption(AOptionsChangement, OCRE_AccepterAjoutPartielDansLaClasse);
    ParcourirDomaine(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        TIntervalDatetimeDynArray periodes;
        AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, APremier, ADernier, options,
                                             periodes);
    });
    cadre.Valider();
}

TPtr<IResultat>
TServiceGestionRessourcesDeleve::ViderLaPartieEntreLesDates(uint32_t APartie, TDateTime ADebut,
                                                            TDateTime AFin, O AOptions,
                                                            TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // Of the caller's options only the forcing of mark deletion reaches the removals, so starting
    // after the last mark has no effect here.
    const O options = SeulementForcer(AOptions);
    // The pupils are listed before the loop, because each removal deletes rows that this list is
    // read from.
    const TCardinalDynArray eleves = base.XiRelationRessourceEleve->ElevesDeRessourceEntreDates(
        APartie, G::PartieDivision, ADebut, AFin);
    return ParcourirTableau(
        [&](uint32_t AEleve) {
            EnleverLEleveDeLaPartieEntreLesDates(AEleve, APartie, ADebut, AFin, options);
        },
        eleves, AOption, CreerResultatModificationTableauPartielle(false), base.XiEleve);
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesEntreLesDates(
    std::span<const uint32_t> ATableauParties, TDateTime ADebut, TDateTime AFin, O AOptions,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // One hold for the parts together, with no transaction around them: what has been removed from
    // one part stays removed when a later one fails, unless the caller has its own transaction.
    TVerrouSubstitut verrou(base);
    const O options = SeulementForcer(AOptions);
    const TPtr<IEditionResultatOperationTableau> resultat =
        CreerResultatModificationTableauPartielle(false);
    resultat->DefinirTable(base.XiPartieDeClasse);
    for (const uint32_t p : ATableauParties) {
        TPtr<IResultat> r;
        // A part that fails as a whole is recorded as an exception, and one that was gone through
        // adds its own result. In both cases the recording call decides, from AOption, whether the
        // loop continues.
        try {
            r = ViderLaPartieEntreLesDates(p, ADebut, AFin, options, AOption);
        } catch (const std::exception &e) {
            if (!resultat->EnregistrerException(e, p, AOption)) break;
            continue;
        }
        if (!resultat->EnregistrerResultat(r, p, AOption)) break;
    }
    verrou.Liberer();
    return resultat->ResultatFinal(AOption);
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADebut, TDateTime AFin, O AOptions) {
    // Adds the deletion of generated parts left empty and names no group to keep, so the marks of
    // every group of the part are treated.
    EnleverLEleveDeLaPartie(ANumeroEleve, ANumeroPartie, ADebut, AFin,
                            AvecOption(AOptions, OCRE_AvecSuppressionPartiesVidesDv), {});
}

void TServiceGestionRessourcesDeleve::ChangerLEleveDePartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant, uint32_t ANumeroPartieApres,
    TDateTime ADebut, TDateTime AFin, O AOptions) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartieAvant);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartieApres, true);
    // The removal and the addition share one frame: if the new part refuses the pupil, he is back
    // in the old one.
    TCadre cadre(OuvrirTransaction(), base);
    TDateTime retraitDebut = ADebut, retraitFin = AFin;
    VerifierDatesPresenceEleve(ANumeroEleve, true, retraitDebut, retraitFin);
    TDateTime ajoutDebut = ADebut, ajoutFin = AFin;
    VerifierDatesPresenceEleve(ANumeroEleve, ANumeroPartieApres != 0, ajoutDebut, ajoutFin);
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    const TCardinalDynArray apres =
        ANumeroPartieApres ? composantes.GroupesDeComposante(G::PartieDivision, ANumeroPartieApres)
                           : TCardinalDynArray();
    TCardinalDynArray quittes;
    for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, ANumeroPartieAvant))
        if (!apres.contains(g)) quittes.append(g);
    const bool forcer = AOptions.Contient(OCRE_ForcerSuppressionNotes);
    TraiterNotesEtEvaluations(ANumeroEleve, quittes, G::Groupe, ajoutDebut, ajoutFin, forcer);
    const O options = SeulementForcer(AOptions);
    // A pupil who was not in the old part on these days is no error: the removal is skipped and
    // the addition still takes place.
    if (!base.XiRelationRessourceEleve
             ->RelationsDEleveEtRessourceEntreDates(ANumeroEleve, G::PartieDivision,
                                                    ANumeroPartieAvant, retraitDebut, retraitFin)
             .isEmpty())
        EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartieAvant, retraitDebut,
                                             retraitFin, options);
    if (ANumeroPartieApres != 0) {
        // The addition keeps the caller's options apart from the three class options excluded
        // here, whereas the removal above received only the forcing of mark deletion.
        O ajout = AOptions;
        for (const auto o : {OCRE_AccepterAjoutPartielDansLaClasse, OCRE_AvecGestionEleveDelegue,
                             OCRE_AffecterEleveSiSansClasse})
            ajout.Exclure(o);
        AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartieApres, ajoutDebut, ajoutFin,
                                             ajout);
    }
    cadre.Valider();
}

// The weeks whose last day comes before the start are left; the others lose the part from the
// later of their first day and the start. A part deleted once it is empty ends the loop.
void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TypeNumerosCycles ADomaine, O AOptions) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie);
    TCadre cadre(OuvrirTransaction(), base);
    // Worked out once over the whole domain, before any week is treated. Asked week by week, the
    // last mark would spare days in each week that has one, instead of everything up to the last
    // mark of all.
    const TDateTime depuis =
        AOptions.Contient(OCRE_EnleverAPartirDerniereNote)
            ? LendemainDerniereNote(ADomaine,
                                    [&](TDateTime APremier, TDateTime ADernier) {
                                        return DerniereNoteDansPartie(ANumeroEleve, ANumeroPartie,
                                                                      APremier, ADernier);
                                    })
            : 0.0;
    // Starting after the last mark is already settled by depuis, so the option is dropped and the
    // dated removals do not apply it again.
    const O options = SeulementForcer(AOptions);
    ParcourirDomaine(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        // With a last mark on day 12, depuis is 13: the week 1 to 7 is left, 8 to 14 is treated
        // from 13 on, and 15 to 21 is treated whole. The return leaves this week only; once the
        // part has gone, the following ones are passed over by the same test.
        if (Jour(ADernier) < depuis || !base.XiPartieDeClasse->Existe(ANumeroPartie)) return;
        EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartie,
                                             std::max(Jour(APremier), depuis), ADernier, options);
    });
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDeLaPartieSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
    O AOptions, TypeOptionOperationTableau AOption) {
    // The day after the last mark is worked out for each pupil, so with that option the removal
    // may start on a different day for each of them.
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       EnleverLEleveDeLaPartieSurLeDomaine(AEleve, ANumeroPartie, ADomaine,
                                                           AOptions);
                   });
}

// --- sample base and generated parts ---

// No transaction of its own: the caller's keeps or drops the rows already shifted.
void TServiceGestionRessourcesDeleve::TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(
    TDateTime ADecalage, TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) {
    TBaseViVur &base = *BaseViVur();
    TVerrouSubstitut verrou(base);
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // The numbers are copied and sorted before the loop, since rows are deleted on the way;
    // sorting also makes the order of treatment repeatable.
    TCardinalDynArray numeros = relations.TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t l : numeros) {
        // A row treated earlier may have taken this one with it, so a number without a row is
        // passed over. The values are copied before being changed and reach the table through the
        // service.
        const TypeRelationRessourceEleve *lue = relations.Get(l);
        if (!lue) continue;
        TypeRelationRessourceEleve r = *lue;
        // With a shift of 365, an old last day of 300 and a new one of 670, a row 10 to 100
        // becomes 375 to 465. A row ending on 300 ends on 670 and not on 665, and one ending on
        // 310 is held at 670 and not 675.
        r.DateDebut += ADecalage;
        // A membership without end stays without end rather than stopping on the new last day.
        if (r.DateFin >= DateInfinie)
            r.DateFin = DateInfinie;
        else if (r.DateFin == AAncienneDerniereDate)
            r.DateFin = ADerniereDate;
        else
            r.DateFin = std::min(r.DateFin + ADecalage, ADerniereDate);
        // A row whose shifted start falls after the new last day has no day left. With the same
        // numbers, a row 310 to 320 would start on 675 and end on 670, so it is deleted.
        if (r.DateFin < r.DateDebut)
            Relations()->Detruire(l);
        else
            Relations()->Modifier(l, r);
    }
    // Done last, because the deletions above may have taken the last pupil out of some generated
    // parts.
    SupprimerLesPartiesVidesDv();
    verrou.Liberer();
}

// Offers every part to SupprimerPartieVideDv, which itself leaves the parts of other origins and
// those still in use. The result is not needed, and a refusal stops the run as an exception.
void TServiceGestionRessourcesDeleve::SupprimerLesPartiesVidesDv() {
    const TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    TCardinalDynArray numeros = parties.TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    // The numbers were read before the first deletion, so each is tested again before its row is
    // used.
    for (const uint32_t p : numeros)
        if (parties.Existe(p)) SupprimerPartieVideDv(p);
}
