// A pupil's entry into a group and his leaving it, through the group's parts in each of his
// classes; the same entry as a trial for the windows that fill groups.

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicePartition.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/eleves/CadreRessourcesDeleve.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesNotation.h"
#include "school/tables/TableEcole.h"

#include "core/systeme/InformationApplication.h"
#include "core/texte/Formatage.h"

// Brings a pupil into a group, or takes him out, through the parts that tie his classes to that
// group. An entry is cut by class: for each class a part is found or created, the days he can take
// are worked out, and he is written into the part in a nested transaction. The results are then
// gathered and judged as a whole, and the outer transaction is committed or undone. A trial takes
// the same path without writing him in. The list, week and change-of-group methods are built on
// the single entry and exit, and the GAEV course method works on parts directly.
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_GroupeIntervalVide,
              "Ajout dans un groupe sur un interval vide")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_GroupeDatesIncoherentes,
              "Dates de présence dans l'établissement incohérentes")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_NommagePartitionDorvaneNonGaev, "DORVANE")

using namespace GestionRessourcesEleve;

namespace {

using C = TypeCausesRefusAjoutEleveGroupe;

// Both ends count, hence the + 1: an interval from day 3 to day 5 gives 3 days, and a single day
// gives 1.
TDateTime TotalJours(const TIntervalDatetimeDynArray &APeriodes) {
    TDateTime r = 0.0;
    for (const TypeIntervalDateTime &i : APeriodes) r += i.DateFin - i.DateDebut + 1;
    return r;
}

// Both sides are normalised first, so the comparison does not depend on the order in which the
// intervals were gathered.
bool MemesPeriodes(const TIntervalDatetimeDynArray &A, const TIntervalDatetimeDynArray &B) {
    return NormaliserIntervalles(A) == NormaliserIntervalles(B);
}

// ANom cut to ALongueur, numbered until no name of AExistants has it.
QString NomLibre(const QString &ANom, qsizetype ALongueur, const QStringList &AExistants) {
    QString r = ANom.left(ALongueur);
    // Starts from the plain cut name and numbers it when that one is taken. At most 99 numbers are
    // tried, so the loop ends however long the list is.
    for (int64_t k = 1; AExistants.contains(r) && k < 100; ++k)
        r = NomNumerote(ANom, ALongueur, k, 2);
    return r;
}

// Placement violations off for a trial and back on afterwards, when the base places courses.
class TViolationsSuspendues {
public:
    TViolationsSuspendues(TBaseViVur &ABase, bool AActif) {
        // FPlacement stays null when there is nothing to suspend, and the destructor reads that as
        // nothing to switch back on.
        if (!AActif || !TrouverService(ABase, FPlacement)) return;
        FPlacement->ActiverViolations(cDesactiverViolations);
    }
    // A copy would switch the violations back on when it is destroyed, while the trial is still
    // running.
    TViolationsSuspendues(const TViolationsSuspendues &) = delete;
    TViolationsSuspendues &operator=(const TViolationsSuspendues &) = delete;
    ~TViolationsSuspendues() {
        if (!FPlacement) return;
        // The destructor may run while another exception is unwinding; a second one leaving it
        // would end the program.
        try {
            FPlacement->ActiverViolations(cActiverViolations);
        } catch (...) {}
    }

private:
    TPtr<IServicePlacementCoursDirect> FPlacement;
};

} // namespace

uint32_t TServiceGestionRessourcesDeleve::CreerPartiePourGroupe(const QString &ANom,
                                                                uint32_t AClasse, bool AGaev) {
    TBaseViVur &base = *BaseViVur();
    const TXiPartition &partitions = *base.XiPartition;
    // Partition names and part names are kept in two lists, because each new name has to be free
    // among its own kind within the class.
    QStringList nomsPartitions, nomsParties;
    for (const uint32_t p : partitions.PartitionsDeLaClasse(AClasse))
        nomsPartitions.append(partitions.GetNom(p));
    for (const uint32_t p : base.XiPartieDeClasse->TousLesNumeros())
        if (base.XiPartieDeClasse->Existe(p) &&
            base.XiPartieDeClasse->GetNumeroClasse(p) == AClasse)
            nomsParties.append(base.XiPartieDeClasse->GetExistant(p).Nom);
    const TypeGenreGenerationAutomatiquePartie genre = AGaev ? GADorvaneGAEV : GAPDorvaneNonGAEV;
    // A GAEV group gets a partition of its own, named after the group. The other groups of a class
    // share one partition: the first such group creates it, and the next ones find it here and add
    // just a part.
    uint32_t partition = AGaev ? 0 : partitions.PartitionDorvaneNonGaevDeLaClasse(AClasse);
    if (partition == 0) {
        const QString nom =
            AGaev ? ANom
                  : Texte(ServiceVuz_GestionRessourcesDEleve_RS_NommagePartitionDorvaneNonGaev);
        DonnerService<IServicePartition>(base)->Creer(NomLibre(nom, 20, nomsPartitions), AClasse,
                                                      genre, AGaev, partition);
    }
    // Created after its partition, whose number it needs. The part name is cut to 16 characters
    // and the partition name to 20, each numbered separately, so the two can differ for the same
    // group.
    uint32_t partie = 0;
    DonnerService<IServicePartieDeClasse>(base)->CreerParGenerationAuto(
        NomLibre(ANom, 16, nomsParties), AClasse, partition, genre, 0, partie);
    return partie;
}

TServiceGestionRessourcesDeleve::TChoixPartie
TServiceGestionRessourcesDeleve::ChoisirPartieDuGroupe(uint32_t AEleve, bool AGaev,
                                                       std::span<const uint32_t> ACandidates,
                                                       const TIntervalDatetimeDynArray &AJours,
                                                       O AOptions) {
    // Nothing is written here. Each candidate part is scored by the days the pupil could spend in
    // it among AJours, and the best one is returned with its days, the causes found and the parts
    // in the way. Partiel tells the caller that some of the days asked for cannot be taken as they
    // stand.
    const TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    const bool partielAccepte = AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse);
    const bool substitutsNonBloquants = AOptions.Contient(OCRE_SubstitutsNonBloquants);
    const bool forcer = AOptions.Contient(OCRE_ForcerSuppressionNotes);
    TChoixPartie meilleur;
    TDateTime meilleurTotal = -1;
    for (const uint32_t p : ACandidates) {
        TChoixPartie choix;
        choix.Partie = p;
        for (const TypeIntervalDateTime &brut : AJours) {
            const TypeIntervalDateTime i{Jour(brut.DateDebut), Jour(brut.DateFin)};
            const TypeEvaluationAjoutDansPartie e =
                EvaluerAjoutDansPartie(AEleve, p, i.DateDebut, i.DateFin, partielAccepte);
            // Leaves the whole choice, not just this candidate.
            if (e.Incoherent)
                throw EErreurDatesIncoherentes(
                    Texte(ServiceVuz_GestionRessourcesDEleve_RS_GroupeDatesIncoherentes));
            // The interval adds no day to this candidate, but the next intervals are still
            // examined. Partiel alone is enough to keep the caller from writing him into this
            // part.
            if (e.SansClasse || e.MauvaiseClasse) {
                choix.Causes.Inclure(craeg_Autre);
                choix.Partiel = true;
                continue;
            }
            TIntervalDatetimeDynArray q = {i};
            // When the part can take him for some of the days only, the base is cut to his days in
            // the class that owns the part.
            if (e.Partiel)
                q = Periodes(relations,
                             relations.RelationsDEleveEtRessourceEntreDates(
                                 AEleve, G::Classe,
                                 BaseViVur()->XiPartieDeClasse->GetNumeroClasse(p), i.DateDebut,
                                 i.DateFin),
                             i.DateDebut, i.DateFin);
            if (!e.PartiesGenantes.isEmpty()) choix.Causes.Inclure(craeg_EleveOccupe);
            if (!e.PartiesSubstituts.isEmpty()) choix.Causes.Inclure(craeg_CoursSubstituts);
            for (const uint32_t g : e.PartiesGenantes)
                if (!choix.PartiesGenantes.contains(g)) choix.PartiesGenantes.append(g);
            for (const uint32_t s : e.PartiesSubstituts)
                if (!choix.PartiesSubstituts.contains(s)) choix.PartiesSubstituts.append(s);
            // Takes the later of the two dates. Marks tied to substitutes are left out when
            // substitutes do not block.
            const TDateTime m =
                std::max(e.DerniereNote, substitutsNonBloquants ? 0.0 : e.DerniereNoteSubstituts);
            const bool noteDansI = m != 0.0 && Jour(m) >= i.DateDebut && Jour(m) <= i.DateFin;
            if (noteDansI) {
                choix.Causes.Inclure(craeg_PresenceNotes);
                // Only the days after the last mark can be taken without deleting it.
                if (!forcer) {
                    // For an interval from day 10 to day 20 with a last mark on day 14, days 15 to
                    // 20 remain. With the last mark on day 20 the start would be 21, past the end,
                    // and nothing remains. When marks may be deleted the interval stays whole, yet
                    // the cause is still reported.
                    const TypeIntervalDateTime apres[] = {{Jour(m) + 1, i.DateFin}};
                    q = apres[0].DateDebut <= apres[0].DateFin ? IntersecterIntervalles(q, apres)
                                                               : TIntervalDatetimeDynArray();
                }
            }
            // Outside GAEV, days held by another part are taken out: from days 1 to 30 with 10 to
            // 12 occupied, 1 to 9 and 13 to 30 remain, and the choice is partial. For GAEV the
            // occupied days are kept and the parts in the way are just reported; a mark that may
            // not be deleted is what makes the choice partial.
            if (!AGaev) {
                if (e.PartiesGenantes.isEmpty() &&
                    (substitutsNonBloquants || e.PartiesSubstituts.isEmpty()))
                    choix.Periodes.append(q);
                else {
                    choix.Partiel = true;
                    TIntervalDatetimeDynArray reste = SoustraireIntervalles(q, e.PeriodesGenantes);
                    if (!substitutsNonBloquants)
                        reste = SoustraireIntervalles(reste, e.PeriodesSubstituts);
                    choix.Periodes.append(reste);
                }
            } else {
                choix.Periodes.append(q);
                if (noteDansI && !forcer) choix.Partiel = true;
            }
        }
        choix.Periodes = NormaliserIntervalles(choix.Periodes);
        const TDateTime total = TotalJours(choix.Periodes);
        // meilleurTotal starts at -1, so even a candidate with no free day is taken and its causes
        // reach the caller. On equal totals the later candidate wins, but the search stops at the
        // first one that covers all of AJours.
        if (ACandidates.size() == 1 || total >= meilleurTotal) {
            meilleur = choix;
            meilleurTotal = total;
            if (MemesPeriodes(meilleur.Periodes, AJours)) break;
        }
    }
    return meilleur;
}

TServiceGestionRessourcesDeleve::TChoixPartie
TServiceGestionRessourcesDeleve::AjouterEleveAuGroupePourLaClasse(
    uint32_t AGroupe, uint32_t AEleve, uint32_t AClasse, const TIntervalDatetimeDynArray &AJours,
    O AOptions, bool AEssai) {
    TBaseViVur &base = *BaseViVur();
    TChoixPartie r;
    TCardinalDynArray parties =
        base.XiRelationGroupeComposante->PartiesDuGroupeDansClasse(AGroupe, AClasse);
    const bool gaev = base.RequetesGroupe->EstGroupeGaev(AGroupe);
    // A level of its own for this class: each return or exception before Valider undoes what was
    // done here, including a part just created, without touching what the other classes have
    // received.
    TGardeTransaction transaction(OuvrirTransaction());
    // Several parts of one class in the same group leave the choice open. It is accepted when the
    // application's kind is 3, and ChoisirPartieDuGroupe then picks among them; otherwise, or when
    // the kind cannot be read, the entry is refused.
    if (parties.size() >= 2) {
        const TPtr<IInformationApplication> information =
            ObtenirInformationApplication(*base.XiClasse);
        if (!information || int(information->GenreApplication()) != 3) {
            r.Causes.Inclure(craeg_PasUnicitePartieDeClasse);
            return r;
        }
    } else if (parties.isEmpty()) {
        // The class as a whole belongs to the group, so the pupil is already in it and no part
        // must be created for him.
        if (base.XiRelationGroupeComposante->EstComposanteDuGroupe(AGroupe, G::Classe, AClasse)) {
            r.Causes.Inclure(craeg_ClasseEntiereEleveDansGroupe);
            return r;
        }
        if (!AOptions.Contient(OCRE_AutoriserCreationParties)) {
            r.Causes.Inclure(craeg_CreationPartiePasAutorisee);
            return r;
        }
        // Done in a trial too, so that the choice below has a real part to examine; the
        // uncommitted level takes it away again.
        const uint32_t partie =
            CreerPartiePourGroupe(base.XiGroupe->GetNom(AGroupe, true), AClasse, gaev);
        DonnerService<IServiceGestionGroupe>(base)->AjouterUneComposanteAuGroupe(
            TypeDateEffet::MakeAnnuel, TypeDateEffet::MakeAnnuel, AGroupe, partie,
            G::PartieDivision, AOptions.Contient(OCRE_SubstitutsNonBloquants), false);
        parties = {partie};
    }
    r = ChoisirPartieDuGroupe(AEleve, gaev, parties, AJours, AOptions);
    // A partial choice writes nothing for this class, even for the days that are free.
    if (!AEssai && !r.Partiel) {
        const O options = AvecOption(SansOption(AOptions, OCRE_AffecterEleveSiSansClasse),
                                     OCRE_AvecGestionEleveDelegue);
        for (const TypeIntervalDateTime &i : r.Periodes)
            AffecterLEleveALaPartie(AEleve, r.Partie, i.DateDebut, i.DateFin, options, false);
    }
    r.Periodes = NormaliserIntervalles(r.Periodes);
    // Committed when he was really written in. Otherwise the days are emptied, so that the caller
    // does not count them as added. A trial keeps its days, because they are its answer, and
    // leaves the level uncommitted.
    if (!AEssai && !r.Periodes.isEmpty() && !r.Partiel)
        transaction.Valider();
    else if (!AEssai)
        r.Periodes.clear();
    return r;
}

TIntervalDatetimeDynArray TServiceGestionRessourcesDeleve::AjouterEleveAuGroupe(
    uint32_t AGroupe, uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
    O AOptions, bool AEssai, TChoixPartie &ASortie) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    // Reset first, so that a caller reading the causes after an exception finds nothing from an
    // earlier call.
    ASortie = TChoixPartie();
    TIntervalDatetimeDynArray l;
    for (const TypeIntervalDateTime &i : AIntervalles) {
        TDateTime d1 = Jour(i.DateDebut), d2 = Jour(i.DateFin);
        // An interval whose dates do not fit his presence is dropped and the others go on; the
        // call fails further down when none is left.
        try {
            VerifierDatesPresenceEleve(AEleve, false, d1, d2);
        } catch (const EErreurDatesIncoherentes &) {
            continue;
        }
        l.append({d1, d2});
    }
    l = NormaliserIntervalles(l);
    if (l.isEmpty())
        throw EErreurDatesIncoherentes(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_GroupeIntervalVide));
    const TypeDomaine semaines = base.RequetesDatesCycles->DomaineDesIntervalles(l);
    // A trial keeps nothing: its level is never committed, the hold is given back and the
    // violations switched back on, on every exit.
    TGardeTransaction transaction(OuvrirTransaction());
    // Locals are destroyed in reverse order: the violations come back on, then the hold is
    // released, and the transaction ends last.
    TVerrouSubstitut verrou(base);
    const TViolationsSuspendues violations(base, AEssai);

    // He may change class within the days asked for. Each class is listed once, even when several
    // intervals find it.
    TCardinalDynArray classes;
    for (const TypeIntervalDateTime &i : l)
        for (const uint32_t c :
             relations.RessourcesDEleveEntreDates(G::Classe, AEleve, i.DateDebut, i.DateFin))
            if (!classes.contains(c)) classes.append(c);
    const bool gaev = base.RequetesGroupe->EstGroupeGaev(AGroupe);
    TIntervalDatetimeDynArray couverts, ajoutes;
    for (const uint32_t c : classes) {
        // His days in this class, cut to the days asked for. If he asks for days 1 to 30 and
        // changes class on day 13, the first class gets 1 to 12 and the second 13 to 30, each
        // through its own part.
        const TIntervalDatetimeDynArray jours = IntersecterIntervalles(
            Periodes(relations, relations.RelationsDEleveEtRessource(AEleve, G::Classe, c), 0.0,
                     DateInfinie),
            l);
        // Counts the days on which he has a class, whether or not the entry succeeds. Compared
        // with l after the loop, it reveals the days without a class.
        couverts.append(jours);
        if (jours.isEmpty()) continue;
        const O options =
            gaev ? AvecOption(AOptions, OCRE_AccepterAjoutPartielDansLaClasse) : AOptions;
        // A failure in one class does not stop the others, whose causes are still wanted.
        // craeg_Exception is not among the tolerated causes below, so a real entry that misses
        // days after such a failure is refused.
        try {
            const TChoixPartie r =
                AjouterEleveAuGroupePourLaClasse(AGroupe, AEleve, c, jours, options, AEssai);
            ASortie.Causes = ASortie.Causes + r.Causes;
            ASortie.Partiel = ASortie.Partiel || r.Partiel;
            for (const uint32_t p : r.PartiesGenantes)
                if (!ASortie.PartiesGenantes.contains(p)) ASortie.PartiesGenantes.append(p);
            for (const uint32_t p : r.PartiesSubstituts)
                if (!ASortie.PartiesSubstituts.contains(p)) ASortie.PartiesSubstituts.append(p);
            ajoutes.append(r.Periodes);
        } catch (const std::exception &) {
            ASortie.Causes.Inclure(craeg_Exception);
        }
    }
    if (!MemesPeriodes(couverts, l)) ASortie.Causes.Inclure(craeg_EleveSansClasse);
    // Uses the substitute service while the hold is still there, hence before Liberer.
    verrou.Substitut().MettreAJourAnnulationsPourFairePlace(semaines);
    ajoutes = NormaliserIntervalles(ajoutes);
    ASortie.Periodes = ajoutes;
    // A trial leaves before the final judgement, so a refusal raises no exception and shows in
    // ASortie alone. The destructors undo the rest.
    if (AEssai) return ajoutes;
    verrou.Liberer();
    // Missing days are tolerated when their causes are limited to these two. With days 1 to 12
    // added and the class of days 13 to 30 having no part that may be created, the 12 days are
    // kept. If he is also occupied elsewhere, everything is undone. A pupil without a class on all
    // the days thus gets an empty result and no exception.
    const C admises{craeg_EleveSansClasse, craeg_CreationPartiePasAutorisee};
    if (MemesPeriodes(ajoutes, l) ||
        (AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse) && ASortie.Causes <= admises)) {
        transaction.Valider();
        return ajoutes;
    }
    transaction.Annuler();
    // The days are withdrawn, but the causes stay in ASortie for the caller that catches the
    // exception.
    ASortie.Periodes.clear();
    throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
}

TDateTime TServiceGestionRessourcesDeleve::DerniereNoteDansGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                                  TDateTime ADebut,
                                                                  TDateTime AFin) const {
    const TBaseViVur &base = *BaseViVur();
    const uint32_t groupe[] = {AGroupe};
    TDateTime r = base.RequetesNotation->DerniereDateNoteDansGroupes(AEleve, groupe, ADebut, AFin);
    // Evaluations count like marks: the later of the two kinds is returned. Callers take a value
    // above 0 as a date found.
    for (const TDateTime e :
         base.RequetesCompetenceEleve->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
             AEleve, groupe, ADebut, AFin))
        r = std::max(r, e);
    return r;
}

// --- the group operations ---

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateEntree, TDateTime ADateSortie,
    O AOptionsChangement, TypeCausesRefusAjoutEleveGroupe &ACausesRefus) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupe);
    ACausesRefus.Vider();
    const TypeIntervalDateTime un[] = {{Jour(ADateEntree), Jour(ADateSortie)}};
    TChoixPartie sortie;
    // sortie is filled before the refusal is thrown, so its causes are copied on that path as
    // well. A normal return does not prove that the whole interval was added: with partial entry
    // accepted, the causes tell what is missing.
    try {
        AjouterEleveAuGroupe(ANumeroGroupe, ANumeroEleve, un, AOptionsChangement, false, sortie);
    } catch (...) {
        ACausesRefus = sortie.Causes;
        throw;
    }
    ACausesRefus = sortie.Causes;
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesAuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
    TDateTime ADateSortie, O AOptionsChangement, TypeCausesRefusAjoutEleveGroupe &ACausesRefus,
    TypeOptionOperationTableau AOption) {
    ACausesRefus.Vider();
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       // The single entry empties the set it receives, so each pupil needs his own
                       // before it is merged into the common one.
                       TypeCausesRefusAjoutEleveGroupe causes;
                       AffecterLEleveAuGroupeEntreLesDates(AEleve, ANumeroGroupe, ADateEntree,
                                                           ADateSortie, AOptionsChangement, causes);
                       ACausesRefus = ACausesRefus + causes;
                   });
}

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeSurLeDomaine(uint32_t ANumeroEleve,
                                                                         uint32_t ANumeroGroupe,
                                                                         TypeNumerosCycles ADomaine,
                                                                         O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupe);
    // One frame around all the runs of weeks: when one run is refused, the exception leaves before
    // Valider and the earlier runs are undone too.
    TCadre cadre(OuvrirTransaction(), base);
    ParcourirDomaine(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        TypeCausesRefusAjoutEleveGroupe causes;
        AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, APremier, ADernier,
                                            AOptionsChangement, causes);
    });
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauElevesAuGroupeSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TypeNumerosCycles ADomaine,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       AffecterLEleveAuGroupeSurLeDomaine(AEleve, ANumeroGroupe, ADomaine,
                                                          AOptionsChangement);
                   });
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxGroupesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> ATableauGroupes, TDateTime ADateEntree,
    TDateTime ADateSortie, O AOptionsChangement, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    return Tableau(ATableauGroupes, AOption, CreerResultatModificationTableauPartielle(false),
                   base.XiGroupe, [&](uint32_t AGroupe) {
                       // Decided group by group, since the list may mix GAEV groups, for which no
                       // part may be created, with others.
                       const O options =
                           base.RequetesGroupe->EstGroupeGaev(AGroupe)
                               ? SansOption(AOptionsChangement, OCRE_AutoriserCreationParties)
                               : AOptionsChangement;
                       TypeCausesRefusAjoutEleveGroupe causes;
                       AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, AGroupe, ADateEntree,
                                                           ADateSortie, options, causes);
                   });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve,
                                                                         uint32_t ANumeroGroupe,
                                                                         TDateTime ADateDebut,
                                                                         TDateTime ADateFin,
                                                                         O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupe);
    const TDateTime d1 = Jour(ADateDebut), d2 = Jour(ADateFin);
    // A witness rather than a work list: it starts as the whole interval and loses the days on
    // which his whole class is in the group. If it has changed at the end, he cannot leave through
    // parts alone, and the removals already made are undone with the frame.
    TIntervalDatetimeDynArray l = {{d1, d2}};
    TCadre cadre(OuvrirTransaction(), base);
    TDateTime debut = d1;
    // With dates 10 to 20 and a last mark on day 14, the removal starts on day 15. With a mark on
    // day 20 it would start on 21, past the end: the loop is skipped, and the call succeeds
    // without removing anything.
    if (AOptionsChangement.Contient(OCRE_EnleverAPartirDerniereNote)) {
        const TDateTime derniere = DerniereNoteDansGroupe(ANumeroEleve, ANumeroGroupe, d1, d2);
        if (derniere > 0.0) debut = std::max(d1, Jour(derniere) + 1);
    }
    const O seulementForcer = SeulementForcer(AOptionsChangement);
    if (debut <= d2)
        for (const TypeGenreRessourceEtNumero &c :
             base.XiRelationGroupeComposante->TableauComposantesDuGroupe(ANumeroGroupe)) {
            // Removal is asked for the days he really spends in this component, not for the whole
            // interval.
            const TIntervalDatetimeDynArray jours =
                Periodes(relations,
                         relations.RelationsDEleveEtRessourceEntreDates(ANumeroEleve, c.Genre,
                                                                        c.Numero, debut, d2),
                         debut, d2);
            if (c.Genre == G::Classe)
                l = SoustraireIntervalles(l, jours);
            else if (c.Genre == G::PartieDivision)
                for (const TypeIntervalDateTime &i : jours)
                    EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, c.Numero, i.DateDebut,
                                                         i.DateFin, seulementForcer);
        }
    // Through his whole class he stays in the group: nothing is removed.
    if (!(l.size() == 1 && l.first().DateDebut == d1 && l.first().DateFin == d2))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
    TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       EnleverLEleveDuGroupeEntreLesDates(AEleve, ANumeroGroupe, ADateDebut,
                                                          ADateFin, AOptionsChangement);
                   });
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroGroupe,
                                                                        TypeNumerosCycles ADomaine,
                                                                        O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupe);
    TCadre cadre(OuvrirTransaction(), base);
    // Worked out over the whole domain before the first removal. For runs of days 1 to 7 and 15 to
    // 21 with a mark on day 17, the first run is left alone and the second is removed from day 18.
    // Looking run by run would take him out of days 1 to 7 although he has a later mark in the
    // group.
    const TDateTime depuis =
        AOptionsChangement.Contient(OCRE_EnleverAPartirDerniereNote)
            ? LendemainDerniereNote(ADomaine,
                                    [&](TDateTime APremier, TDateTime ADernier) {
                                        return DerniereNoteDansGroupe(ANumeroEleve, ANumeroGroupe,
                                                                      APremier, ADernier);
                                    })
            : 0.0;
    const O options = SeulementForcer(AOptionsChangement);
    ParcourirDomaine(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        // The run lies wholly before the first day that may be removed. A run that straddles it is
        // cut by the max below.
        if (Jour(ADernier) < depuis) return;
        EnleverLEleveDuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe,
                                           std::max(Jour(APremier), depuis), ADernier, options);
    });
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TypeNumerosCycles ADomaine,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       EnleverLEleveDuGroupeSurLeDomaine(AEleve, ANumeroGroupe, ADomaine,
                                                         AOptionsChangement);
                   });
}

void TServiceGestionRessourcesDeleve::ChangerLEleveDeGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres,
    TDateTime ADateDebut, TDateTime ADateFin, O AOptionsChangement,
    TypeCausesRefusAjoutEleveGroupe &ACausesRefus) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupeAvant);
    base.XiGroupe->VerifierExistence(ANumeroGroupeApres, true);
    ACausesRefus.Vider();
    TCadre cadre(OuvrirTransaction(), base);
    // Leaving and entering have their own pair of dates, because each pair goes through the
    // presence check in a different mode.
    TDateTime r1 = ADateDebut, r2 = ADateFin, a1 = ADateDebut, a2 = ADateFin;
    VerifierDatesPresenceEleve(ANumeroEleve, true, r1, r2);
    VerifierDatesPresenceEleve(ANumeroEleve, false, a1, a2);
    // A class that belongs to the old group as a whole cannot be left through parts, so the change
    // is refused before anything is written.
    for (const uint32_t c : relations.RessourcesDEleveEntreDates(G::Classe, ANumeroEleve, r1, r2))
        if (composantes.EstComposanteDuGroupe(ANumeroGroupeAvant, G::Classe, c))
            throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    const uint32_t avant[] = {ANumeroGroupeAvant};
    // Empty parts are cleared once at the end, after the entry, since the new group may use a part
    // that is empty in between.
    const O retrait = SansOption(SansOption(AOptionsChangement, OCRE_AvecSuppressionPartiesVidesDv),
                                 OCRE_ForcerModificationGAPEleve);
    for (const uint32_t p : composantes.PartiesDuGroupe(ANumeroGroupeAvant)) {
        // A part generated for pupils is skipped unless he is in it himself on these dates.
        if (base.XiPartieDeClasse->EstGenereeParEleve(p) &&
            !relations.EleveEstDansRessourceEntreDates(ANumeroEleve, G::PartieDivision, p, r1, r2))
            continue;
        EnleverLEleveDeLaPartie(ANumeroEleve, p, r1, r2, retrait, avant);
    }
    // With 0 as the new group the call is a plain exit. On a refusal the causes are handed over
    // before the exception goes on; the frame then puts him back in the old group.
    const auto entrer = [&] {
        if (ANumeroGroupeApres == 0) return;
        TypeCausesRefusAjoutEleveGroupe causes;
        try {
            AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupeApres, a1, a2,
                                                AOptionsChangement, causes);
        } catch (...) {
            ACausesRefus = ACausesRefus + causes;
            throw;
        }
        ACausesRefus = ACausesRefus + causes;
    };
    // Comes after the exit, so that the parts of the old group no longer stand in the way of the
    // new one.
    entrer();

    // The marks he leaves behind in the old group, day by day.
    std::vector<TDateTime> dates;
    // Collected after the move, because what matters is whether a mark still falls on a day when
    // he is in the old group.
    for (const uint32_t n :
         base.RequetesNotation->NotesDeLEleveDans(ANumeroEleve, G::Groupe, avant, r1, r2, false)
             .Items())
        dates.push_back(
            Jour(base.XrEverer->GetDateDevoir(base.XiNoteDEleve->GetExistant(n).NumeroDevoir)));
    for (const TDateTime d :
         base.RequetesCompetenceEleve->DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
             ANumeroEleve, avant, r1, r2))
        dates.push_back(Jour(d));
    std::sort(dates.begin(), dates.end());
    for (const TDateTime t : dates) {
        // He is still in the old group on that day, so the mark keeps its place.
        if (base.RequetesEleve->GroupesDEleveALaDate(ANumeroEleve, t, GAEV_SansImportance)
                .contains(ANumeroGroupeAvant))
            continue;
        if (!AOptionsChangement.Contient(OCRE_EnleverAPartirDerniereNote)) {
            // One call covers the whole interval and both marks and evaluations, so the first
            // orphaned date is enough and the loop ends.
            TraiterNotesEtEvaluations(ANumeroEleve, avant, G::Groupe, r1, r2,
                                      AOptionsChangement.Contient(OCRE_ForcerSuppressionNotes));
            break;
        }
        // Redoing the change from the last mark on would be undone with this level: the change
        // is refused instead of being reported as made.
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    }
    // His days in the new group, through its components.
    TIntervalDatetimeDynArray dansApres;
    if (ANumeroGroupeApres != 0)
        for (const TypeGenreRessourceEtNumero &c :
             composantes.TableauComposantesDuGroupe(ANumeroGroupeApres))
            dansApres.append(Periodes(relations,
                                      relations.RelationsDEleveEtRessourceEntreDates(
                                          ANumeroEleve, c.Genre, c.Numero, a1, a2),
                                      a1, a2));
    // On a plain exit this receives group 0 and an empty list of days.
    TraiterStagesEleve(ANumeroEleve, G::Groupe, ANumeroGroupeApres, avant,
                       NormaliserIntervalles(dansApres));
    if (AOptionsChangement.Contient(OCRE_AvecSuppressionPartiesVidesDv))
        SupprimerLesPartiesVidesDv();
    cadre.Valider();
}

TIntervalDatetimeDynArray TServiceGestionRessourcesDeleve::SimulerAffectationAuGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
    std::span<const TypeIntervalDateTime> AIntervalles, bool AAutoriserCreationParties,
    bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes, bool &APartiel,
    TypeCausesRefusAjoutEleveGroupe &ACausesRefus, TCardinalDynArray &APartiesGenantes,
    TCardinalDynArray &APartiesSubstituts) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiGroupe->VerifierExistence(ANumeroGroupe);
    // Lets the evaluation of a part accept some of the days instead of refusing the interval, so
    // the trial can show what is possible.
    O options{OCRE_AccepterAjoutPartielDansLaClasse};
    if (AAutoriserCreationParties) options.Inclure(OCRE_AutoriserCreationParties);
    if (ASubstitutsNonBloquants) options.Inclure(OCRE_SubstitutsNonBloquants);
    if (AForcerSuppressionNotes) options.Inclure(OCRE_ForcerSuppressionNotes);
    TChoixPartie sortie;
    // An ordinary refusal comes back through the output arguments. An exception is still raised
    // when no interval fits the pupil's presence.
    const TIntervalDatetimeDynArray r =
        AjouterEleveAuGroupe(ANumeroGroupe, ANumeroEleve, AIntervalles, options, true, sortie);
    APartiel = sortie.Partiel;
    ACausesRefus = sortie.Causes;
    APartiesGenantes = sortie.PartiesGenantes;
    APartiesSubstituts = sortie.PartiesSubstituts;
    return r;
}

// --- GAEV courses ---

void TServiceGestionRessourcesDeleve::ModifierLesElevesDuCoursGAEVSurLeDomaine(
    uint32_t ANumeroCours, TypeNumerosCycles ADomaineModification,
    std::span<const uint32_t> AElevesAEnlever, std::span<const uint32_t> AElevesAAjouter,
    O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    base.XiCours->VerifierExistence(ANumeroCours);
    // Both lists are checked before the first change, so an unknown pupil stops the call before
    // anything is written.
    for (const std::span<const uint32_t> liste : {AElevesAEnlever, AElevesAAjouter})
        for (const uint32_t e : liste) base.XiEleve->VerifierExistence(e);
    const TypeDomaine w = ADomaineModification;
    TCadre cadre(OuvrirTransaction(), base);
    const O retrait = SeulementForcer(AOptionsChangement);
    O ajout = AOptionsChangement;
    // These three are dropped even if the caller set them: adding through a course is not given
    // the right to delete marks, to ignore substitutes or to place a pupil who has no class.
    for (const auto o :
         {OCRE_ForcerSuppressionNotes, OCRE_SubstitutsNonBloquants, OCRE_AffecterEleveSiSansClasse})
        ajout.Exclure(o);
    ajout.Inclure(OCRE_AccepterAjoutPartielDansLaClasse);
    // The pupil's resources in the course over the weeks; false when he is passed over.
    const auto ressources = [&](uint32_t AEleve, TypeOptionElevesGAEV AMode,
                                TDomaineParRessource &ADomaines) {
        ADomaines.clear();
        bool chevauchement = false;
        // A pupil without resources in the course, or whose resources overlap, is passed over
        // without an error.
        return base.RequetesCoursDEleve->RessourcesDEleveDansCours(ANumeroCours, AEleve, w, AMode,
                                                                   ADomaines, chevauchement) &&
               !chevauchement;
    };
    // Only a GAEV part may have its pupils changed through the course.
    const auto partieGaev = [&](const TypeGenreRessourceEtNumero &ARessource) {
        // One resource of another kind refuses the whole call, and the pupils already treated are
        // undone with the frame.
        if (ARessource.Genre != G::PartieDivision ||
            !base.XiPartieDeClasse->EstDePartitionGaev(ARessource.Numero))
            throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
        return ARessource.Numero;
    };
    TDomaineParRessource domaines;
    // Exits come before entries, so a pupil named in both lists ends up added.
    for (const uint32_t e : AElevesAEnlever) {
        if (!ressources(e, GAEV_SansImportance, domaines)) continue;
        for (auto i = domaines.cbegin(); i != domaines.cend(); ++i)
            EnleverLEleveDeLaPartieSurLeDomaine(e, partieGaev(i.key()), w * i.value(), retrait);
    }
    for (const uint32_t e : AElevesAAjouter) {
        if (!ressources(e, GAEV_Forcer, domaines)) continue;
        // With a single part he is added for all the weeks asked for. With several, each part
        // receives him just for its own weeks within the request: parts held in weeks 1 to 10 and
        // 11 to 20 share a request for weeks 5 to 15 as 5 to 10 and 11 to 15.
        const bool seule = domaines.size() == 1;
        for (auto i = domaines.cbegin(); i != domaines.cend(); ++i)
            AffecterLEleveALaPartieSurLeDomaine(e, partieGaev(i.key()), seule ? w : w * i.value(),
                                                ajout);
    }
    Notifier(2);
    cadre.Valider();
}
