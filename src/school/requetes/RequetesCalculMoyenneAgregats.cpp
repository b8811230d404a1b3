/*
 * Combines a pupil's averages per service into averages over a list of services, a meta-subject, a
 * class, or all his subjects. The two methods that loop over services share one path: the filter's
 * genre chooses between the yearly and the period calculation, each result is appended with its
 * coefficient to tables local to the call, and each table is then reduced to one average on the
 * class's scale. The other methods are layers above: a class is averaged from its pupils, a pupil
 * from his services. Results leave through reference parameters, which are emptied before any
 * early exit.
 */
#include "school/requetes/RequetesCalculMoyenne.h"

#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/enseignements/Service.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/RelationEleveJeuCoefficient.h"
#include "school/notation/InfosAcquisitions.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCoefficient.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"

// The averages of one subject service, as the combined averages take them.
namespace {
struct TMoyennesService {
    // Empty averages on scale 1. Each turn of a service loop declares a fresh one, so nothing of
    // one service can pass into the next.
    TypeNote Brute = NoteVide, Nette = NoteVide, Hyper = NoteVide, Deliberee = NoteVide;
    TypeNote Bareme = 1.0;
};
} // namespace

// The net and deliberated averages weigh each service by its coefficient, while the brute and
// hyper averages give each service 1.0. With 12 at coefficient 3 and 16 at coefficient 1, all on
// 20, the net average is (12 * 3 + 16) / 4 = 13; the same two values as brute averages give 14.
void TRequetesCalculMoyenne::MoyennesEleveDansServices(
    uint32_t AEleve, std::span<const uint32_t> AServices, const TypeFiltrePeriodeNotation &AFiltre,
    TypeGenreNotation AGenreNotation, uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite,
    bool ASurPeriodesCloturees, TypeGenreHyperNote AGenreHyperNote, TypeArrondi AArrondi,
    TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee,
    TypeNote &ABareme) const {
    ABrute = ANette = AHyper = ADeliberee = NoteVide;
    ABareme = 1.0;
    TypeTableauDeNotes brutes, nettes, hypers, deliberees;
    const uint32_t periode = AFiltre.NumeroPeriode;
    // The pupil's own coefficient set for the period; it is looked up once, since it does not
    // depend on the service.
    const uint32_t jeu = FJeux.JeuDEleve(AEleve, periode);
    for (const uint32_t service : AServices) {
        if (!FServices.EstServiceMatiere(service)) continue;
        TMoyennesService m;
        TypeTableauDeNotes nettesPeriodes, liste;
        // Genre 1 is the year: the service's average is then built from the class's periods, and
        // ASurPeriodesCloturees matters only on this path. The other genres compute directly over
        // the filter, with sub-services and attached services included.
        if (AFiltre.Genre == 1)
            CalculerMoyennesAnnuellesEleveService(
                AEleve, service, AGenreNotation, AProfesseur, AClasse, ADateLimite,
                ASurPeriodesCloturees, AGenreHyperNote, false, false, false, m.Brute, m.Nette,
                m.Hyper, m.Deliberee, m.Bareme, nettesPeriodes, liste);
        else
            CalculerMoyennesEleveDansService(AEleve, service, AFiltre, AProfesseur, AClasse,
                                             ADateLimite, true, true, AGenreHyperNote, false, false,
                                             false, m.Brute, m.Nette, m.Hyper, m.Deliberee,
                                             m.Bareme, liste);
        // An optional service goes in as a bonus mark. On 20, an average of 14 has 4 points above
        // half the scale to add, and one of 8 has none.
        const bool optionnel = FServices.EstServiceFacultatif(service);
        TypeCoefficient c = FRequetesCoefficient.Coefficient(service, 0, jeu, periode);
        // CoefficientNonHomogene is a marker and not a weight, so it must not reach the weighted
        // mean; the service then counts for 1.0.
        if (NotesEgales(c, CoefficientNonHomogene)) c = 1.0;
        // Each average is stored with the scale it was computed on, m.Bareme, which may differ
        // from one service to another; the common scale comes in only at the final reduction.
        AjouterMoyenne(m.Brute, 1.0, optionnel, m.Bareme, brutes);
        AjouterMoyenne(m.Nette, c, optionnel, m.Bareme, nettes);
        if (AGenreHyperNote != SansHyperNote)
            AjouterMoyenne(m.Hyper, 1.0, optionnel, m.Bareme, hypers);
        AjouterMoyenne(m.Deliberee, c, optionnel, m.Bareme, deliberees);
    }
    // Without a class given, the scale is that of the pupil's last class within the filter's
    // dates. The services above were computed with AClasse as received, 0 included.
    const uint32_t classe = AClasse ? AClasse
                                    : FRequetesEleve.DerniereClasseDEleveEntreDates(
                                          AEleve, AFiltre.DateDebut, AFiltre.DateFin);
    ABareme = BaremeDeClasse(classe);
    ABrute = CalculerMoyenne(brutes, false, 1.0, 1.0, PasDArrondi, ABareme);
    // AArrondi applies to the net average alone; the other three stay unrounded.
    ANette = CalculerMoyenne(nettes, true, 1.0, 1.0, AArrondi, ABareme);
    // Under SansHyperNote the table was never filled, and AHyper keeps the NoteVide set at the
    // start.
    if (AGenreHyperNote != SansHyperNote)
        AHyper = CalculerMoyenne(hypers, true, 1.0, 1.0, PasDArrondi, ABareme);
    ADeliberee = CalculerMoyenne(deliberees, true, 1.0, 1.0, PasDArrondi, ABareme);
}

void TRequetesCalculMoyenne::MoyennesEleveDansMetaMatiere(
    uint32_t AEleve, uint32_t AMetaMatiere, const TypeFiltrePeriodeNotation &AFiltre,
    TypeGenreNotation AGenreNotation, uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite,
    bool ASurPeriodesCloturees, TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute,
    TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee, TypeNote &ABareme) const {
    // The services are kept in a local array because the call below receives only a span on them,
    // which must stay valid until it returns. AProfesseur serves twice, to select the services
    // here and then in the calculation of each one.
    const TCardinalDynArray services =
        FServicesNotation
            .ServicesDEleveParMetaMatiere(AEleve, AMetaMatiere, AProfesseur, AFiltre.DateDebut,
                                          AFiltre.DateFin, false)
            .GetItems();
    MoyennesEleveDansServices(AEleve, services, AFiltre, AGenreNotation, AProfesseur, AClasse,
                              ADateLimite, ASurPeriodesCloturees, AGenreHyperNote, PasDArrondi,
                              ABrute, ANette, AHyper, ADeliberee, ABareme);
}

// Averages the pupils' own averages, each counting 1.0 and none as a bonus, whatever the number of
// services behind it. A pupil at 10 and another at 15 give 12.5, even if the second has twice as
// many services. The deliberated average has no result at class level.
void TRequetesCalculMoyenne::MoyennesClasseDansMetaMatiere(
    uint32_t AClasse, uint32_t AMetaMatiere, const TypeFiltrePeriodeNotation &AFiltre,
    uint32_t AProfesseur, TDateTime ADateLimite, bool ASurPeriodesCloturees,
    TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute, TypeNote &ANette,
    TypeNote &AHyper) const {
    ABrute = ANette = AHyper = NoteVide;
    // Without a class, or when the class has no service in the meta-subject, the averages stay
    // NoteVide and no pupil is computed.
    if (AClasse == 0 ||
        FServicesNotation.ServicesDeClasseParMetaMatiere(AClasse, AMetaMatiere, AProfesseur)
            .IsEmpty())
        return;
    const TypeGenreNotation genre = FClasses.GetGenreNotation(AClasse);
    const TypeNote bareme = BaremeDeClasse(AClasse);
    TypeTableauDeNotes brutes, nettes, hypers;
    for (const uint32_t eleve :
         FRequetesEleve.ElevesDeClasseADate(AClasse, AFiltre.DateDebut, AFiltre.DateFin, false)) {
        TypeNote b, n, h, d, baremeEleve;
        // AClasse is not 0 here, so each pupil's result is already on the class's scale:
        // baremeEleve equals bareme, which is why the averages can be appended on bareme.
        MoyennesEleveDansMetaMatiere(eleve, AMetaMatiere, AFiltre, genre, AProfesseur, AClasse,
                                     ADateLimite, ASurPeriodesCloturees, AGenreHyperNote, b, n, h,
                                     d, baremeEleve);
        AjouterMoyenne(b, 1.0, false, bareme, brutes);
        AjouterMoyenne(n, 1.0, false, bareme, nettes);
        if (AGenreHyperNote != SansHyperNote) AjouterMoyenne(h, 1.0, false, bareme, hypers);
    }
    ABrute = CalculerMoyenne(brutes, false, 1.0, 1.0, PasDArrondi, bareme);
    ANette = CalculerMoyenne(nettes, false, 1.0, 1.0, PasDArrondi, bareme);
    if (AGenreHyperNote != SansHyperNote)
        AHyper = CalculerMoyenne(hypers, false, 1.0, 1.0, PasDArrondi, bareme);
}

void TRequetesCalculMoyenne::MoyenneAnnuelleClasseDansMetaMatiere(uint32_t AClasse,
                                                                  uint32_t AMetaMatiere,
                                                                  TDateTime ADateLimite,
                                                                  bool ASurPeriodesCloturees,
                                                                  TypeNote &ANette) const {
    // Receivers for results the caller does not ask for; only the net average goes back.
    TypeNote brute, hyper;
    MoyennesClasseDansMetaMatiere(AClasse, AMetaMatiere, FiltreAnnee(1, 0), 0, ADateLimite,
                                  ASurPeriodesCloturees, SansHyperNote, brute, ANette, hyper);
}

// Differs from the average over a list of services in three ways: it finds the pupil's services
// itself, leaves out the attached ones, and takes its weights from the general coefficients. Only
// the net average is kept.
void TRequetesCalculMoyenne::MoyenneGeneraleEleve(uint32_t AEleve,
                                                  const TypeFiltrePeriodeNotation &AFiltre,
                                                  TypeGenreNotation AGenreNotation,
                                                  uint32_t AProfesseur, uint32_t AClasse,
                                                  TDateTime ADateLimite, bool ASurPeriodesCloturees,
                                                  TypeNote &AMoyenne, TypeNote &ABareme) const {
    AMoyenne = NoteVide;
    ABareme = 1.0;
    TypeTableauDeNotes nettes;
    const uint32_t periode = AFiltre.NumeroPeriode;
    const uint32_t jeu = FJeux.JeuDEleve(AEleve, periode);
    for (const uint32_t service :
         FServicesNotation.ServicesDEleve(AEleve, AFiltre.DateDebut, AFiltre.DateFin, false)) {
        const TypeService *s = FServices.Get(service);
        // With a class given, only services carrying that very class number count, so a service
        // whose class number is 0 is left out too. With AClasse at 0, the services of all the
        // pupil's classes in the dates are taken.
        if (!s || (AClasse != 0 && s->NumeroClasse != AClasse) ||
            !FServices.EstServiceMatiereNonRattache(service))
            continue;
        TMoyennesService m;
        TypeTableauDeNotes nettesPeriodes, liste;
        if (AFiltre.Genre == 1)
            CalculerMoyennesAnnuellesEleveService(
                AEleve, service, AGenreNotation, AProfesseur, AClasse, ADateLimite,
                ASurPeriodesCloturees, SansHyperNote, false, false, false, m.Brute, m.Nette,
                m.Hyper, m.Deliberee, m.Bareme, nettesPeriodes, liste);
        else
            CalculerMoyennesEleveDansService(AEleve, service, AFiltre, AProfesseur, AClasse,
                                             ADateLimite, true, true, SansHyperNote, false, false,
                                             false, m.Brute, m.Nette, m.Hyper, m.Deliberee,
                                             m.Bareme, liste);
        bool homogene;
        const uint32_t ligne =
            FRequetesCoefficient.NumeroCoefficientGeneral(service, 0, jeu, periode, homogene);
        // No general coefficient line for the service means a weight of 1.0, not an exclusion.
        const TypeCoefficient c = ligne ? FCoefficients.CoefficientDeNumero(ligne) : 1.0;
        AjouterMoyenne(m.Nette, c, FServices.EstServiceFacultatif(service), m.Bareme, nettes);
    }
    const uint32_t classe = AClasse ? AClasse
                                    : FRequetesEleve.DerniereClasseDEleveEntreDates(
                                          AEleve, AFiltre.DateDebut, AFiltre.DateFin);
    ABareme = BaremeDeClasse(classe);
    // The rounding is the class's own: without a class given there is none.
    const TypeArrondi arrondi = FPeriodesClasses.ArrondiDe(AClasse, periode);
    AMoyenne = CalculerMoyenne(nettes, true, 1.0, 1.0, arrondi, ABareme);
}

// Tries the marks first, then the competences. The average and its scale are replaced together,
// since the second result is not on the class's scale.
void TRequetesCalculMoyenne::MoyenneGeneraleAnnuelleEleve(uint32_t AEleve, TypeNote &AMoyenne,
                                                          TypeNote &ABareme) const {
    AMoyenne = NoteVide;
    ABareme = 1.0;
    MoyenneGeneraleEleve(AEleve, FiltreAnnee(1, 0), TypeGenreNotation::Annuelle, 0, 0, 0, false,
                         AMoyenne, ABareme);
    // Any numeric average ends the search, a 0 included; the competences are read only when the
    // marks give no number.
    if (EstNoteNumerique(AMoyenne)) return;
    TInfosAcquisitions acquisitions;
    // Calling an empty std::function would throw, hence the test; without the function the tally
    // stays as constructed. The last argument asks for each result to be weighed by its
    // evaluation's coefficient.
    if (FAcquisitions) FAcquisitions(AEleve, acquisitions, true);
    AMoyenne = acquisitions.GetMoyenne(FNiveauxAcquisition);
    ABareme = FNiveauxAcquisition.GetNbPoints(FNiveauxAcquisition.NumeroExpert());
}
