/*
 * Builds, for one or more resources, a table of words by cycle and place, each word holding a
 * course number (or a count of courses) beside availability flags. Row 0 gathers what is written
 * to the cycles. Adding a resource registers it first, which sets how courses meeting at one place
 * combine, then writes its availabilities and courses; ConvertirEnTavRessource finally folds the
 * cycles into two halves, one per frequency. The free functions allocate, copy, reset and merge
 * such two-half tables, and mark the impossibilities of courses in them. One flag, kept through
 * the merges, tells that all the merged sources agreed at a place.
 */
#include "calc/occupations/TavAnnuel.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <array>
#include <bit>

// The rows lie one after the other in a single zeroed vector, FTaille words per cycle, row 0
// included.
TTavAnnuel::TTavAnnuel(uint32_t APlacesParCycle)
    : FTaille(APlacesParCycle), FTav(size_t(NombreCyclesTavAnnuel) * APlacesParCycle, 0u) {}

// A cycle of -1 clears the whole table, and one outside the table changes nothing. Clearing a
// single cycle does not recompute row 0, which keeps what it had gathered.
void TTavAnnuel::Vider(int32_t ACycle) {
    if (ACycle == -1)
        std::fill(FTav.begin(), FTav.end(), 0u);
    else if (ACycle >= 0 && ACycle < NombreCyclesTavAnnuel)
        std::fill_n(FTav.begin() + ptrdiff_t(Indice(ACycle, 0)), FTaille, 0u);
}

void TTavAnnuel::CopierCycleJourDeLTav(int32_t ACycle, uint32_t AJour, uint32_t APlacesParJour,
                                       uint32_t *ADestination) const {
    if (!ADestination || ACycle < 0 || ACycle >= NombreCyclesTavAnnuel) return;
    // The product is made in 64 bits so that a large day cannot wrap back into the table. The last
    // day may be cut short: with 60 places and 24 a day, day 2 starts at 48 and only 12 words are
    // copied, the rest of the destination staying as it was.
    const uint64_t debut = uint64_t(AJour) * APlacesParJour;
    if (debut >= FTaille) return;
    const uint64_t n = std::min<uint64_t>(APlacesParJour, FTaille - debut);
    std::copy_n(FTav.begin() + ptrdiff_t(Indice(ACycle, uint32_t(debut))), n, ADestination);
}

TTavAnnuelRessource::TTavAnnuelRessource(TBaseViVur &ABase, bool APourSubstituts)
    : TTavAnnuel(ABase.ParametresGrille->GetPlacesParCycle()), FBase(ABase),
      FPourSubstituts(APourSubstituts) {}

// The resource count and the multi-occurrence mode are reset even when a single cycle is cleared.
void TTavAnnuelRessource::Vider(int32_t ACycle) {
    TTavAnnuel::Vider(ACycle);
    FNombreRessource = 0;
    FNumeroRessource = 0;
    FPourRessourceMultiOccurrences = false;
}

// Only rooms and equipment can have several occurrences; for the other genres courses at one place
// are combined by number, not counted.
bool TTavAnnuelRessource::AOccurrencesMultiples(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (AGenre == TypeGenreRessource::Salle) return FBase.XiSalle->APlusieursOccurrences(ANumero);
    if (AGenre == TypeGenreRessource::Materiel)
        return FBase.XiMateriel->GetNombreDOccurrences(ANumero) > 1;
    return false;
}

// Nothing changes when the resource is refused. Otherwise the mode of the latest resource replaces
// the previous one, and it governs both the courses added next and the conversion of the whole
// table.
bool TTavAnnuelRessource::Enregistrer(TypeGenreRessource AGenre, uint32_t ANumero,
                                      bool AMultiOccurrences) {
    // A resource that does not exist is not counted.
    const TXiClientServeur_ *table = FBase.XiDeGenreRessource(AGenre);
    if (!table || !table->Existe(ANumero)) return false;
    ++FNombreRessource;
    FGenreRessource = AGenre;
    FNumeroRessource = ANumero;
    FPourRessourceMultiOccurrences = AMultiOccurrences;
    return true;
}

bool TTavAnnuelRessource::AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        bool, TypeDomaine ADomaine,
                                                        uint32_t ACoursAIgnorer,
                                                        bool AExtraitsSeulement,
                                                        uint32_t ARelationAIgnorer) {
    // Registration must come first: the additions below read the resource count and the mode it
    // sets. The unnamed bool parameter has no effect, the mode being worked out from the base.
    if (!Enregistrer(AGenre, ANumero, AOccurrencesMultiples(AGenre, ANumero))) return false;
    if (AGenre != TypeGenreRessource::Groupe) {
        // The counter starts again at 0 for each resource and is dropped afterwards;
        // AjouterDisponibilitesDeRessourceNumeroDuGenre leaves it to the caller instead.
        uint32_t compteur = 0;
        AjouterDisponibilitesDe(AGenre, ANumero, ADomaine, compteur);
    }
    AjouterCoursDeRelations(AGenre, ANumero, ADomaine, ACoursAIgnorer, AExtraitsSeulement,
                            ARelationAIgnorer, false);
    return true;
}

bool TTavAnnuelRessource::AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                               uint32_t ANumero, bool,
                                                               TypeDomaine ADomaine,
                                                               uint32_t ACoursAIgnorer,
                                                               bool AExtraitsSeulement) {
    if (!Enregistrer(AGenre, ANumero, AOccurrencesMultiples(AGenre, ANumero))) return false;
    // Unlike AjouterRessourceNumeroDuGenre, this takes courses of any status and leaves out no
    // relation, 0 meaning none to ignore.
    AjouterCoursDeRelations(AGenre, ANumero, ADomaine, ACoursAIgnorer, AExtraitsSeulement, 0, true);
    return true;
}

bool TTavAnnuelRessource::AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                                        uint32_t ANumero, bool,
                                                                        TypeDomaine ADomaine,
                                                                        uint32_t &ACompteur) {
    // Only rooms switch to counting here; equipment with several occurrences is registered as
    // single.
    const bool multiples =
        AGenre == TypeGenreRessource::Salle && AOccurrencesMultiples(AGenre, ANumero);
    if (!Enregistrer(AGenre, ANumero, multiples)) return false;
    if (AGenre != TypeGenreRessource::Groupe)
        AjouterDisponibilitesDe(AGenre, ANumero, ADomaine, ACompteur);
    return true;
}

void TTavAnnuelRessource::AjouterCoursDeRelations(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine, uint32_t ACoursAIgnorer,
                                                  bool AExtraitsSeulement,
                                                  uint32_t ARelationAIgnorer, bool ATousStatuts) {
    TXiCours &cours = *FBase.XiCours;
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    for (const uint32_t r : relations.RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource &relation = relations.GetExistant(r);
        TypeCours *c = nullptr;
        // A relation whose course cannot be found is passed over without error.
        if (!cours.TrouverArticle(relation.NumeroCours, c)) continue;
        if (!ATousStatuts) {
            const TypeStatutCours s = c->StatutCours;
            // Replacement and historical courses count only when the table is made for
            // substitutes; normal teaching always does.
            const bool garde =
                s == EnseignementNormal ||
                (FPourSubstituts && (s == EnseignementRemplacement || s == EnseignementHistorique));
            if (!garde) continue;
        }
        AjouterCours(relation.NumeroCours, *c, relation, r, ADomaine, ACoursAIgnorer,
                     AExtraitsSeulement, ARelationAIgnorer);
    }
}

void TTavAnnuelRessource::AjouterCours(uint32_t ACours, const TypeCours &ARecord,
                                       const TypeRelationCoursRessource &ARelation,
                                       uint32_t ARelationNumero, TypeDomaine ADomaine,
                                       uint32_t ACoursAIgnorer, bool AExtraitsSeulement,
                                       uint32_t ARelationAIgnorer) {
    TXiCours &cours = *FBase.XiCours;
    if (AExtraitsSeulement && !cours.EstExtrait(ACours, true)) return;
    if (ACours == ACoursAIgnorer ||
        (ARelationAIgnorer != 0 && ARelationNumero == ARelationAIgnorer))
        return;
    if (ARecord.Parente == CoursPere) return;
    const uint32_t place = cours.GetPlace(ACours);
    // The duration is tested before 1 is taken off, and the sum is made in 64 bits so it cannot
    // wrap. A course running past the end is left out whole, not cut: with 100 places, place 98
    // and duration 2 end at 99 and are kept, while duration 3 ends at 100 and is refused.
    if (place >= FTaille || ARecord.Duree < 1 || uint64_t(place) + ARecord.Duree - 1 >= FTaille)
        return;
    const uint32_t fin = place + uint32_t(ARecord.Duree) - 1;
    // What remains is the cycles common to the request, the course and the relation; an empty
    // result makes the loop below write nothing.
    TypeDomaine d = ADomaine;
    d.Intersecter(ARecord.DomaineCours);
    d.Intersecter(ARelation.DomaineRelation);
    // For substitutes, the cycles that the substitute queries return for this course, over the
    // full set of causes, are removed so that they do not show as occupied.
    if (FPourSubstituts && (ARecord.StatutCours == EnseignementNormal ||
                            ARecord.StatutCours == EnseignementHistorique))
        d.EnleverDomaine(FBase.RequetesSubstituts->DomaineCoursNonAssure(
            ACours, d, TypeCausesAnnulationCours::Plein()));
    // Only the cycles of the domain, lowest first.
    for (uint64_t cycles = d.Valeur & ~uint64_t(1) & ((uint64_t(1) << NombreCyclesTavAnnuel) - 1);
         cycles != 0; cycles &= cycles - 1) {
        // Bit c stands for cycle c, and each turn drops the lowest bit: bits 1 and 3 give cycle 1,
        // then cycle 3. Bit 0 is masked out because row 0 is the gathered row.
        const int32_t c = std::countr_zero(cycles);
        for (uint32_t p = place; p <= fin; ++p) {
            // When counting, each course adds 1, capped at the mask so that the count cannot spill
            // into the flags. Otherwise the first course leaves its number and the next one turns
            // it into NumeroCoursMultiples: course 12 alone gives 12, then course 15 gives the
            // multiple mark. The same course arriving through two relations gives that mark too.
            const uint32_t n = GetNumeroCours(c, p);
            uint32_t nouveau;
            if (FPourRessourceMultiOccurrences)
                nouveau = std::min(n + 1, MasqueNumeroTavAnnuel);
            else
                nouveau = n == 0 ? (ACours & MasqueNumeroTavAnnuel) : NumeroCoursMultiples;
            SetNumeroCours(c, p, nouveau);
            // Row 0 keeps the largest value written in any cycle, not a sum: counts of 2 in cycle
            // 1 and 1 in cycle 4 leave 2.
            if (GetNumeroCours(0, p) < nouveau) SetNumeroCours(0, p, nouveau);
        }
    }
}

void TTavAnnuelRessource::AjouterDisponibilitesDe(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine, uint32_t &ACompteur) {
    const TypeGenreArticleDispo genre = GenreArticleDispoDeGenreRessource(AGenre);
    // Availabilities are looked up under the carrier's number, which may differ from the
    // resource's own; a carrier of 0 means there are none to add.
    const uint32_t porteur =
        FBase.RequetesDisponibilite->NumeroPorteurDisponibilite(AGenre, ANumero);
    if (porteur == 0) return;
    const TXiDisponibilite &disponibilites = *FBase.XiDisponibilite;
    for (const uint32_t n :
         disponibilites.NumerosDisponibilitesSurDomaine(porteur, genre, ADomaine))
        AjouterDisponibilite(disponibilites.GetExistant(n), ADomaine, ACompteur);
}

void TTavAnnuelRessource::AjouterDisponibilite(const TypeDisponibilite &ADisponibilite,
                                               TypeDomaine ADomaine, uint32_t &ACompteur) {
    // An unlisted kind keeps a flag of 0: it adds nothing, but its places still lose
    // BitMemeValeurTav below.
    uint32_t drapeau = 0;
    switch (ADisponibilite.GenreDisponibilite) {
    case GD_Voeu: drapeau = BitVoeuTav; break;
    case GD_IndisponibiliteSouple: drapeau = BitIndispoSoupleTav; break;
    case GD_IndisponibiliteDure: drapeau = BitIndispoDureTav; break;
    default: break;
    }
    // The end is cut to the last place. The test on FTaille avoids taking 1 from 0, and an empty
    // table returns before any cycle is written.
    const uint32_t debut = ADisponibilite.PlaceDebut,
                   fin = std::min(ADisponibilite.PlaceFin, FTaille == 0 ? 0 : FTaille - 1);
    // From the second resource on, the places between the counter and this availability can no
    // longer claim a value shared by the resources. With the counter at 0 and an availability from
    // 10 to 19, places 0 to 10 lose the bit in rows 1 and 0, and the counter moves to 20.
    if (FNombreRessource > 1 && ACompteur < debut) {
        for (uint32_t p = ACompteur; p <= debut && p < FTaille; ++p)
            for (const int32_t c : {1, 0})
                SetDisponibilite(c, p, GetDisponibilite(c, p) & ~BitMemeValeurTav);
        ACompteur = ADisponibilite.PlaceFin + 1;
    }
    TypeDomaine d = ADisponibilite.DomaineDisponibilite;
    d.Intersecter(ADomaine);
    if (FTaille == 0 || debut > fin) return;
    for (int32_t c = 1; c < NombreCyclesTavAnnuel; ++c) {
        if (!d.Contient(uint32_t(c))) continue;
        // Flags pile up by union, so a place can be both wished and unavailable; row 0 receives
        // the same flags as the cycle.
        for (uint32_t p = debut; p <= fin; ++p)
            for (const int32_t k : {c, 0})
                SetDisponibilite(k, p, (GetDisponibilite(k, p) | drapeau) & ~BitMemeValeurTav);
    }
}

void TTavAnnuelRessource::ConvertirEnTavRessource(TypeTAVRessource &ADestination,
                                                  TypeDomaine ADomaine) const {
    // A destination of the right size keeps its storage: sessions convert once per resource.
    for (TypeSimpleTAVRessource &moitie : ADestination)
        if (moitie.size() == qsizetype(FTaille))
            moitie.fill(0u);
        else
            moitie = TypeSimpleTAVRessource(FTaille, 0u);
    // One marker per half, since the first cycle folded into a half sets its flags while the later
    // ones are compared with them.
    bool premier[2] = {true, true};
    TParametresAnnee &annee = *FBase.ParametresAnnee;
    const TypeDomaine frequences[2] = {annee.GetDomaineFrequence(TypeFrequencePlace::QZ1),
                                       annee.GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    // Cycles above 62 have no table: a domain bit past it is ignored.
    for (int32_t c = 1; c < NombreCyclesTavAnnuel; ++c) {
        if (!ADomaine.Contient(uint32_t(c))) continue;
        int32_t h;
        // A cycle found in both frequencies goes to the first half only, and one found in neither
        // is skipped.
        if (frequences[0].Contient(uint32_t(c)))
            h = 0;
        else if (frequences[1].Contient(uint32_t(c)))
            h = 1;
        else
            continue;
        uint32_t *dest = ADestination[size_t(h)].data();
        const uint32_t *source = Cycle(c);
        if (!source) continue;
        for (uint32_t p = 0; p < FTaille; ++p) {
            const uint32_t m = source[p] & MasqueNumeroTavAnnuel;
            uint32_t f = source[p] & MasqueDisponibiliteTavAnnuel;
            uint32_t d = dest[p] & MasqueNumeroTavAnnuel,
                     g = dest[p] & MasqueDisponibiliteTavAnnuel;
            // Cycles do not share a place in time, so counts combine by maximum: 2 in one cycle
            // and 1 in another give 2. Numbers stay when equal or when one side is 0, and two
            // different ones become NumeroCoursMultiples.
            if (FPourRessourceMultiOccurrences)
                d = std::max(m, d);
            else if (m != 0)
                d = d == 0 ? m : (d != m ? NumeroCoursMultiples : d);
            // A non-empty set of flags is first presumed shared. A hard unavailability in two
            // cycles keeps the bit; a third cycle without it gives f = 0, so the flag stays but
            // the bit goes. It cannot come back, because a later f carries the bit and so differs
            // from g.
            if (f != 0) f |= BitMemeValeurTav;
            if (premier[h])
                g = f;
            else if (g != f)
                g = (g | f) & ~BitMemeValeurTav;
            dest[p] = g | d;
        }
        premier[h] = false;
    }
}

// The halves are zeroed and belong to the caller until LibererTavCours. Former pointers are
// overwritten without being deleted, so a table already allocated must be released first. Without
// a base both halves are null, which the functions below accept.
void AllouerTavCours(TypeTAVCours &ATable, const TBaseViVur *ABase) {
    for (TypePtrSimpleTAVCours &moitie : ATable)
        moitie = ABase ? new TypeSimpleTAVCours{} : nullptr;
}

void LibererTavCours(TypeTAVCours &ATable) {
    for (TypePtrSimpleTAVCours &moitie : ATable) {
        delete moitie;
        // Resetting the pointer lets the same table be released again or tested for null.
        moitie = nullptr;
    }
}

void EffacerTavCours(TypeTAVCours &ATable) {
    for (TypePtrSimpleTAVCours moitie : ATable)
        if (moitie) moitie->fill(0u);
}

// Copies the words, not the pointers, so each table keeps its own storage. A half missing on
// either side is skipped, leaving the destination half unchanged.
void CopierTavCours(const TypeTAVCours &ASource, TypeTAVCours &ADestination) {
    for (size_t h = 0; h < 2; ++h)
        if (ASource[h] && ADestination[h]) *ADestination[h] = *ASource[h];
}

void ReinitialiserTavCours(TypeTAVCours &ATable) {
    constexpr uint32_t gardes = BitSemaineExclueTav | BitIndispoSoupleCoursTav | BitMarqueTav |
                                BitIndispoSoupleTav | BitIndispoDureTav;
    for (TypePtrSimpleTAVCours moitie : ATable) {
        if (!moitie) continue;
        for (uint32_t &mot : *moitie) {
            // Course numbers and the other flags go, the five guard bits stay. A word holding all
            // five at once is emptied as well.
            mot &= gardes;
            if (mot == gardes) mot = 0;
        }
    }
}

// Same ownership as AllouerTavCours: zeroed halves, null without a base, to be given back through
// LibererOccupation.
void AllouerOccupation(TypeOccupation &AOccupation, const TBaseViVur *ABase) {
    for (TypePtrOccupationSimple &moitie : AOccupation)
        moitie = ABase ? new TypeOccupationSimple{} : nullptr;
}

void LibererOccupation(TypeOccupation &AOccupation) {
    for (TypePtrOccupationSimple &moitie : AOccupation) {
        delete moitie;
        moitie = nullptr;
    }
}

void CopierTavRessource(const TypeTAVRessource &ASource, TypeTAVRessource &ADestination) {
    ADestination = ASource;
}

void FusionnerDisponibilites(const TypeTAVRessource &AA, TypeTAVRessource &AB, bool ARemplacer,
                             bool ADurcir) {
    for (size_t h = 0; h < 2; ++h) {
        // Only the places both tables have are merged; any further words of AB stay as they are.
        const qsizetype n = std::min(AA[h].size(), AB[h].size());
        uint32_t *b = AB[h].data();
        for (qsizetype p = 0; p < n; ++p) {
            uint32_t fa = AA[h][p] & MasqueDisponibiliteTavAnnuel;
            uint32_t fb = b[p] & MasqueDisponibiliteTavAnnuel;
            // Hardening acts on the local copy of the flags, so AA itself is not altered.
            if (ADurcir && (fa & BitIndispoSoupleTav))
                fa = (fa & ~BitIndispoSoupleTav) | BitIndispoDureTav;
            if (ARemplacer) {
                // When replacing, AA's course number takes the place of AB's, while the flags of
                // both sides are joined, the same-value bit included.
                b[p] = (AA[h][p] & MasqueNumeroTavAnnuel) | fa | fb;
                continue;
            }
            // AB's flags stay untouched only if AA carries the same-value bit and brings no flag
            // AB lacks. Otherwise the two are joined and the bit is dropped, even when AA is empty
            // at that place. Either way AB's course number is erased, since only flags are written
            // back.
            if (!((fa & BitMemeValeurTav) && (fa & ~fb) == 0)) fb = (fb | fa) & ~BitMemeValeurTav;
            b[p] = fb;
        }
    }
}

void AjouterImpossibilitesDuCours(TBaseViVur &ABase, uint32_t ANumeroCours,
                                  TypeTAVCours &AImpossibilites, TypeDomaine ADomaine,
                                  bool APremier) {
    TypeCours *cours = nullptr;
    // An unknown course leaves the table as it was, even when it is the first.
    if (!ABase.XiCours->TrouverArticle(ANumeroCours, cours)) return;
    const uint32_t places =
        std::min(ABase.ParametresGrille->GetPlacesParCycle(), NombreMaxPlacesCycle);
    std::array<std::vector<uint32_t>, 2> t{std::vector<uint32_t>(places, 0u),
                                           std::vector<uint32_t>(places, 0u)};
    // The first course may exclude a week: one limited to S1 marks the whole of half 1, one
    // limited to S2 the whole of half 0. A further course lifts the exclusion, and must do so
    // before the comparison at the end, where a leftover bit would pass for a difference.
    if (APremier) {
        if (cours->ChoixSemaine == TypeChoixSemaine{S1})
            std::fill(t[1].begin(), t[1].end(), BitSemaineExclueTav);
        else if (cours->ChoixSemaine == TypeChoixSemaine{S2})
            std::fill(t[0].begin(), t[0].end(), BitSemaineExclueTav);
    } else {
        for (TypePtrSimpleTAVCours moitie : AImpossibilites)
            if (moitie)
                for (uint32_t &mot : *moitie) mot &= ~BitSemaineExclueTav;
    }
    // A child course is judged by the availabilities of its father, when it has one.
    const uint32_t porteur = cours->Parente == CoursFils && cours->NumeroCoursPere != 0
                                 ? cours->NumeroCoursPere
                                 : ANumeroCours;
    const TXiDisponibilite &disponibilites = *ABase.XiDisponibilite;
    for (const uint32_t n :
         disponibilites.NumerosDisponibilitesSurDomaine(porteur, GA_Cours, ADomaine)) {
        const TypeDisponibilite &d = disponibilites.GetExistant(n);
        uint32_t bit = 0;
        switch (d.GenreDisponibilite) {
        case GD_Voeu: bit = BitIndispoSoupleTav; break;
        case GD_IndisponibiliteSouple: bit = BitIndispoSoupleCoursTav; break;
        case GD_IndisponibiliteDure: bit = BitIndispoDureTav; break;
        default: break;
        }
        // The bit goes to both halves: an availability meeting the domain counts whatever weeks it
        // covers. Places past the table are ignored.
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
            for (std::vector<uint32_t> &moitie : t) moitie[p] |= bit;
    }
    for (size_t h = 0; h < 2; ++h) {
        if (!AImpossibilites[h]) continue;
        uint32_t *mots = AImpossibilites[h]->data();
        for (uint32_t p = 0; p < places; ++p) {
            // The first course overwrites the words and sets BitMarqueTav, which then means that
            // the courses added so far agree at that place.
            if (APremier) {
                mots[p] = t[h][p] | BitMarqueTav;
                continue;
            }
            // The mark is left out of the comparison. Equal words stay as they are; different ones
            // are joined without the mark. If the first course is hard-unavailable and the second
            // is not, the hard bit stays and the mark goes, and a third hard-unavailable course
            // finds equal words and does not restore it.
            const uint32_t a = t[h][p] & ~BitMarqueTav, b = mots[p] & ~BitMarqueTav;
            if (a != b) mots[p] = a | b;
        }
    }
}
