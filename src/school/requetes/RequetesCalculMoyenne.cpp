/*
 * Computes a pupil's raw, net, hyper and deliberated averages in a service, for one period or for
 * the year. For a period, the services to count are chosen, their homework marks are gathered into
 * rows by subject, sub-subject, group and teacher, and the rows are then reduced to three tables
 * from which the averages come. The yearly figures repeat that work for each period and average
 * the results. Rows and tables are local to a call and the context travels as a constant, so a
 * computation leaves nothing behind in the object.
 */
#include "school/requetes/RequetesCalculMoyenne.h"

#include "core/conteneurs/ListeTrieeDateEtNumero.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/Service.h"
#include "school/notation/CalculeMoyenneSousMatiere.h"
#include "school/notation/Devoir.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresNotation.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"

#include <algorithm>

// The three tables of marks that a computation averages.
struct TRequetesCalculMoyenne::TTablesMoyennes {
    // Hyper stays empty when no hyper-note kind is asked for.
    TypeTableauDeNotes Brute, Nette, Hyper;
};

// What every homework of one computation is tested and appended with.
struct TRequetesCalculMoyenne::TContexteNotes {
    // Zero has a meaning in two of these: Classe 0 has the pupil's class looked up at the date of
    // each homework, Professeur 0 accepts the services of every teacher.
    uint32_t Eleve, Service, Classe, Professeur;
    // 0 sets no limit; otherwise a homework counts only if it is published at that date.
    TDateTime DateLimite;
    // Held by reference, so the filter must outlive the context. The context is filled by
    // position, so a field added or moved here must be matched where it is built.
    const TypeFiltrePeriodeNotation &Filtre;
    TypeNote Bareme;
    TypeGenreHyperNote GenreHyperNote;
    bool OrdreCroissant, AvecListe;
};

TRequetesCalculMoyenne::TRequetesCalculMoyenne(
    TXiClasse &AClasses, TXiCoefficientGeneral &ACoefficients, TXrEverer &ADevoirs,
    TXiMoyenneEleveSaisie &AMoyennesSaisies, TXiNiveau &ANiveaux,
    TXiNiveauDAcquisition &ANiveauxAcquisition, TXiNoteDEleve &ANotes,
    TXiPeriodeNotation &APeriodes, TXiRelationDevoirService &ADevoirsServices,
    TXiRelationEleveJeuCoefficient &AJeux, TXiRelationPeriodeNotationClasse &APeriodesClasses,
    TXiRelationProfMetaMatiere &AProfsMetaMatieres, TXiService &AServices, TParametresAnnee &AAnnee,
    TParametresNotation &ANotation, const TypeParametresSelonPays &APays,
    TRequetesCoefficient &ARequetesCoefficient, TAcquisitionsDEleve AAcquisitions,
    TRequetesEleve &ARequetesEleve, TRequetesServiceNotation &AServicesNotation)
    : FClasses(AClasses), FCoefficients(ACoefficients), FDevoirs(ADevoirs),
      FMoyennesSaisies(AMoyennesSaisies), FNiveaux(ANiveaux),
      FNiveauxAcquisition(ANiveauxAcquisition), FNotes(ANotes), FPeriodes(APeriodes),
      FDevoirsServices(ADevoirsServices), FJeux(AJeux), FPeriodesClasses(APeriodesClasses),
      FProfsMetaMatieres(AProfsMetaMatieres), FServices(AServices), FAnnee(AAnnee),
      FNotation(ANotation), FBaremeParDefaut(APays.BaremeNotationParDefaut),
      FRequetesCoefficient(ARequetesCoefficient), FAcquisitions(std::move(AAcquisitions)),
      FRequetesEleve(ARequetesEleve), FServicesNotation(AServicesNotation) {}

int32_t TRequetesCalculMoyenne::GetInvPrecisionNotation() const {
    return FNotation.GetInvPrecisionNotation();
}

TypeNote TRequetesCalculMoyenne::BaremeDeNiveau(uint32_t ANiveau) const {
    // A class without a level ends here with level 0 and gets a scale of 1.0, the value the
    // computations also start from.
    return ANiveau == 0 ? 1.0 : FNiveaux.GetBaremeNotation(ANiveau);
}

TypeNote TRequetesCalculMoyenne::BaremeDeClasse(uint32_t AClasse) const {
    return BaremeDeNiveau(FClasses.GetNumeroNiveau(AClasse));
}

TypeFiltrePeriodeNotation TRequetesCalculMoyenne::FiltreAnnee(uint8_t AGenre,
                                                              uint32_t APeriode) const {
    return FPeriodes.FiltreDePeriode(AGenre, APeriode, FAnnee.GetPremiereDate(),
                                     FAnnee.GetDerniereDate());
}

void TRequetesCalculMoyenne::AjouterMoyenne(TypeNote ANote, TypeCoefficient ACoefficient,
                                            bool ABonus, TypeNote ABareme,
                                            TypeTableauDeNotes &ATableau) const {
    // The average is given as already on the target scale: the same ABareme serves as its own
    // scale and as the destination, and bringing it to 20 is off. It is neither optional nor
    // subject to the rule on marks above 10.
    AjouterNote(ANote, ACoefficient, false, ABonus, false, true, ABareme, false, ABareme, 0,
                ATableau);
}

// --- the services and marks of one computation ---

TypeEnsembleCardinal
TRequetesCalculMoyenne::ServicesDeCalcul(uint32_t AEleve, uint32_t AService, uint32_t AClasse,
                                         const TypeFiltrePeriodeNotation &AFiltre,
                                         bool AAvecSousServices, bool AAvecRattaches) const {
    // Collects candidates first and tests their activity afterwards, so sub-services and attached
    // services pass the same test. A set keeps a service reached by both routes from being counted
    // twice.
    TypeEnsembleCardinal r;
    if (AAvecSousServices && FServices.EstServiceMatiere(AService))
        r.Add(FServices.SousServices(AService));
    // The attached services come with the service itself: whether the pupil follows it is
    // asked once, and only when something is attached.
    if (AAvecRattaches) {
        const TypeEnsembleCardinal rattaches = FServices.ServicesRattaches(AService, false);
        if (!rattaches.IsEmpty() &&
            FServicesNotation.EleveSuitService(AEleve, AService, AClasse, AFiltre.DateDebut,
                                               AFiltre.DateFin))
            for (const uint32_t rattache : rattaches) {
                r.Add(rattache);
                if (AAvecSousServices) r.Add(FServices.SousServices(rattache));
            }
    }
    TypeEnsembleCardinal actifs;
    for (const uint32_t s : r)
        if (FServicesNotation.EstServiceActifSurPeriode(s, AFiltre)) actifs.Add(s);
    // The result is never empty: with no candidate, or none active in the period, the service
    // asked for is used itself, without an activity test.
    if (actifs.IsEmpty()) actifs.Add(AService);
    return actifs;
}

void TRequetesCalculMoyenne::AjouterNotesDansMoyenneSousMatiere(
    const TContexteNotes &AContexte, uint32_t AService, TXiMoyenneSousMatiere &ATable) const {
    const TypeService *s = FServices.Get(AService);
    // With a teacher given, a service held by another one adds neither marks nor a row.
    if (!s || (AContexte.Professeur != 0 && s->NumeroProfesseur != AContexte.Professeur)) return;
    const bool sousMatiere = s->GenreService == GS_SousMatiere;
    const uint32_t matiere = FServices.NumeroMatiereReelle(*s);
    const uint32_t sous = sousMatiere ? s->NumeroMatiere : 0;
    // Services that share subject, sub-subject, group and teacher share one row. The first of them
    // sets its coefficients and rounding; the later ones only add marks.
    uint32_t ligne = ATable.NumeroDeCle(matiere, sous, s->NumeroGroupe, s->NumeroProfesseur);
    if (ligne == 0) {
        TypeMoyenneSousMatiere r{};
        r.NumeroMatiere = matiere;
        r.NumeroSousMatiere = sous;
        r.NumeroGroupe = s->NumeroGroupe;
        r.NumeroProfesseur = s->NumeroProfesseur;
        bool parSousMatiere;
        FServicesNotation.ParametresDuServiceSurPeriode(
            AService, AContexte.Filtre, r.UniquementNotesSupA10, parSousMatiere, r.Coefficient,
            r.CoefficientNoteHaute, r.CoefficientNoteBasse, r.Arrondi);
        // When a list is wanted for a sub-subject service itself, averaging by sub-subject is
        // switched off for its row. The list then shows the separate marks instead of the single
        // average that would replace them.
        r.MoyenneParSousMatiere =
            FServicesNotation.EstMoyenneParSousMatiere(AService, AContexte.Filtre.NumeroPeriode) &&
            !(AContexte.AvecListe && AService == AContexte.Service && sousMatiere);
        r.MoyenneNette = r.MoyenneBrute = r.HyperMoyenne = NoteVide;
        ligne = ATable.Creer(r);
    }
    // The marks are added to a copy of the row, which has to be written back below or they would
    // be lost.
    TypeMoyenneSousMatiere r = *ATable.Get(ligne);
    // The set of homework already seen starts empty for each service passed in and is shared by
    // the recursion over its child services.
    TypeEnsembleCardinal comptes;
    AjouterNotesDuService(AContexte, AService, r, comptes);
    ATable.ModifierArticle(ligne, &r);
}

void TRequetesCalculMoyenne::AjouterNotesDuService(const TContexteNotes &AContexte,
                                                   uint32_t AService,
                                                   TypeMoyenneSousMatiere &ALigne,
                                                   TypeEnsembleCardinal &AComptes) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return;
    // A service without a class holds no homework of its own here: its children are walked
    // instead, and the marks all go to the same row. AComptes keeps a homework given to several
    // children from counting more than once.
    if (s->NumeroClasse == 0) {
        for (const uint32_t fils : FServices.ServicesFils(AService))
            AjouterNotesDuService(AContexte, fils, ALigne, AComptes);
        return;
    }
    const TCardinalDynArray devoirs = FDevoirsServices.DevoirsDuService(AService);
    // The order of the marks matters only to a list, so the sort by date is skipped when averages
    // alone are wanted.
    if (!AContexte.AvecListe) {
        for (const uint32_t devoir : devoirs)
            AjouterNoteDuDevoir(AContexte, devoir, ALigne, AComptes);
        return;
    }
    TListeTrieeDateEtNumero parDate(AContexte.OrdreCroissant);
    for (const uint32_t devoir : devoirs) {
        const TypeDevoir *d = FDevoirs.Get(devoir);
        // A homework that cannot be found is sorted at date 0 and dropped later by
        // AjouterNoteDuDevoir.
        parDate.Add(TypeDateEtNumero{d ? d->DateDevoir : 0.0, devoir});
    }
    parDate.Sort();
    for (const TypeDateEtNumero &e : parDate)
        AjouterNoteDuDevoir(AContexte, e.LeNumero, ALigne, AComptes);
}

void TRequetesCalculMoyenne::AjouterNoteDuDevoir(const TContexteNotes &AContexte, uint32_t ADevoir,
                                                 TypeMoyenneSousMatiere &ALigne,
                                                 TypeEnsembleCardinal &AComptes) const {
    // The homework is recorded before any test, so one that is refused below is not examined again
    // through another child service.
    if (!AComptes.Add(ADevoir)) return;
    const TypeDevoir *d = FDevoirs.Get(ADevoir);
    if (!d) return;
    // Without an imposed class, the class is the pupil's at the date of the homework, so a pupil
    // who changes class during the period has each homework judged against the class he was in
    // that day.
    const uint32_t classe =
        AContexte.Classe
            ? AContexte.Classe
            : FRequetesEleve.PremiereClasseDeEleveADate(AContexte.Eleve, d->DateDevoir);
    if (!FServicesNotation.EstDevoirDansFiltre(ADevoir, AContexte.Filtre, classe, true, false))
        return;
    if (AContexte.DateLimite != 0 && !FDevoirs.EstDevoirPublieADate(ADevoir, AContexte.DateLimite))
        return;
    // An imposed class does not suffice: the pupil must have belonged to it on the day of the
    // homework.
    if (!FRequetesEleve.EstEleveDansClasseADate(AContexte.Eleve, classe, d->DateDevoir)) return;
    const TypeNoteDEleve *n = FNotes.Get(FNotes.NumeroNoteDEleve(ADevoir, AContexte.Eleve));
    if (!n) return;
    // Optional and bonus exclude each other, and Bonus has no effect unless Facultatif is set too.
    const bool optionnel = d->Facultatif && !d->Bonus, bonus = d->Facultatif && d->Bonus;
    // An absence or a missing paper marked to count as zero weighs 0 in every average.
    AjouterNote(n->Note, d->Coefficient, optionnel, bonus, ALigne.UniquementNotesSupA10, true,
                d->Bareme, d->RamenerSur20, AContexte.Bareme, 0, ALigne.Notes);
    // The hyper-note enters with the same coefficient, flags and scales as the mark, so the two
    // tables of a row differ only by the value.
    if (AContexte.GenreHyperNote != SansHyperNote)
        AjouterNote(HyperNoteDuDevoir(ADevoir, n->Note, AContexte.GenreHyperNote), d->Coefficient,
                    optionnel, bonus, ALigne.UniquementNotesSupA10, true, d->Bareme,
                    d->RamenerSur20, AContexte.Bareme, 0, ALigne.HyperNotes);
}

// --- hyper-notes ---

namespace {

// The sums of a teacher's reference rows.
struct TSommesReference {
    TypeNote Moyennes = 0, EcartsSup = 0, EcartsInf = 0;
    TypeCoefficient Coefficients = 0;

    // The rows hold totals already weighted, so they are summed before any division. Totals of 60
    // for weight 5 and 40 for weight 3 give 100 / 8 = 12.5, whereas averaging the two row means
    // would give about 12.67.
    void Ajouter(const TypeRelationProfMetaMatiere &ALigne) {
        Moyennes += ALigne.Moyennes;
        EcartsSup += ALigne.EcartsSup;
        EcartsInf += ALigne.EcartsInf;
        Coefficients += ALigne.Coefficients;
    }
};

} // namespace

TypeNote TRequetesCalculMoyenne::HyperNoteDuDevoir(uint32_t ADevoir, TypeNote ANote,
                                                   TypeGenreHyperNote AGenreHyperNote) const {
    // A value that is not a number is handed back as it is; so is the mark when its homework leads
    // to no reference row.
    if (!EstNoteNumerique(ANote) || AGenreHyperNote == SansHyperNote) return ANote;
    uint32_t service;
    const TypeRelationProfMetaMatiere *r =
        FProfsMetaMatieres.Get(FServicesNotation.RelationProfMetaMatiereDuDevoir(ADevoir, service));
    if (!r) return ANote;
    const uint32_t professeur = r->NumeroProfesseur, niveau = r->NumeroNiveau;
    const bool surUnNiveau = AGenreHyperNote == SurUnNiveau;

    // The rows of the meta-subject by level then teacher (the unique index); over the
    // establishment, by teacher then level.
    std::vector<const TypeRelationProfMetaMatiere *> lignes;
    // On one level, only the rows of the homework's own level are compared; otherwise those of
    // every level are.
    for (const uint32_t n : FProfsMetaMatieres.RelationsDeMetaMatiere(r->NumeroMetaMatiere)) {
        const TypeRelationProfMetaMatiere *l = FProfsMetaMatieres.Get(n);
        if (l && (!surUnNiveau || l->NumeroNiveau == niveau)) lignes.push_back(l);
    }
    // The grouping further down closes a teacher as soon as the number changes, so the rows of one
    // teacher must be adjacent. Sorting by teacher first ensures it when several levels are mixed.
    if (!surUnNiveau)
        std::stable_sort(lignes.begin(), lignes.end(), [](const auto *A, const auto *B) {
            return A->NumeroProfesseur != B->NumeroProfesseur
                       ? A->NumeroProfesseur < B->NumeroProfesseur
                       : A->NumeroNiveau < B->NumeroNiveau;
        });

    TSommesReference propre;
    for (const auto *l : lignes)
        if (l->NumeroProfesseur == professeur) propre.Ajouter(*l);
    TypeNote mT = NoteVide, esT = NoteVide, eiT = NoteVide;
    // Without any weight of his own, the teacher's three reference values stay NoteVide and no
    // division by zero takes place.
    if (!NotesEgales(propre.Coefficients, 0)) {
        mT = propre.Moyennes / propre.Coefficients;
        esT = propre.EcartsSup / propre.Coefficients;
        eiT = propre.EcartsInf / propre.Coefficients;
    }

    const TypeDevoir *d = FDevoirs.Get(ADevoir);
    // Counts the mark itself from the start, then one more for each other teacher whose rows could
    // be used.
    int32_t nombre = 1;
    double somme = 0.0;
    // Ends one other teacher's group: his reference mean and deviations are compared with those of
    // the homework's teacher to move the homework's own mean and deviations, and the mark is then
    // carried over to that new distribution. A group without weight, or a missing homework, adds
    // nothing and is not counted.
    const auto cloturer = [&](const TSommesReference &P) {
        if (!d || !EstNoteNumerique(P.Moyennes) || NotesEgales(P.Coefficients, 0)) return;
        const TypeNote mP = P.Moyennes / P.Coefficients;
        const double esP = P.EcartsSup / P.Coefficients, eiP = P.EcartsInf / P.Coefficients;
        TypeNote h;
        double hs, hi;
        CalculerHyperNoteEtEcarts(d->Moyenne, d->EcartSup, d->EcartInf, mT, esT, eiT, mP, esP, eiP,
                                  d->Bareme, h, hs, hi);
        somme +=
            CalculerHyperNote(ANote, d->Moyenne, d->EcartSup, d->EcartInf, h, hs, hi, d->Bareme);
        ++nombre;
    };
    uint32_t autre = 0;
    TSommesReference groupe;
    for (const auto *l : lignes) {
        // The homework's own teacher is represented by the mark itself, so his rows are left out,
        // as are those without weight.
        if (NotesEgales(l->Coefficients, 0) || l->NumeroProfesseur == professeur) continue;
        if (autre != 0 && l->NumeroProfesseur != autre) {
            cloturer(groupe);
            groupe = {};
        }
        autre = l->NumeroProfesseur;
        groupe.Ajouter(*l);
    }
    // The loop closes a group only when the next teacher appears, so the last one is still open
    // here.
    if (autre != 0) cloturer(groupe);

    // No other teacher could be used for comparison, so the mark stays unchanged.
    if (nombre == 1) return ANote;
    // With few teachers the real mark weighs more than each converted one. For a mark of 12 and
    // one converted mark of 15, the count is 2 and the weight (10 - 2) / 4 = 2, which gives (15 +
    // 12 * 2) / 3 = 13. At a count of 6 the formula would give a weight of 1, so the plain mean
    // below follows on without a jump.
    if (nombre <= 5) {
        const double w = (10.0 - nombre) / 4.0;
        return (somme + ANote * w) / (w + nombre - 1);
    }
    return (somme + ANote) / nombre;
}

// --- averages of the rows ---

void TRequetesCalculMoyenne::CalculerMoyennesSousMatieres(const TXiMoyenneSousMatiere &ATable,
                                                          TypeNote ABareme,
                                                          TypeGenreHyperNote AGenreHyperNote,
                                                          TTablesMoyennes &ATables) const {
    // Reduces the rows to the tables of marks. A row not averaged by sub-subject passes on its
    // separate marks, while the others contribute one average each, so a table may hold both
    // sorts.
    const bool uneLigne = ATable.NombreArticles() == 1;
    const bool hyper = AGenreHyperNote != SansHyperNote;
    TypeMoyenneSousMatiere r;
    // Ranks start at 1 and the loop stops at the first one for which no row is returned.
    for (int32_t rang = 1; ATable.ArticleDeRang(nullptr, rang, r) != 0; ++rang) {
        if (!r.MoyenneParSousMatiere) {
            FiltrerNotes(r.Notes, ATables.Brute, true, false, false, false, false);
            FiltrerNotes(r.Notes, ATables.Nette, true, false, false, false, false);
            if (hyper) FiltrerNotes(r.HyperNotes, ATables.Hyper, true, false, false, false, false);
            continue;
        }
        // The raw average ignores the row's extreme-mark coefficients and rounding, which only the
        // net one applies.
        const TypeNote b = CalculerMoyenne(r.Notes, false, 1.0, 1.0, PasDArrondi, ABareme);
        const TypeNote n = CalculerMoyenne(r.Notes, true, r.CoefficientNoteHaute,
                                           r.CoefficientNoteBasse, r.Arrondi, ABareme);
        // Each row weighs the same in the raw table, whereas the row's coefficient is used in the
        // net one.
        AjouterMoyenne(b, 1.0, false, ABareme, ATables.Brute);
        // A sole row stands for the whole service, whatever its coefficient.
        const TypeCoefficient c = uneLigne && NotesEgales(r.Coefficient, 0) ? 1.0 : r.Coefficient;
        AjouterMoyenne(n, c, false, ABareme, ATables.Nette);
        if (hyper)
            AjouterMoyenne(CalculerMoyenne(r.HyperNotes, true, r.CoefficientNoteHaute,
                                           r.CoefficientNoteBasse, r.Arrondi, ABareme),
                           r.Coefficient, false, ABareme, ATables.Hyper);
    }
}

// --- a pupil's averages in a service ---

void TRequetesCalculMoyenne::CalculerMoyennesEleveDansService(
    uint32_t AEleve, uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre,
    uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite, bool AAvecSousServices,
    bool AAvecRattaches, TypeGenreHyperNote AGenreHyperNote, bool AOrdreCroissant, bool AAvecListe,
    bool AListeNette, TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee,
    TypeNote &ABareme, TypeTableauDeNotes &AListe) const {
    ABrute = ANette = AHyper = ADeliberee = NoteVide;
    ABareme = 1.0;
    // The class is sought within the dates of the filter, and gives the scale for the whole
    // computation.
    const uint32_t classe = FServicesNotation.DerniereClasseDEleveDansService(
        AEleve, AService, AClasse, AFiltre.DateDebut, AFiltre.DateFin);
    // A pupil outside the service during the period keeps empty averages, but still gets a scale:
    // that of his class in the service over the year, or else the default one.
    if (classe == 0) {
        const uint32_t surAnnee = FServicesNotation.DerniereClasseDEleveDansService(
            AEleve, AService, AClasse, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
        ABareme = surAnnee ? BaremeDeClasse(surAnnee) : BaremeParDefaut();
        return;
    }
    ABareme = BaremeDeClasse(classe);

    // AClasse is passed on rather than the class just found, so a 0 still lets each homework look
    // up the class of its own date.
    const TContexteNotes contexte{AEleve,  AService, AClasse,         AProfesseur,     ADateLimite,
                                  AFiltre, ABareme,  AGenreHyperNote, AOrdreCroissant, AAvecListe};
    TXiMoyenneSousMatiere lignes;
    for (const uint32_t s :
         ServicesDeCalcul(AEleve, AService, AClasse, AFiltre, AAvecSousServices, AAvecRattaches))
        AjouterNotesDansMoyenneSousMatiere(contexte, s, lignes);
    TTablesMoyennes tables;
    CalculerMoyennesSousMatieres(lignes, ABareme, AGenreHyperNote, tables);
    // Copied before the extreme-mark coefficients are applied, so the net list carries the marks
    // without them.
    if (AAvecListe) AListe = AListeNette ? tables.Nette : tables.Brute;

    const uint32_t periode = AFiltre.NumeroPeriode;
    const TypeArrondi arrondi = FServicesNotation.ArrondiDuServiceSurPeriode(AFiltre, AService);
    const double bonus = FServicesNotation.BonusDEleve(AEleve, AService, periode, false);
    // Rows averaged by sub-subject have weighed their own extreme marks.
    if (!(FServices.EstServiceMatiere(AService) &&
          FServicesNotation.EstMoyenneParSousMatiere(AService, periode)))
        AppliquerCoefficientsNotesExtremes(
            tables.Nette, FServicesNotation.CoefficientNoteHauteSurPeriode(AFiltre, AService),
            FServicesNotation.CoefficientNoteBasseSurPeriode(AFiltre, AService));

    ABrute = CalculerMoyenne(tables.Brute, false, 1.0, 1.0, PasDArrondi, ABareme);
    // The average is left unrounded until the bonus is in. With rounding to the nearest half
    // point, 12.2 plus a bonus of 0.1 gives 12.5, whereas rounding first would leave 12.1.
    ANette = AdditionnerNotes(CalculerMoyenne(tables.Nette, true, 1.0, 1.0, PasDArrondi, ABareme),
                              bonus, ABareme);
    AppliquerArrondi(ANette, arrondi, ABareme);
    TypeNote proposee;
    // The deliberated average is read from the entered averages, not computed from marks; the
    // proposed value returned with it is not used.
    FMoyennesSaisies.ValeursMoyenneSaisie(AEleve, periode, AService, proposee, ADeliberee);
    if (AGenreHyperNote != SansHyperNote) {
        AHyper = AdditionnerNotes(
            CalculerMoyenne(tables.Hyper, true, 1.0, 1.0, PasDArrondi, ABareme), bonus, ABareme);
        AppliquerArrondi(AHyper, arrondi, ABareme);
    }
}

void TRequetesCalculMoyenne::MoyennesEleveDansServiceSurPeriode(
    uint32_t AEleve, uint32_t AService, uint8_t AGenreFiltre, uint32_t APeriode,
    uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite,
    TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper,
    TypeNote &ABareme) const {
    TypeNote deliberee;
    TypeTableauDeNotes liste;
    // The period becomes a filter bounded by the dates of the school year, and both sub-services
    // and attached services are counted. The list is not asked for, and the deliberated average is
    // dropped.
    CalculerMoyennesEleveDansService(AEleve, AService, FiltreAnnee(AGenreFiltre, APeriode),
                                     AProfesseur, AClasse, ADateLimite, true, true, AGenreHyperNote,
                                     false, false, false, ABrute, ANette, AHyper, deliberee,
                                     ABareme, liste);
}

void TRequetesCalculMoyenne::CalculerMoyennesAnnuellesEleveService(
    uint32_t AEleve, uint32_t AService, TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
    uint32_t AClasse, TDateTime ADateLimite, bool ASurPeriodesCloturees,
    TypeGenreHyperNote AGenreHyperNote, bool AAvecListe, bool AOrdreCroissant, bool AListeNette,
    TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee, TypeNote &ABareme,
    TypeTableauDeNotes &AMoyennesNettes, TypeTableauDeNotes &AListe) const {
    ABrute = ANette = AHyper = ADeliberee = NoteVide;
    ABareme = 1.0;
    AMoyennesNettes.Vider();
    TypeTableauDeNotes brutes, hypers, deliberees;
    TypeGenreNotation genre = AGenreNotation;
    uint32_t classe = AClasse;
    // A given class imposes its own notation kind over AGenreNotation. Without one, the kind
    // passed in is kept and the class comes from the service, which leaves 0 for a service that
    // has none.
    if (AClasse != 0) {
        genre = FClasses.GetGenreNotation(AClasse);
    } else {
        const TypeService *s = FServices.Get(AService);
        classe = s ? s->NumeroClasse : 0;
    }
    std::vector<TypePeriodeNotationOfficielle> periodes;
    uint8_t genreFiltre = 2;
    if (genre == TypeGenreNotation::Trimestrielle)
        periodes = {PremierTrimestre, SecondTrimestre, TroisiemeTrimestre};
    else if (genre == TypeGenreNotation::Semestrielle)
        periodes = {PremierSemestre, SecondSemestre};
    else {
        // Any kind other than trimester or semester is treated as one continuous period, with its
        // own filter kind and a weight of 1.
        periodes = {PeriodeContinue};
        genreFiltre = 1;
    }
    // Reversing the periods matters only for a list in descending order, where the last one must
    // come first.
    if (AAvecListe && !AOrdreCroissant) std::reverse(periodes.begin(), periodes.end());
    const bool parPeriodes = genreFiltre == 2;
    // Leaving out the periods still open takes both the caller's request and the setting of the
    // establishment.
    const bool seulementCloturees =
        ASurPeriodesCloturees && FNotation.GetCalculerMoyAnnuelleSurPeriodesCloturees();
    for (const TypePeriodeNotationOfficielle officielle : periodes) {
        const uint32_t periode = FPeriodes.NumeroPeriodeOfficielle(officielle);
        if (seulementCloturees && !FPeriodesClasses.NotesCloturees(periode, classe)) continue;
        TypeNote b, n, h, d, proposee;
        // ABareme is overwritten at each turn, so the yearly averages use the scale of the last
        // period computed, or 1.0 when all were skipped.
        MoyennesEleveDansServiceSurPeriode(AEleve, AService, genreFiltre, periode, AProfesseur,
                                           classe, ADateLimite, AGenreHyperNote, b, n, h, ABareme);
        // Read again here because the call above does not return the deliberated average.
        FMoyennesSaisies.ValeursMoyenneSaisie(AEleve, periode, AService, proposee, d);
        const TypeCoefficient c =
            parPeriodes ? FPeriodesClasses.CoefficientDe(classe, periode) : 1.0;
        AjouterMoyenne(b, c, false, ABareme, brutes);
        AjouterMoyenne(n, c, false, ABareme, AMoyennesNettes);
        AjouterMoyenne(h, c, false, ABareme, hypers);
        AjouterMoyenne(d, c, false, ABareme, deliberees);
    }
    const TypeArrondi arrondi = FServicesNotation.ArrondiDuService(AService);
    ABrute = CalculerMoyenne(brutes, false, 1.0, 1.0, PasDArrondi, ABareme);
    // The periods were already rounded one by one; the service's rounding is applied again to the
    // yearly result. The raw average stays unrounded.
    ANette = CalculerMoyenne(AMoyennesNettes, true, 1.0, 1.0, arrondi, ABareme);
    AHyper = CalculerMoyenne(hypers, true, 1.0, 1.0, arrondi, ABareme);
    ADeliberee = CalculerMoyenne(deliberees, true, 1.0, 1.0, arrondi, ABareme);
    if (AAvecListe) AListe = AListeNette ? AMoyennesNettes : brutes;
}

void TRequetesCalculMoyenne::MoyennesAnnuellesEleveService(
    uint32_t AEleve, uint32_t AService, TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
    uint32_t AClasse, TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute, TypeNote &ANette,
    TypeNote &AHyper, TypeNote &ADeliberee) const {
    TypeNote bareme;
    TypeTableauDeNotes nettes, liste;
    // A limit date of 0 and no restriction to closed periods make every period and homework
    // eligible; the scale and the two lists are discarded.
    CalculerMoyennesAnnuellesEleveService(AEleve, AService, AGenreNotation, AProfesseur, AClasse, 0,
                                          false, AGenreHyperNote, false, false, false, ABrute,
                                          ANette, AHyper, ADeliberee, bareme, nettes, liste);
}
