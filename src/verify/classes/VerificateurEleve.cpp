/*
 * Checks the pupils and repairs them: lost references, blanks in names, unknown divisions,
 * overlapping class memberships, and classes or absences that run past the exit date.
 * AjouterVerificateurs declares the reference correctors and then adds the checks; for each pupil
 * a Tester fills AErreur on a fault, and a correction acts through a service or edits the record
 * handed to it. AOptions carries the decision to stop or to test again. The membership check holds
 * state: FChevauchantes passes from Tester to Corriger, and an ordered index of memberships is
 * reused from one pupil to the next.
 */
#include "verify/classes/VerificateurEleve.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/types/ListeIntervalDateTime.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/RequetesRetard.h"

#include "queries/eleves/RequetesVisuEleve.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/etablissement/DivisionGEP.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Texts with % marks are filled by Format, in the order of the marks: the two messages on
// corrected exit dates and absences, for example, do not take the pupil and the date in the same
// order as their fault messages. Texts ending in a space get a number appended.
TAV_RESSOURCE(VerificateurEleve, RS_ModificationEffectuee, "Modification article effectuée")
TAV_RESSOURCE(VerificateurEleve, RS_ModificationImpossible, "Modification article impossible")
TAV_RESSOURCE(VerificateurEleve, RS_Suppression, "Suppression de l'élève")
TAV_RESSOURCE(VerificateurEleve, RS_SuppressionImpossible, "Suppression impossible pour l'élève")
TAV_RESSOURCE(VerificateurEleve, RS_NumeroEleve, " numéro %d")
TAV_RESSOURCE(VerificateurEleve, RS_ExisteSansEspace, "L'élève numéro %d existe déjà sans espace")
TAV_RESSOURCE(VerificateurEleve, RS_Espaces,
              "Le nom ou prénom de l'élève numéro %d contient des espaces")
TAV_RESSOURCE(VerificateurEleve, RS_CorrectionNom, "Correction nom et prénom de l'élève numéro ")
TAV_RESSOURCE(VerificateurEleve, RS_DivisionGEP, "NomDivisionGEP incorrect pour l'élève numéro ")
TAV_RESSOURCE(VerificateurEleve, RS_PlusieursClasses,
              "L'élève %s est dans plusieurs classes à la même date : ")
TAV_RESSOURCE(VerificateurEleve, RS_LigneRelation, "%s %s Relation %d : %s - %s : %s")
TAV_RESSOURCE(VerificateurEleve, RS_EchecSuppressionAppartenance,
              "Une erreur est survenue lors de la suppression de l'appartenance de l'élève %s à la "
              "classe %s (%s - %s).")
TAV_RESSOURCE(VerificateurEleve, RS_EchecModificationAppartenance,
              "Une erreur est survenue lors de la modification de l'appartenance de l'élève %s à "
              "la classe %s (%s - %s).")
TAV_RESSOURCE(VerificateurEleve, RS_ToutesSupprimables,
              "Toutes les relations peuvent être supprimées.")
TAV_RESSOURCE(VerificateurEleve, RS_AucuneSupprimable, "Aucune relation ne peut être supprimée.")
TAV_RESSOURCE(VerificateurEleve, RS_SuppressionRelations, "Suppression de %d relations.")
TAV_RESSOURCE(VerificateurEleve, RS_CorrectionPartielle, "Correction partiel du problème.")
TAV_RESSOURCE(VerificateurEleve, RS_EchecSuppressionRelations,
              "Erreur survenue lors de la suppression des relations")
TAV_RESSOURCE(VerificateurEleve, RS_ArticleInexistant, "Article inexistant")
TAV_RESSOURCE(VerificateurEleve, RS_DateSortieClasse,
              "La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de "
              "sortie de la dernière classe de l'élève (%s).")
TAV_RESSOURCE(VerificateurEleve, RS_DateSortieClasseCorrigee,
              "date de sortie de classe corrigée pour l'élève %s")
TAV_RESSOURCE(VerificateurEleve, RS_AbsencesApresSortie,
              "L'élève %s a des absences (%d) et retards (%d) postérieurs à sa date de sortie de "
              "l'établissement (%s).")
TAV_RESSOURCE(VerificateurEleve, RS_AbsencesApresSortieCorrigees,
              "Les absences et retards postérieurs à la date de sortie (%s) de l'élève %s ont été "
              "supprimés/clôturés")
TAV_RESSOURCE(VerificateurEleve, RS_NomDeNaissance,
              "Nom de naissance identique au nom pour l'élève ")

namespace {

const QString KServiceEleve = QStringLiteral("IServiceEleve");

const TypeEleve &E(const TBaseViVur &ABase, uint32_t AEleve) {
    return ABase.XiEleve->GetExistant(AEleve);
}
TypeEleve &RecordEleve(void *ARecord) { return *static_cast<TypeEleve *>(ARecord); }

QString NomEleve(const TBaseViVur &ABase, uint32_t AEleve, TypeModeNomEtPrenom AMode) {
    // Without the query object, the name falls back to the family name alone and AMode has no
    // effect. The messages therefore still work on a base where RequetesVisuEleve is not set.
    return ABase.RequetesVisuEleve ? ABase.RequetesVisuEleve->StrNom(AEleve, AMode)
                                   : ABase.XiEleve->GetExistant(AEleve).Nom;
}
QString NomDeClasse(const TBaseViVur &ABase, uint32_t AClasse) {
    // Get may return null for a class that is gone; an empty name then keeps the report readable
    // instead of failing on it.
    const TypeClasse *c = ABase.XiClasse->Get(AClasse);
    return c ? c->Nom : QString();
}
QString Date(TDateTime ADate) { return FormaterDate(QStringLiteral("dd/mm/yyyy"), ADate); }

// Raised inside a pupil's transaction to undo its changes; the report is already written.
struct EAppartenanceRefusee {};

} // namespace

// One corrector class serves two fields, and the field name decides which kind of account the
// service assigns. For any other field it returns with AErreur null and changes nothing. A
// standard exception from the service is turned into a report.
void TCorrecteurAuthentifiantDEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    AErreur = nullptr;
    TypeGenreAuthentifiant genre;
    if (NomChamp() == u"NumeroAuthentifiantENT")
        genre = GAut_ENT;
    else if (NomChamp() == u"NumeroAuthentifiant")
        genre = GAut_Dizudo;
    else
        return;
    const TPtr<IServiceEleve> service =
        ServiceDeCorrection<IServiceEleve>(*BaseXi(), KServiceEleve, AErreur);
    if (!service) return;
    try {
        service->AffecterAuthentifiantInitialDeGenre(ANumero, genre);
        AErreur = ErreurCorrecteur(TexteVerificateur(VerificateurEleve_RS_ModificationEffectuee),
                                   ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(TexteVerificateur(VerificateurEleve_RS_ModificationImpossible),
                                   ANumero);
    }
}

// Most lost references become 0. The exceptions are the exit authorisation, which takes the base's
// annual one, and the two account numbers, for which a new account is assigned.
void TVerificateurEleve_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const auto zero = [this](std::initializer_list<const char16_t *> AChamps) {
        for (const char16_t *champ : AChamps)
            DeclarerCorrecteurReference(
                Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0));
    };
    // TCorrecteurAuthentifiantDEleve recognises its fields by name. A field added here must also
    // be added to its Corriger, or the lost reference would be left as it is without a message.
    const auto compte = [this](const char16_t *AChamp) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurAuthentifiantDEleve>(QString::fromUtf16(AChamp)));
    };
    zero({u"NumeroCivilite", u"InfoNaissance.NumeroVilleNaissance", u"InfoNaissance.NumeroPaysNat",
          u"InfoNaissance.NumeroPaysNaissance", u"NumeroCoordonnees", u"ScolariteActive.NumeroMEF",
          u"ScolariteActive.NumeroRegimeEleve", u"ScolariteActive.NumeroStatutEleve"});
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("ScolariteActive.NumeroAutorisationSortie"),
                                       base.XiAutorisationSortie->AutorisationAnnuelle()));
    zero({u"ScolaritePrecedente.NumeroMEF", u"ScolaritePrecedente.NumeroStatutEleve",
          u"ScolaritePrecedente.NumeroEtablissement", u"NumeroDefautEtablissementBase",
          u"NumeroDernierEtablissement", u"NumeroProvenance", u"NumeroMotifDeSortie",
          u"NumeroExamenScolaire", u"NumeroDossierMedical"});
    compte(u"NumeroAuthentifiant");
    compte(u"NumeroAuthentifiantENT");
    zero({u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantIManuel", u"NumeroAuthentifiantImportENT",
          u"NumeroCompagnieAssurance", u"NumeroMutuelle", u"NumeroRaisonNonCotisationMutuelle",
          u"NumeroEleveGEP", u"NumeroO365", u"NumeroFichierExternePhoto", u"NumeroFiliere",
          u"ScolaritePrevisionnelle.NumeroMEF"});
}

void TVerificateurEleve::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// The overlap check is added ahead of the exit-date check on classes, since its correction can
// move or delete the very memberships whose end dates that check reads.
void TVerificateurEleve::AjouterVerificateurs() {
    TVerificateurEleve_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurNomPrenomEleveSansTrim>(),
             NouvelleVerificationArticle<TVerificateurDivisionGEPDEleve>(),
             NouvelleVerificationArticle<TVerificateurClasseDEleve>(),
             NouvelleVerificationArticle<TVerificateurDateSortieEtabDEleveClasse>(),
             NouvelleVerificationArticle<TVerificateurDateSortieEtabDEleveAbsence>(),
             NouvelleVerificationArticle<TVerificateurNomDeNaissanceDEleve>(),
         })
        AjouterVerificationArticle(v);
}

// Uses the variant whose correction deletes only overlapping memberships of less than a day. The
// usual check would also shorten, split or delete longer ones.
void TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurEleve>(
        &ABase, ABase.XiEleve,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurClasseDElevePourPatch>().get())},
        AResultat);
}

// The outcome comes back as text, for a deletion as well as for a refusal, so the caller has to
// report it. An empty string means that the service was not found; AErreur is then as
// ServiceDeCorrection left it.
QString TVerificateurEleve::SupprimerEleve(TBaseViVur &ABase, uint32_t AEleve,
                                           TPtr<IErreur> &AErreur) {
    const TPtr<IServiceEleve> service =
        ServiceDeCorrection<IServiceEleve>(ABase, KServiceEleve, AErreur);
    if (!service) return QString();
    const QString numero =
        Format(TexteVerificateur(VerificateurEleve_RS_NumeroEleve), int64_t(AEleve));
    try {
        service->Supprimer(AEleve, false, false);
        return TexteVerificateur(VerificateurEleve_RS_Suppression) + numero;
    } catch (const std::exception &) {
        return TexteVerificateur(VerificateurEleve_RS_SuppressionImpossible) + numero;
    }
}

void TVerificateurNomPrenomEleveSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeEleve &e = E(base, ANumero);
    const QString nom = SansBlancsAutour(e.Nom), prenom = SansBlancsAutour(e.Prenom);
    if (nom == e.Nom && prenom == e.Prenom) return;
    // A twin is a pupil with the same trimmed name, first name and birth date. Finding one changes
    // the message here; the consequences are dealt with in Corriger.
    const bool jumeau =
        base.XiEleve->NumeroParNomPrenomDate(nom, prenom, e.InfoNaissance.Date) != 0;
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(jumeau ? VerificateurEleve_RS_ExisteSansEspace
                                                             : VerificateurEleve_RS_Espaces),
                                    int64_t(ANumero)),
                             ANumero);
}

// Renames on the first attempt and asks for a retest; deletes the pupil if the fault is still
// there at the next one, or if no free pair of names was found. The stop is set before the
// deletion, since the number will have no pupil left to test.
void TVerificateurNomPrenomEleveSansTrim::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceEleve> service =
        ServiceDeCorrection<IServiceEleve>(base, KServiceEleve, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // A copy, because the names are changed in it before it is handed to the service as the model.
    TypeEleve e = E(base, ANumero);
    const QString nom = SansBlancsAutour(e.Nom), prenom = SansBlancsAutour(e.Prenom);
    // The same suffix on both names: the pair is what a twin would share.
    QString suffixe;
    bool libre = false;
    // The first turn tries the trimmed names alone, the second "_1" and the hundredth "_99". For "
    // Martin" / "Luc" with a twin "Martin" / "Luc", the second turn yields "Martin_1" / "Luc_1" if
    // that pair is free. The test on NombreCorrections keeps the loop from starting on a later
    // attempt, so libre stays false and the deletion follows.
    for (int32_t k = 1; AOptions.NombreCorrections == 1 && k <= 100; ++k) {
        if (!base.XiEleve->NumeroParNomPrenomDate(nom + suffixe, prenom + suffixe,
                                                  e.InfoNaissance.Date)) {
            libre = true;
            break;
        }
        suffixe = u'_' + QString::number(k);
    }
    if (!libre) {
        AOptions.SetArret(true);
        // The argument is evaluated first, so this assignment replaces whatever SupprimerEleve put
        // in AErreur with a report holding its text.
        AErreur =
            GenerationErreurStandard(TVerificateurEleve::SupprimerEleve(base, ANumero, AErreur));
        return;
    }
    e.Nom = nom + suffixe;
    e.Prenom = prenom + suffixe;
    service->ModifierSurModele(ANumero, e, false, false, false, false, false);
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateurEleve_RS_CorrectionNom) +
                                       QString::number(ANumero));
    AOptions.SetReverifier(true);
}

// Returns the pupil's class memberships from an index built once for the whole table, or from a
// direct read when the index is out of date. The span points into FOrdre or FClassesLues and lasts
// only until the next call, which may refill either. A pupil without a class gets an empty span.
std::span<const uint32_t> TVerificateurClasseDEleve::ClassesEnOrdre(uint32_t AEleve) {
    const TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    // Corrections change the relations during a run, and rebuilding the index after each would be
    // costly. Outdated reads are counted instead, and the rebuild waits until they exceed the
    // larger of 64 and an eighth of the index: with 4000 entries, 500 calls are read directly and
    // the next one rebuilds. The counter moves only when the version differs, thanks to the
    // short-circuit.
    if (!FLu || (relations.VersionRelationsParEleveGenreFin() != FVersion &&
                 ++FLecturesSeules > std::max<int32_t>(64, int32_t(FOrdre.size()) / 8))) {
        FOrdre.clear();
        FTranches.clear();
        FDerniereTranche = 0;
        for (const uint32_t n : relations.RelationsParEleveGenreFin()) {
            const TypeRelationRessourceEleve &r = relations.GetExistant(n);
            if (r.GenreRessource != TypeGenreRessource::Classe) continue;
            // Opens a slice each time the pupil changes. This needs the relations of one pupil to
            // be contiguous in the source list; Debut is included and Fin excluded.
            if (FTranches.empty() || FTranches.back().Eleve != r.NumeroEleve)
                FTranches.push_back({r.NumeroEleve, int32_t(FOrdre.size()), 0});
            FOrdre.append(n);
            FTranches.back().Fin = int32_t(FOrdre.size());
        }
        FVersion = relations.VersionRelationsParEleveGenreFin();
        FLecturesSeules = 0;
        FLu = true;
    }
    if (relations.VersionRelationsParEleveGenreFin() == FVersion) {
        const auto trouve = [&](size_t AIndice) {
            FDerniereTranche = AIndice;
            const TTranche &t = FTranches[AIndice];
            return std::span<const uint32_t>(FOrdre.constData() + t.Debut, size_t(t.Fin - t.Debut));
        };
        // Pupils are usually asked for in sequence, so the last slice and the one after it are
        // tried before any search. FDerniereTranche remembers where the last hit was.
        for (size_t i = FDerniereTranche; i < FTranches.size() && i <= FDerniereTranche + 1; ++i)
            if (FTranches[i].Eleve == AEleve) return trouve(i);
        // The binary search needs the slices in ascending order of pupil, an order that comes from
        // RelationsParEleveGenreFin.
        const auto t = std::lower_bound(
            FTranches.begin(), FTranches.end(), AEleve,
            [](const TTranche &ATranche, uint32_t AValeur) { return ATranche.Eleve < AValeur; });
        if (t == FTranches.end() || t->Eleve != AEleve) return {};
        return trouve(size_t(t - FTranches.begin()));
    }
    FClassesLues = relations.RelationsDEleveDeGenre(TypeGenreRessource::Classe, AEleve);
    // Orders by end date as Tester needs, then by class and relation number, so that equal dates
    // still give a fixed order.
    std::sort(FClassesLues.begin(), FClassesLues.end(), [&](uint32_t A, uint32_t B) {
        const TypeRelationRessourceEleve &a = relations.GetExistant(A),
                                         &b = relations.GetExistant(B);
        return std::tie(a.DateFin, a.NumeroRessource, A) <
               std::tie(b.DateFin, b.NumeroRessource, B);
    });
    return FClassesLues;
}

// Fills FChevauchantes, the list that Corriger works from, and clears it first so that nothing
// remains from the previous pupil.
void TVerificateurClasseDEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FChevauchantes.clear();
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const std::span<const uint32_t> classes = ClassesEnOrdre(ANumero);
    // Comparing neighbours is enough to detect an overlap when the list is ordered by end date: a
    // membership that starts before some earlier one ends also starts before its direct
    // predecessor ends. Both bounds are included, so leaving one class at 100 and entering the
    // next at 100 counts as an overlap, while 100 then 101 does not.
    for (size_t i = 1; i < classes.size(); ++i)
        if (relations.GetExistant(classes[i]).DateDebut <=
            relations.GetExistant(classes[i - 1]).DateFin)
            for (const uint32_t n : {classes[i - 1], classes[i]})
                if (!FChevauchantes.contains(n)) FChevauchantes.append(n);
    if (FChevauchantes.isEmpty()) return;
    std::sort(FChevauchantes.begin(), FChevauchantes.end());
    QString texte = Format(TexteVerificateur(VerificateurEleve_RS_PlusieursClasses),
                           NomEleve(base, ANumero, MNP_Nom_Prenoms));
    const QString ligne = TexteVerificateur(VerificateurEleve_RS_LigneRelation);
    for (const uint32_t n : FChevauchantes) {
        const TypeRelationRessourceEleve *r = relations.Get(n);
        if (!r) continue;
        // The text so far is passed as the first argument and the line break as the second, so
        // each turn returns the whole report with one more line.
        texte = Format(ligne, texte, QStringLiteral("\r\n"), int64_t(n), Date(r->DateDebut),
                       Date(r->DateFin), NomDeClasse(base, r->NumeroRessource));
    }
    GenerationErreurStandard(AErreur, texte, ANumero);
}

// Works in one transaction per pupil. Memberships not wholly within the year are destroyed; the
// others are ranked from the shortest, and each gives up the days held by those before it. A
// refusal by the service ends the transaction and is reported; success leaves AErreur null. Tester
// must have run just before for the same pupil, as the rows come from FChevauchantes.
void TVerificateurClasseDEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceRelationRessourceEleveVuz> service =
        ServiceDeCorrection<IServiceRelationRessourceEleveVuz>(
            base, QStringLiteral("IServiceRelationRessourceEleveVuz"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    struct TAppartenance {
        uint32_t Numero;
        TypeRelationRessourceEleve Avant;
        TIntervalDatetimeDynArray Jours;
    };
    // Declared outside the transaction, so the message survives the exception that undoes the
    // changes.
    QString echecs;
    const auto echec = [&](const TChaineRessource &ATexte,
                           const TypeRelationRessourceEleve &AAvant) {
        echecs += QStringLiteral("\r\n") + Format(TexteVerificateur(ATexte),
                                                  NomEleve(base, ANumero, MNP_Nom_Prenom),
                                                  NomDeClasse(base, AAvant.NumeroRessource),
                                                  Date(AAvant.DateDebut), Date(AAvant.DateFin));
        // The type does not derive from std::exception, so a handler for standard exceptions will
        // not take it for a service failure. It is caught once the transaction has been left.
        throw EAppartenanceRefusee();
    };
    try {
        base.FaireEnTransaction([&] {
            std::vector<TAppartenance> restent;
            for (const uint32_t n : FChevauchantes) {
                const TypeRelationRessourceEleve *r = relations.Get(n);
                if (!r) continue;
                // The copy outlives the row: the failure message and the later Modifier still need
                // its class and dates.
                const TypeRelationRessourceEleve avant = *r;
                // A membership that crosses either limit of the year is destroyed as well, not cut
                // to fit. Dates equal to the limits are accepted.
                if (premiere <= avant.DateDebut && avant.DateFin <= derniere) {
                    restent.push_back(
                        {n, avant, {TypeIntervalDateTime(avant.DateDebut, avant.DateFin)}});
                    continue;
                }
                try {
                    service->Detruire(n);
                } catch (const std::exception &) {
                    echec(VerificateurEleve_RS_EchecSuppressionAppartenance, avant);
                }
            }
            // Leaves only the lambda, and without an exception, so the deletions already made are
            // not undone.
            if (restent.empty()) return;
            FChevauchantes.clear();
            for (const TAppartenance &a : restent) FChevauchantes.append(a.Numero);
            // Shortest first, then the earliest end, in whole days.
            std::stable_sort(
                restent.begin(), restent.end(), [](const TAppartenance &A, const TAppartenance &B) {
                    const double duree = std::trunc((A.Avant.DateFin - A.Avant.DateDebut) -
                                                    (B.Avant.DateFin - B.Avant.DateDebut));
                    if (duree != 0) return duree < 0;
                    return std::trunc(A.Avant.DateFin - B.Avant.DateFin) < 0;
                });
            // Short memberships win over long ones. If one covers 10 to 12 and another 1 to 30,
            // the first keeps its days and the second is left with two pieces, one on each side. A
            // membership with no days left has nothing to take from the others, and those before
            // it have already been subtracted from them.
            for (size_t i = 0; i < restent.size(); ++i)
                for (size_t j = i + 1; j < restent.size() && !restent[i].Jours.isEmpty(); ++j)
                    if (!restent[j].Jours.isEmpty())
                        restent[j].Jours =
                            SoustraireIntervalles(restent[j].Jours, restent[i].Jours);
            // The first one has lost nothing, so it needs no write and the loop starts at the
            // second.
            for (size_t i = 1; i < restent.size(); ++i) {
                const TAppartenance &a = restent[i];
                if (a.Jours.isEmpty()) {
                    try {
                        service->Detruire(a.Numero);
                    } catch (const std::exception &) {
                        echec(VerificateurEleve_RS_EchecSuppressionAppartenance, a.Avant);
                    }
                    continue;
                }
                try {
                    TypeRelationRessourceEleve r = a.Avant;
                    // The existing relation keeps its number and takes the first remaining piece;
                    // each further piece becomes a new relation to the same class. In the example
                    // above, the long membership is cut down to its early piece and one relation
                    // is created for the late one.
                    r.DateDebut = a.Jours.first().DateDebut;
                    r.DateFin = a.Jours.first().DateFin;
                    service->Modifier(a.Numero, r);
                    for (qsizetype k = 1; k < a.Jours.size(); ++k) {
                        uint32_t cree = 0;
                        service->CreerAvecDates(a.Avant.NumeroRessource, a.Avant.GenreRessource,
                                                ANumero, a.Jours[k].DateDebut, a.Jours[k].DateFin,
                                                cree);
                    }
                } catch (const std::exception &) {
                    echec(VerificateurEleve_RS_EchecModificationAppartenance, a.Avant);
                }
            }
        });
    } catch (const EAppartenanceRefusee &) {
        // Rolled back: the pupil's memberships are as they were.
    }
    if (!echecs.isEmpty()) AErreur = GenerationErreurStandard(echecs);
}

// Makes a single attempt and always deletes less than the whole overlap. If every overlapping
// membership is short, none is deleted, since that would leave the pupil without any of them; the
// report then just says that all could be.
void TVerificateurClasseDElevePourPatch::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                                  TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    TCardinalDynArray unJour;
    int32_t existantes = 0;
    for (const uint32_t n : Chevauchantes()) {
        const TypeRelationRessourceEleve *r = relations.Get(n);
        if (!r) continue;
        ++existantes;
        // Dates are in days, so a membership starting and ending on the same date lasts 0 and is
        // kept for deletion.
        if (r->DateFin - r->DateDebut < 1) unJour.append(n);
    }
    QString texte;
    // Tested before the comparison of counts: with no row left, both counts would be 0 and the
    // other message would be chosen.
    if (unJour.isEmpty()) {
        texte = TexteVerificateur(VerificateurEleve_RS_AucuneSupprimable);
    } else if (unJour.size() == existantes) {
        texte = TexteVerificateur(VerificateurEleve_RS_ToutesSupprimables);
    } else {
        const TPtr<IServiceRelationRessourceEleveVuz> service =
            ServiceDeCorrection<IServiceRelationRessourceEleveVuz>(
                *BaseViVur(), QStringLiteral("IServiceRelationRessourceEleveVuz"), AErreur);
        if (!service) return;
        try {
            service->DetruireTableau(
                std::span<const uint32_t>(unJour.constData(), size_t(unJour.size())),
                OOT_ContinuerSiErreur);
            texte = Format(TexteVerificateur(VerificateurEleve_RS_SuppressionRelations),
                           int64_t(unJour.size()));
            // With 3 overlapping rows of which 1 is short, 2 remain and may still overlap, so the
            // text says that the correction is partial. With 2 rows and 1 short, a single one
            // remains and nothing is added.
            if (existantes - unJour.size() > 1)
                texte += u' ' + TexteVerificateur(VerificateurEleve_RS_CorrectionPartielle);
        } catch (const std::exception &) {
            texte = TexteVerificateur(VerificateurEleve_RS_EchecSuppressionRelations);
        }
    }
    AErreur = GenerationErreurStandard(texte);
}

// Looks for the latest end among the class memberships that meet the year and compares it with the
// exit date. For an exit at 100, an end at 120 is reported but an end at 100 or 90 is not. A pupil
// without an exit date is not concerned.
void TVerificateurDateSortieEtabDEleveClasse::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeEleve *eleve = base.XiEleve->Get(ANumero);
    if (!eleve) {
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurEleve_RS_ArticleInexistant));
        return;
    }
    const TDateTime sortie = eleve->DateSortieEtablissement;
    if (sortie <= 0) return;
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TDateTime premiere = base.ParametresAnnee->GetPremiereDate();
    const TDateTime derniere = base.ParametresAnnee->GetDerniereDate();
    TDateTime fin = 0;
    uint32_t classe = 0;
    for (const uint32_t n : relations.RelationsDEleveDeGenre(TypeGenreRessource::Classe, ANumero)) {
        if (!relations.RelationRencontreDates(n, premiere, derniere)) continue;
        const TypeRelationRessourceEleve &r = relations.GetExistant(n);
        fin = std::max(fin, r.DateFin);
        classe = r.NumeroRessource;
    }
    if ((fin == 0 && classe != 0) || fin > sortie)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurEleve_RS_DateSortieClasse),
                                        NomEleve(base, ANumero, MNP_Nom_Prenom), Date(sortie),
                                        Date(fin)),
                                 ANumero);
}

// The pupil's exit date is passed back unchanged; it is the service that brings the classes into
// line with it. The last two flags are the reverse of those used in the absence check, so they
// must not be copied from one to the other. The stop is set at once: there is no second attempt.
void TVerificateurDateSortieEtabDEleveClasse::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TypeEleve *eleve = base.XiEleve->Get(ANumero);
    if (!eleve) {
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurEleve_RS_ArticleInexistant));
        return;
    }
    const TPtr<IServiceEleve> service =
        ServiceDeCorrection<IServiceEleve>(base, KServiceEleve, AErreur);
    if (!service) return;
    service->ModifierDateSortieEtablissement(ANumero, eleve->DateSortieEtablissement, true, false);
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurEleve_RS_DateSortieClasseCorrigee),
               NomEleve(base, ANumero, MNP_Nom_Prenom)));
}

// Adds up absences, boarding absences and missed meals in one figure and late arrivals in another,
// because the message shows them separately.
void TVerificateurDateSortieEtabDEleveAbsence::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeEleve *eleve = base.XiEleve->Get(ANumero);
    if (!eleve || eleve->DateSortieEtablissement <= 0) return;
    const TDateTime sortie = eleve->DateSortieEtablissement;
    // Counting starts on the day after the exit, so the exit day itself is still allowed: an exit
    // at 100.5 gives a start at 101.
    const TDateTime debut = std::floor(sortie) + 1;
    const TDateTime fin = base.ParametresAnnee->GetDerniereDate();
    const int64_t absences =
        int64_t(base.RequetesAbsenceEleve->AbsencesDeLEleveEntreDates(ANumero, debut, fin).size()) +
        base.XiAbsenceInternat->AbsencesDeLEleveEntreDates(ANumero, debut, fin).size() +
        base.XiAbsenceRepas->AbsencesRepasDeLEleveEntre(ANumero, debut, fin, false).Count();
    const int64_t retards =
        base.RequetesRetard->RetardsDEleveEntreDates(ANumero, debut, fin, false).size();
    if (absences + retards == 0) return;
    GenerationErreurStandard(AErreur,
                             Format(TexteVerificateur(VerificateurEleve_RS_AbsencesApresSortie),
                                    NomEleve(base, ANumero, MNP_Nom_Prenom), absences, retards,
                                    Date(sortie)),
                             ANumero);
}

void TVerificateurDateSortieEtabDEleveAbsence::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeEleve *eleve = base.XiEleve->Get(ANumero);
    // The time of day is dropped before the date goes to the service, 100.75 becoming 100. A pupil
    // who is gone gets 0 and is handled like one without an exit date.
    const TDateTime sortie = eleve ? std::floor(eleve->DateSortieEtablissement) : 0;
    if (sortie <= 0) return;
    const TPtr<IServiceEleve> service =
        ServiceDeCorrection<IServiceEleve>(base, KServiceEleve, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->ModifierDateSortieEtablissement(ANumero, sortie, false, true);
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurEleve_RS_AbsencesApresSortieCorrigees), Date(sortie),
               NomEleve(base, ANumero, MNP_Nom_Prenom)));
}

void TVerificateurDivisionGEPDEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const QString &division = E(base, ANumero).NomDivisionGEP;
    // An empty name is valid and is not looked up; any other must match a known division.
    if (!division.isEmpty() && !base.XiDivisionGEP->NumeroDivisionGEPDeNom(division, false))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurEleve_RS_DivisionGEP) + QString::number(ANumero),
            ANumero);
}

// Empties the name in the record it receives and writes nothing to the table here. Tester accepts
// the empty value, so the fault does not return.
void TVerificateurDivisionGEPDEleve::CorrigerArticle(void *ARecord) {
    RecordEleve(ARecord).NomDivisionGEP.clear();
}

void TVerificateurNomDeNaissanceDEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeEleve &e = E(*BaseViVur(), ANumero);
    // The comparison is exact, so a birth name that differs from the name by case or blanks is
    // kept.
    if (!e.NomDeNaissance.isEmpty() && e.NomDeNaissance == e.Nom)
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurEleve_RS_NomDeNaissance) +
                                     QString::number(ANumero),
                                 ANumero);
}

// An empty birth name passes Tester, so clearing the duplicate settles the fault without touching
// the pupil's name.
void TVerificateurNomDeNaissanceDEleve::CorrigerArticle(void *ARecord) {
    RecordEleve(ARecord).NomDeNaissance.clear();
}
