/*
 * Lists and counts the pupils of a class, a part, a group or any such resource over a period, a
 * domain, the year or at a date. The year, marking-period and domain forms reduce to the
 * date-range forms, which read the membership records; a group is first expanded into its
 * components. The forms at a date inside a domain work in two steps: they collect everyone met
 * over the domain, then drop those whose own situation at the date gives another answer. Lists
 * joined from several sources pass through TrierSansDoublons, since one pupil can come from more
 * than one. Gaev parts and groups are handled according to the option, both in the part query and
 * in the resource query.
 */
#include "school/requetes/RequetesEleveEffectifs.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/notation/PeriodeNotation.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using enum TypeGenreRessource;

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseEntreDates(uint32_t AClasse,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin,
                                                                    bool APresenceComplete) const {
    // A membership that merely meets the period is enough here; the stricter test comes as a
    // second pass over this list.
    TCardinalDynArray r = ElevesDesRelations(Classe, AClasse, ADebut, AFin);
    // Over days 1 to 30, a pupil who joined on day 10 is listed without APresenceComplete and
    // removed with it.
    if (APresenceComplete)
        r.removeIf([&](uint32_t e) {
            return !EstEleveDansClasseEntreDates(e, AClasse, ADebut, AFin, true);
        });
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeClasseSurPeriodeNotation(uint32_t AClasse,
                                                          uint32_t APeriode) const {
    // Tested before the period's two dates are read, so a number with no period behind it never
    // turns into a date range.
    if (!FTables.PeriodesNotation.Existe(APeriode)) return {};
    return ElevesDeClasseEntreDates(AClasse, FTables.PeriodesNotation.GetDateDebut(APeriode),
                                    FTables.PeriodesNotation.GetDateFin(APeriode), false);
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseSurDomaine(uint32_t AClasse,
                                                                    TypeDomaine ADomaine) const {
    // Runs one query per interval of the domain, so a pupil in the class only between two
    // intervals is not found. The Gaev option has no effect on a class; GAEV_SansImportance just
    // fills the parameter.
    return ElevesDeRessourceSurDomaine(Classe, AClasse, ADomaine, GAEV_SansImportance);
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseSurDomaineALaDate(
    uint32_t AClasse, TypeDomaine ADomaine, TDateTime ADate, bool ARamenerDansScolarite) const {
    // First the candidates over the whole domain, then the check at the date. A pupil who was in
    // two classes during the domain is a candidate for both, and the filter keeps him only for the
    // class that ClasseDeEleveADate returns.
    TCardinalDynArray r = ElevesDeClasseSurDomaine(AClasse, ADomaine);
    r.removeIf([&](uint32_t e) {
        // ARamenerDansScolarite matters only to this check; the candidate list does not depend on
        // it.
        return ClasseDeEleveADate(e, ADate, ADomaine, ARamenerDansScolarite) != AClasse;
    });
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseSurDomaineADateOuSuivante(
    uint32_t AClasse, TypeDomaine ADomaine, TDateTime ADate) const {
    TCardinalDynArray r = ElevesDeClasseSurDomaine(AClasse, ADomaine);
    // Same two steps as ElevesDeClasseSurDomaineALaDate, except that the pupil's class is the one
    // given by ClasseDEleveADateOuSuivante.
    r.removeIf(
        [&](uint32_t e) { return ClasseDEleveADateOuSuivante(e, ADate, ADomaine) != AClasse; });
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDontDerniereClasseEntreDates(uint32_t AClasse, TDateTime ADebut,
                                                            TDateTime AFin) const {
    TCardinalDynArray r = ElevesDeClasseEntreDates(AClasse, ADebut, AFin, false);
    // The last class is judged over the same bounds that produced the candidates; with other
    // bounds a pupil could be compared with a class from outside the period.
    r.removeIf(
        [&](uint32_t e) { return DerniereClasseDEleveEntreDates(e, ADebut, AFin) != AClasse; });
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDontClasseSurAnnee(uint32_t AClasse,
                                                                    bool ASeulementPresents) const {
    // The last class is sought over the full year, not up to today, even when only the pupils
    // still present are wanted.
    TCardinalDynArray r =
        ElevesDontDerniereClasseEntreDates(AClasse, PremiereDateAnnee(), DerniereDateAnnee());
    if (ASeulementPresents) {
        // Read once, so that all pupils are judged against the same day.
        const TDateTime aujourdhui = Aujourdhui();
        r.removeIf([&](uint32_t e) { return FTables.Eleves.EstSorti(e, aujourdhui); });
    }
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDontClasseSurAnneeDesClasses(std::span<const uint32_t> AClasses,
                                                            bool ASeulementPresents) const {
    TCardinalDynArray r;
    for (const uint32_t c : AClasses) r += ElevesDontClasseSurAnnee(c, ASeulementPresents);
    // A class given twice in AClasses would bring its pupils twice. The sort also replaces the
    // order of the classes with a single order for the whole list.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDuNiveau(uint32_t ANiveau) const {
    TCardinalDynArray r;
    // Any membership during the year counts, not only the last class as in
    // ElevesDontClasseSurAnnee. A pupil who moved between two classes of the level is therefore
    // met twice and must be reduced to one entry.
    for (const uint32_t c : FTables.Classes.ClassesAvecNumeroNiveau(ANiveau))
        r += ElevesDeClasseEntreDates(c, PremiereDateAnnee(), DerniereDateAnnee(), false);
    TrierSansDoublons(r);
    // Reorders the list in place, after the duplicates are gone because TrierSansDoublons imposes
    // its own order. If the table has no such key, the order left by TrierSansDoublons stays.
    if (const TIndexComparaison_ *ordre = FTables.Eleves.PremiereCleUnique())
        ordre->TrierNumeros(r, r, true);
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseDansGroupe(uint32_t AClasse,
                                                                    uint32_t AGroupe,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin,
                                                                    bool AJusquAuPremier) const {
    // The components are the same for every pupil, so they are read once before the walk. A group
    // without components gives an empty result.
    const TypeListeGenreRessourceEtNumero composantes =
        FTables.Compositions.ListeComposantesDuGroupe(AGroupe);
    TCardinalDynArray r;
    for (const uint32_t n :
         FTables.Appartenances.RelationsDeRessourceEntreDates(Classe, AClasse, ADebut, AFin)) {
        const TypeRelationRessourceEleve &relation = Relation(n);
        // A pupil may hold several memberships in the class. Once one of them has qualified him
        // the others need no test; if it has not, the next one is still tried with its own dates.
        if (r.contains(relation.NumeroEleve)) continue;
        // Only the part of the period the pupil spends in the class.
        const TDateTime debut = std::max(ADebut, relation.DateDebut);
        // With a period of days 1 to 30 and a class membership of days 10 to 20, the group is
        // tested over days 10 to 20 only. Joining the group on day 25, after leaving the class,
        // does not count.
        const TDateTime fin = std::min(AFin, relation.DateFin);
        // Being in one component is enough to be in the group, so the search stops at the first
        // that matches.
        for (const TypeGenreRessourceEtNumero &c : composantes)
            if (EstEleveDansRessourceEntreDates(relation.NumeroEleve, c.Genre, c.Numero, debut, fin,
                                                GAEV_SansImportance)) {
                r.append(relation.NumeroEleve);
                break;
            }
        // In this mode the result holds one pupil at most and only its emptiness has a meaning; it
        // must not be used as a list or a count.
        if (AJusquAuPremier && !r.isEmpty()) break;
    }
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeClasseDansGroupeEntreDates(
    uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const {
    return ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin, false);
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse,
                                                          uint32_t AGroupe) const {
    return ElevesDeClasseDansGroupeEntreDates(AClasse, AGroupe, PremiereDateAnnee(),
                                              DerniereDateAnnee());
}

bool TRequetesEleveEffectifs::ExisteEleveDeClasseDansGroupeEntreDates(uint32_t AClasse,
                                                                      uint32_t AGroupe,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) const {
    // Only emptiness is asked, so the walk may end at the first pupil found instead of testing the
    // whole class.
    return !ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin, true).isEmpty();
}

int32_t
TRequetesEleveEffectifs::NombreElevesAvecMEFPrevisionnel(std::span<const uint32_t> AEleves) const {
    // Counts entries rather than distinct pupils: a number present twice in AEleves counts twice.
    // A MEF number of 0 means that the pupil has none for this schooling.
    return int32_t(std::ranges::count_if(AEleves, [&](uint32_t e) {
        return FTables.Eleves.GetNumeroMEF(e, IA_Previsionnelle) != 0;
    }));
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDePartieEntreDates(
    uint32_t APartie, TDateTime ADebut, TDateTime AFin, TypeOptionElevesGAEV AOption) const {
    // For a Gaev part, GAEV_Enlever gives nothing, GAEV_Forcer gives the whole class, and the
    // other options read the part's own memberships. For an ordinary part, GAEV_ExistantSeulement
    // gives nothing and the other options read the memberships.
    const bool gaev = EstPartieGaev(APartie);
    if (AOption == GAEV_Enlever && gaev) return {};
    if (AOption == GAEV_ExistantSeulement && !gaev) return {};
    // When forced, a Gaev part stands for its whole class, so the class's memberships are read in
    // place of its own.
    if (AOption == GAEV_Forcer && gaev)
        return ElevesDeRessourceEntreDates(Classe, FTables.Parties.GetNumeroClasse(APartie), ADebut,
                                           AFin, GAEV_Forcer);
    return ElevesDesRelations(PartieDivision, APartie, ADebut, AFin);
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDePartieSurDomaine(uint32_t APartie, TypeDomaine ADomaine,
                                                  TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    // Each interval is queried separately, so a membership lying wholly between two of them is not
    // seen, while one that spans both brings the pupil twice until the final sort.
    for (const TypeIntervalDateTime &i : IntervallesDuDomaine(ADomaine))
        r += ElevesDePartieEntreDates(APartie, i.DateDebut, i.DateFin, AOption);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDePartieSurDomaineALaDate(
    uint32_t APartie, TypeDomaine ADomaine, TDateTime ADate, TypeOptionElevesGAEV AOption,
    bool ARamenerDansScolarite) const {
    TCardinalDynArray r = ElevesDePartieSurDomaine(APartie, ADomaine, AOption);
    // Keeps a candidate only if this part is among his parts at the date. The list and the check
    // get the same AOption, so both treat Gaev parts under the same rule.
    r.removeIf([&](uint32_t e) {
        return !PartiesDEleveALaDateSurDomaine(e, ADate, ADomaine, AOption, ARamenerDansScolarite)
                    .contains(APartie);
    });
    return r;
}

bool TRequetesEleveEffectifs::PeuplitudeDePartition(uint32_t APartition, TypeDomaine ADomaine,
                                                    TDateTime ADate, TypeOptionElevesGAEV AOption,
                                                    TypeGenrePeuplitude &AGenre) const {
    // Set before anything else, so that the caller's variable has a value on every path, including
    // a partition without parts.
    AGenre = peuIndetermine;
    bool avecEleves = false, saisieSansEleve = false;
    for (const uint32_t p : FTables.Parties.PartiesDeLaPartition(APartition)) {
        // The entered headcount is looked at only when the part has no pupil: a part with pupils
        // and a headcount of 25 counts as peopled by pupils. A part with neither leaves both flags
        // alone.
        if (!ElevesDePartieSurDomaineALaDate(p, ADomaine, ADate, AOption, true).isEmpty())
            avecEleves = true;
        else if (FTables.Parties.GetEffectif(p) > 0)
            saisieSansEleve = true;
    }
    // Two parts with pupils and a third with a headcount of 0 give peuEleve. If the third has a
    // headcount of 12 and no pupil, both flags are set, neither branch applies and AGenre stays
    // peuIndetermine.
    if (avecEleves && !saisieSansEleve)
        AGenre = peuEleve;
    else if (saisieSansEleve && !avecEleves)
        AGenre = peuSaisie;
    return AGenre == peuEleve;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDePartieAussiDansPartie(uint32_t APartie,
                                                       uint32_t AAutrePartie) const {
    TCardinalDynArray r;
    // Walks the part's memberships of all dates. A pupil who left the part and came back has
    // several, and can be appended once for each.
    for (const uint32_t n : FTables.Appartenances.RelationsDeRessource(APartie, PartieDivision)) {
        const TypeRelationRessourceEleve &relation = Relation(n);
        // The window is this membership's own dates. A pupil in APartie on days 1 to 10 and in the
        // other part on days 20 to 30 is not listed.
        if (EstEleveDansPartieEntreDates(relation.NumeroEleve, AAutrePartie, relation.DateDebut,
                                         relation.DateFin, GAEV_SansImportance))
            r.append(relation.NumeroEleve);
    }
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeGroupeEntreDates(
    uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    // The option is applied to each component on its own. Whether the group itself is Gaev is not
    // tested here but in ElevesDeRessourceEntreDates, which handles that case before it calls this
    // method.
    for (const TypeGenreRessourceEtNumero &c :
         FTables.Compositions.ListeComposantesDuGroupe(AGroupe))
        r += ElevesDeRessourceEntreDates(c.Genre, c.Numero, ADebut, AFin, AOption);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeGroupeSurPeriodeNotation(uint32_t AGroupe, uint32_t APeriode,
                                                          TypeOptionElevesGAEV AOption) const {
    if (!FTables.PeriodesNotation.Existe(APeriode)) return {};
    return ElevesDeGroupeEntreDates(AGroupe, FTables.PeriodesNotation.GetDateDebut(APeriode),
                                    FTables.PeriodesNotation.GetDateFin(APeriode), AOption);
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeGroupeSurDomaine(uint32_t AGroupe, TypeDomaine ADomaine,
                                                  TypeOptionElevesGAEV AOption) const {
    // An empty domain has no first or last day.
    if (ADomaine.EstVide()) return {};
    TDateTime premier = 0.0, dernier = 0.0;
    FTables.DatesCycles.BornesDuDomaine(ADomaine, premier, dernier);
    // One single range from first to last day: for weeks 3 and 10, a pupil in the group only in
    // week 6 is listed. ElevesDeRessourceSurDomaine queries each interval separately and would
    // leave him out.
    return ElevesDeGroupeEntreDates(AGroupe, premier, dernier, AOption);
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeGroupeSurDomaineALaDate(
    uint32_t AGroupe, TypeDomaine ADomaine, TDateTime ADate, TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r = ElevesDeGroupeSurDomaine(AGroupe, ADomaine, AOption);
    // The wide range above can bring in pupils from the gaps of the domain; this check at the
    // date, made within the domain, decides who stays.
    r.removeIf([&](uint32_t e) {
        return !GroupesDEleveALaDateSurDomaine(e, ADate, ADomaine, AOption).contains(AGroupe);
    });
    return r;
}

int32_t TRequetesEleveEffectifs::NombreElevesDeGroupeSurAnnee(uint32_t AGroupe,
                                                              TypeOptionElevesGAEV AOption) const {
    return NombreElevesDeGroupeEntreDates(AGroupe, PremiereDateAnnee(), DerniereDateAnnee(),
                                          AOption);
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeRessourceEntreDates(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TDateTime ADebut, TDateTime AFin,
                                                     TypeOptionElevesGAEV AOption) const {
    // Only a part or a group can be Gaev. For a class this is false, which sends it straight to
    // the switch whatever the option.
    const bool gaev = (AGenre == PartieDivision && EstPartieGaev(ANumero)) ||
                      (AGenre == Groupe && EstGroupeGaev(ANumero));
    if (gaev && AOption == GAEV_Forcer) {
        if (AGenre == PartieDivision)
            return ElevesDeClasseEntreDates(FTables.Parties.GetNumeroClasse(ANumero), ADebut, AFin,
                                            false);
        TCardinalDynArray r;
        // A forced Gaev group stands for all the pupils of its classes. The recursive call is made
        // with Classe, for which gaev is false, so it goes one level deep and no further.
        for (const uint32_t c : FTables.Compositions.ClassesDuGroupe(ANumero))
            r += ElevesDeRessourceEntreDates(Classe, c, ADebut, AFin, AOption);
        TrierSansDoublons(r);
        return r;
    }
    // Must come after the GAEV_Forcer case. A Gaev resource that gets past this line is read in
    // the switch like an ordinary one.
    if (gaev && (AOption == GAEV_Enlever || AOption == GAEV_ExistantSeulement)) return {};
    // A group goes back through this method for each of its components, so the Gaev test above is
    // made again on every part. The class branch does not use AOption.
    switch (AGenre) {
    case Groupe: return ElevesDeGroupeEntreDates(ANumero, ADebut, AFin, AOption);
    case Classe: return ElevesDeClasseEntreDates(ANumero, ADebut, AFin, false);
    case PartieDivision: return ElevesDePartieEntreDates(ANumero, ADebut, AFin, AOption);
    default: return {};
    }
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeRessourceSurIntervalles(
    TypeGenreRessource AGenre, uint32_t ANumero, std::span<const TypeIntervalDateTime> AIntervalles,
    TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray r;
    // No interval means no query and an empty result. Overlapping intervals are harmless, as
    // repeated pupils are merged below.
    for (const TypeIntervalDateTime &i : AIntervalles)
        r += ElevesDeRessourceEntreDates(AGenre, ANumero, i.DateDebut, i.DateFin, AOption);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TypeDomaine ADomaine,
                                                     TypeOptionElevesGAEV AOption) const {
    return ElevesDeRessourceSurIntervalles(AGenre, ANumero, IntervallesDuDomaine(ADomaine),
                                           AOption);
}

TCardinalDynArray
TRequetesEleveEffectifs::ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   TypeOptionElevesGAEV AOption) const {
    return ElevesDeRessourceEntreDates(AGenre, ANumero, PremiereDateAnnee(), DerniereDateAnnee(),
                                       AOption);
}

TCardinalDynArray TRequetesEleveEffectifs::ElevesDeRessourceSurDomaineALaDate(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine, TDateTime ADate,
    TypeOptionElevesGAEV AOption, bool ARamenerDansScolarite) const {
    TypeEnsembleGenreRessourceEtNumero ressources;
    // A group is replaced by its components, because the check at the date is made against the
    // pupil's class or his parts. Any other resource is handled as a set of one.
    if (AGenre == Groupe)
        ressources = FTables.Compositions.ComposantesDuGroupe(ANumero);
    else
        ressources = TypeEnsembleGenreRessourceEtNumero({{AGenre, ANumero}});
    TCardinalDynArray r;
    // Components that are neither a class nor a part add nothing, so an unsupported genre gives an
    // empty list.
    for (const TypeGenreRessourceEtNumero &c : ressources) {
        if (c.Genre == Classe)
            r += ElevesDeClasseSurDomaineALaDate(c.Numero, ADomaine, ADate, ARamenerDansScolarite);
        else if (c.Genre == PartieDivision)
            r += ElevesDePartieSurDomaineALaDate(c.Numero, ADomaine, ADate, AOption,
                                                 ARamenerDansScolarite);
    }
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TRequetesEleveEffectifs::RessourcesDesElevesDeRessource(TypeGenreRessource AGenreResultat,
                                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    // Each pupil's resources are read only over the intervals he spends in the starting resource.
    // If he is in the class on days 1 to 10 of a period of 30, a group he joins on day 15 is not
    // reported. The result holds resource numbers, not pupils.
    for (const uint32_t e :
         ElevesDeRessourceEntreDates(AGenre, ANumero, ADebut, AFin, GAEV_SansImportance))
        for (const TypeIntervalDateTime &i :
             IntervallesDEleveDansRessource(e, AGenre, ANumero, ADebut, AFin, true))
            r += RessourcesDEleveEntreDates(AGenreResultat, e, i.DateDebut, i.DateFin,
                                            GAEV_SansImportance);
    TrierSansDoublons(r);
    return r;
}
