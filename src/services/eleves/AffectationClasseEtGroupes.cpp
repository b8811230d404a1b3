// The class change together with the entry into chosen groups or parts, as one change.

#include "services/contrats/ServicesNotationEleve.h"
#include "services/eleves/CadreRessourcesDeleve.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/RelationDevoirService.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"

using namespace GestionRessourcesEleve;

// Puts a pupil into a class and then into chosen groups or parts, inside one transaction. The two
// marking periods held on the link between a devoir and a service of his class are read before the
// class change and written back after he re-enters a group he keeps. The link is looked up through
// the class he has on the day of the devoir; with no class or several that day the lookup gives 0.
// The last method repeats the change over a list of intervals, under one outer transaction.
uint32_t TServiceGestionRessourcesDeleve::RelationDevoirServiceDeClasse(uint32_t AEleve,
                                                                        uint32_t ADevoir) const {
    const TBaseViVur &base = *BaseViVur();
    const TDateTime jour = Jour(base.XrEverer->GetDateDevoir(ADevoir));
    const TCardinalDynArray classes =
        base.XiRelationRessourceEleve->RessourcesDEleveEntreDates(G::Classe, AEleve, jour, jour);
    if (classes.size() != 1) return 0;
    for (const uint32_t s : base.XiService->ServicesDeLaClasse(classes.first(), false))
        if (const uint32_t r = base.XiRelationDevoirService->RelationDeDevoirEtService(ADevoir, s))
            return r;
    return 0;
}

TServiceGestionRessourcesDeleve::TPeriodesSauvees
TServiceGestionRessourcesDeleve::SauverPeriodesNotation(uint32_t AEleve,
                                                        std::span<const uint32_t> AGroupes,
                                                        TDateTime ADebut, TDateTime AFin) const {
    // Must run while he is still in his old class: the link found for a devoir depends on the
    // class he has on that day, and ChangerClasse alters it.
    const TBaseViVur &base = *BaseViVur();
    TPeriodesSauvees r;
    for (const uint32_t g : AGroupes)
        for (const uint32_t s : base.XiService->ServicesDuGroupe(g, true))
            for (const uint32_t d : base.XrEverer->DevoirsDeService(s)) {
                const TDateTime date = base.XrEverer->GetDateDevoir(d);
                if (date < ADebut || date > AFin) continue;
                const uint32_t lien = RelationDevoirServiceDeClasse(AEleve, d);
                // A devoir without a link to his class gets no entry, so the restore has nothing
                // to write for it.
                if (lien == 0) continue;
                const TypeRelationDevoirService &l =
                    base.XiRelationDevoirService->GetExistant(lien);
                // A devoir reached through two services of the same group lands on the same key
                // with the same values, since the link depends on the pupil and the devoir alone.
                r[g][d] = {l.NumeroPeriodeNotationPrincipale, l.NumeroPeriodeNotationSecondaire};
            }
    return r;
}

void TServiceGestionRessourcesDeleve::RestaurerPeriodesNotation(uint32_t AEleve, uint32_t AClasse,
                                                                uint32_t AGroupe,
                                                                const TPeriodesSauvees &APeriodes) {
    TBaseViVur &base = *BaseViVur();
    const auto sauvees = APeriodes.find(AGroupe);
    if (sauvees == APeriodes.end() || sauvees->second.empty()) return;
    // The link hangs on a service of the class, so its periods count for his classmates too. They
    // are put back when exactly one pupil of AClasse is in the group over the year; with none or
    // several, the link keeps what it has.
    if (base.RequetesEleve->ElevesDeClasseDansGroupeSurAnnee(AClasse, AGroupe).size() != 1) return;
    // No service of the links yet: the periods stay as the re-entry left them.
    TPtr<IServiceRelationDevoirService> liens;
    if (!TrouverService(base, liens)) return;
    for (const auto &[devoir, periodes] : sauvees->second) {
        // Looked up again rather than remembered from the save: after the class change the same
        // devoir is reached through the services of the new class.
        const uint32_t lien = RelationDevoirServiceDeClasse(AEleve, devoir);
        liens->ModifierPeriodePrincipale(lien, periodes.Principale);
        liens->ModifierPeriodeSecondaire(lien, periodes.Secondaire);
    }
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    std::span<const uint32_t> ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
    O AOptionsChangement, std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray &ADatesAjoutees) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const O o = AOptionsChangement;
    ADatesAjoutees.clear();
    base.XiClasse->VerifierExistence(ANumeroClasse, true);
    // A refused change gives back no period.
    struct TVidage {
        TIntervalDatetimeDynArray &Dates;
        bool Garder = false;
        ~TVidage() {
            if (!Garder) Dates.clear();
        }
    } vidage{ADatesAjoutees};
    // Declared after vidage, so destroyed before it: on an exception the frame ends first, then
    // the dates are emptied.
    TCadre cadre(OuvrirTransaction(), base);
    TDateTime d1 = ADateDebut, d2 = ADateFin;
    VerifierDatesPresenceEleve(ANumeroEleve, false, d1, d2);

    const auto dans = [](std::span<const uint32_t> AListe, uint32_t AValeur) {
        return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
    };
    // The groups kept: his groups over the dates that are chosen or kept, directly or
    // through a chosen or kept part.
    TCardinalDynArray retenus;
    // Chosen and kept parts are turned into the groups they belong to, so that both kinds of
    // request end as a list of groups. With another kind of resource the list stays empty and no
    // group counts as kept.
    if (AGenreRessources == G::Groupe) {
        retenus.append(TCardinalDynArray(ATableauRessources.begin(), ATableauRessources.end()));
        retenus.append(TCardinalDynArray(ATableauRessourcesNonGAEVAConserver.begin(),
                                         ATableauRessourcesNonGAEVAConserver.end()));
    } else if (AGenreRessources == G::PartieDivision) {
        for (const std::span<const uint32_t> liste :
             {ATableauRessources, ATableauRessourcesNonGAEVAConserver})
            for (const uint32_t p : liste)
                retenus.append(composantes.GroupesDeComposante(G::PartieDivision, p));
    }
    // Has to be worked out before ChangerClasse, while his present groups can still be read. If he
    // is in groups 4 and 7 and the choice is 7 and 9, gardes holds 7: group 4 is not wanted and
    // group 9 is a new entry with no periods to bring back.
    TCardinalDynArray gardes;
    for (const uint32_t g :
         base.RequetesEleve->GroupesDEleveEntreDates(ANumeroEleve, d1, d2, GAEV_SansImportance))
        if (retenus.contains(g) && !gardes.contains(g)) gardes.append(g);
    const TPeriodesSauvees sauvees =
        SauverPeriodesNotation(ANumeroEleve, gardes, ADateDebut, ADateFin);

    // The removal of empty parts is held back until the end: a part he leaves here may be empty
    // just until he enters it again below.
    ChangerClasse(ANumeroEleve, ANumeroClasse, d1, d2,
                  SansOption(o, OCRE_AvecSuppressionPartiesVidesDv), gardes, ADatesAjoutees);

    const bool sansRemontee = o.Contient(OCRE_SansRemonteeErreursAjoutEleveAuGroupe);
    const bool forcer = o.Contient(OCRE_ForcerSuppressionNotes);
    O retrait;
    if (o.Contient(OCRE_ForcerModificationGAPEleve))
        retrait.Inclure(OCRE_ForcerModificationGAPEleve);
    // One chosen resource, its marks in the kept groups treated when its refusal is swallowed.
    const auto proteger = [&](const TypeIntervalDateTime &AI, const TCardinalDynArray &AGroupes,
                              const std::function<void()> &AAffectation) {
        // When refusals are not to be passed on, the class change stands without this resource, so
        // the marks in the kept groups it touches are handled instead. An exception raised by that
        // handling is not caught here and ends the whole change.
        try {
            AAffectation();
        } catch (const std::exception &) {
            if (!sansRemontee) throw;
            TraiterNotesEtEvaluations(ANumeroEleve, AGroupes, G::Groupe, AI.DateDebut, AI.DateFin,
                                      forcer);
        }
    };
    // The days given back by ChangerClasse drive the rest, not d1 to d2. With no such day, no part
    // is left and no group entered.
    const TIntervalDatetimeDynArray periodes = ADatesAjoutees;
    for (const TypeIntervalDateTime &i : periodes) {
        for (const uint32_t p : base.XiRelationRessourceEleve->RessourcesDEleveEntreDates(
                 G::PartieDivision, ANumeroEleve, i.DateDebut, i.DateFin)) {
            if (!parties.Existe(p) || parties.EstGenereeParEleve(p)) continue;
            if (o.Contient(OCRE_ConserverGroupesGAEVSiPasChangementClasse) &&
                parties.EstDePartitionGaev(p))
                continue;
            // For groups, just the kept list protects a part. With group 7 chosen and not kept,
            // his part of group 7 is removed here and he enters group 7 again below. For parts,
            // chosen and kept ones both stay. Other kinds of resource remove nothing.
            bool lie = false;
            if (AGenreRessources == G::Groupe) {
                for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, p))
                    lie = lie || dans(ATableauRessourcesNonGAEVAConserver, g);
            } else if (AGenreRessources == G::PartieDivision)
                lie = dans(ATableauRessources, p) || dans(ATableauRessourcesNonGAEVAConserver, p);
            else
                continue;
            if (!lie)
                EnleverLEleveDeLaPartie(ANumeroEleve, p, i.DateDebut, i.DateFin, retrait, gardes);
        }
        if (AGenreRessources == G::Groupe)
            for (const uint32_t g : ATableauRessources) {
                const TCardinalDynArray concernes =
                    gardes.contains(g) ? TCardinalDynArray{g} : TCardinalDynArray();
                proteger(i, concernes, [&] {
                    O options = AvecOption(o, OCRE_AccepterAjoutPartielDansLaClasse);
                    // A GAEV group must be entered through a part that already exists in the
                    // class.
                    if (base.RequetesGroupe->EstGroupeGaev(g))
                        options.Exclure(OCRE_AutoriserCreationParties);
                    TypeCausesRefusAjoutEleveGroupe causes;
                    AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, g, i.DateDebut, i.DateFin,
                                                        options, causes);
                    // Inside the protected step and after the entry, so a refused entry restores
                    // no periods.
                    if (gardes.contains(g))
                        RestaurerPeriodesNotation(ANumeroEleve, ANumeroClasse, g, sauvees);
                });
            }
        else if (AGenreRessources == G::PartieDivision)
            for (const uint32_t p : ATableauRessources) {
                // Kept groups that contain this part: their marks are handled if the entry is
                // refused, and their periods restored if it succeeds.
                TCardinalDynArray concernes;
                for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, p))
                    if (gardes.contains(g)) concernes.append(g);
                proteger(i, concernes, [&] {
                    AffecterLEleveALaPartieEntreLesDates(
                        ANumeroEleve, p, i.DateDebut, i.DateFin,
                        SansOption(AvecOption(o, OCRE_AccepterAjoutPartielDansLaClasse),
                                   OCRE_AffecterEleveSiSansClasse));
                    for (const uint32_t g : concernes)
                        RestaurerPeriodesNotation(ANumeroEleve, ANumeroClasse, g, sauvees);
                });
            }
    }
    // Runs once the entries of every interval are done, when a part still empty is really unused
    // by this change.
    if (o.Contient(OCRE_AvecSuppressionPartiesVidesDv)) SupprimerLesPartiesVidesDv();
    cadre.Valider();
    // Set after the commit, so an exception from Valider still empties the dates.
    vidage.Garder = true;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
    std::span<const uint32_t> ATableauRessources,
    std::span<const TypeIntervalDateTime> ATableauIntervalles, O AOptionsChangement,
    std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
    TIntervalDatetimeDynArray &ADatesAjoutees) {
    TCadre cadre(OuvrirTransaction(), *BaseViVur());
    const bool partiel = AOptionsChangement.Contient(OCRE_AccepterAjoutPartielDansLaClasse);
    for (const TypeIntervalDateTime &i : ATableauIntervalles) {
        ADatesAjoutees.clear();
        // With three intervals and the second refused, partial mode keeps the first and the third.
        // Without it the exception leaves before Valider, and the first is undone as well.
        try {
            AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
                ANumeroEleve, ANumeroClasse, AGenreRessources, ATableauRessources, i.DateDebut,
                i.DateFin, AOptionsChangement, ATableauRessourcesNonGAEVAConserver, ADatesAjoutees);
        } catch (const std::exception &) {
            // The interval's own level is already rolled back.
            if (!partiel) throw;
        }
    }
    cadre.Valider();
}
