/*
 * Evaluates where one meeting can stand on a one-day grid of minutes by running levels of
 * constraints over a table of values. The factory builds the set around a context for that grid
 * and registers the constraints level by level. Each application first loads the meeting, its
 * session, the duration and the callback into fields that the constraints read through the
 * accessors, then fills the shared context. The levels then run in a fixed order: the meeting's
 * own rules, those of its teacher, those of each guardian, and a final validation. The person
 * under evaluation travels in the context, so it must be set before his levels run.
 */
#include "calc/rencontres/JeuDeContraintesRencontres.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/ContraintesRencontre.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/agenda/RelationRencontreResponsable.h"
#include "school/base/BaseViVur.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

TypeInfoGrilleCalcul InfoGrilleRencontres() {
    TypeInfoGrilleCalcul g;
    g.SequencesParJour = 24;
    g.PlacesParSequence = 60;
    g.PlacesParJour = PlacesGrilleRencontres;
    g.PlacesParJourMoins1 = PlacesGrilleRencontres - 1;
    g.JoursOuvresParCycle = 1;
    g.JoursOuvresParCycleMoins1 = 0;
    g.PlacesParCycle = PlacesGrilleRencontres;
    g.PlacesParCycleMoins1 = PlacesGrilleRencontres - 1;
    // The 1440 places fill 45 words of 32 bits exactly, so the last place, 1439, falls in word
    // 1439 / 32 = 44. These two figures must follow any change to PlacesGrilleRencontres.
    g.BitsetsParCycleMoins1 = 44;
    g.BitsetsParCycle = 45;
    return g;
}

TCardinalDynArray
TJeuDeContraintesRencontres::CousinsPlaces(const TCardinalDynArray &ARencontres) const {
    const TXiRencontre &rencontres = *FBaseViVur.XiRencontre;
    TCardinalDynArray r;
    for (uint32_t n : ARencontres) {
        // Left in, a meeting that is already placed would be held against its own position.
        if (n == FNumeroRencontre) continue;
        const TypeRencontre *c = rencontres.Get(n);
        // The session test is needed even after a query limited to the session, because the
        // guardians' lists come in without that limit.
        if (c && c->NumeroSessionRencontre == FSession.Ident &&
            (c->Etat == Impose || c->Etat == Pose))
            r.append(n);
    }
    std::sort(r.begin(), r.end());
    return r;
}

void TJeuDeContraintesRencontres::AppliquerContraintesRencontreNumero(
    uint32_t ARencontre, uint32_t ADuree, const TRappelGene &ARappel, TDiagnostics *ADiagnostics,
    const TypeDiagnostics &AFiltre, TValeursPlaces &AValeurs) {
    FRencontre = FBaseViVur.XiRencontre->GetExistant(ARencontre);
    FNumeroRencontre = ARencontre;
    // The session number comes from the row just loaded, and CousinsPlaces later filters on
    // FSession.Ident and FNumeroRencontre, so these fields must be filled before any level runs.
    FSession = FBaseViVur.XiSessionRencontre->GetExistant(FRencontre.NumeroSessionRencontre);
    FDuree = ADuree;
    // An empty function becomes a null pointer, so a constraint has only the pointer to test. The
    // address is that of the caller's object, which must live until the end of the call.
    FRappel = ARappel ? &ARappel : nullptr;
    // The callback and the records are the caller's for this application only.
    struct TOubli {
        const TRappelGene *&Rappel;
        // The destructor also runs when a constraint raises, so the pointer cannot outlast the
        // call.
        ~TOubli() { Rappel = nullptr; }
    } oubli{FRappel};

    TContexteContraintes &c = *Contexte();
    // The options are rebuilt from scratch, so that nothing from the previous application on this
    // context carries over.
    c.OptionsEvaluation = TypeOptionsEvaluation{oeAvecMeilleurePlace};
    if (ADiagnostics) c.OptionsEvaluation.Inclure(oeAvecDiagnostic);
    if (ARappel) c.OptionsEvaluation.Inclure(oeAvecPlacesGenantesForcees);
    c.CoursAEvaluer = TypeCoursAEvaluer{ARencontre, ADuree, FRencontre.NonUrgence, 0};
    // No person is under evaluation yet: the first two levels run with resource number 0.
    c.RessourceAEvaluer = {TypeGenreRessource::Salle, 0};
    c.SetDiagnosticsInactifs(AFiltre + DiagnosticsAEliminer());
    const TypeDomaine domaine = TypeDomaine::FromArray({1});
    AValeurs.Initialiser(&c, ADiagnostics, nullptr, domaine, false);

    const bool tracer = EstTracable(tcEvaluationContraintes);
    if (tracer) {
        TracerLigneFormatee(u"APPLICATION CONTRAINTES rencontre %u"_s, ARencontre);
        EcrireLigneTrace(u"   Contraintes d'initialisation et de cours"_s);
    }
    AppliquerDirectes(ncContrainteDInitialisation, AValeurs, domaine);
    AppliquerDirectes(ncContrainteDeCours, AValeurs, domaine);

    // From here the context names the teacher, and the resource and cousin levels below apply to
    // him until the loop puts a guardian in his place.
    c.RessourceAEvaluer = {TypeGenreRessource::Professeur, FRencontre.NumeroProfesseur};
    const TCardinalDynArray prof =
        CousinsPlaces(FBaseViVur.XiRencontre->RencontresDeProfesseurDansSession(
            FRencontre.NumeroProfesseur, FSession.Ident));
    AppliquerDirectes(ncContrainteDeRessource, AValeurs, domaine);
    AppliquerSurCousinsDuNiveau(ncContrainteDeCousin, AValeurs, domaine, prof);

    const TXiRelationRencontreResponsable &liens = *FBaseViVur.XiRelationRencontreResponsable;
    for (uint32_t l : liens.RelationsDeRencontre(ARencontre)) {
        const uint32_t responsable = liens.GetExistant(l).NumeroResponsable;
        if (tracer)
            TracerLigneFormatee(
                u"   Contraintes pour responsable %s (%u)"_s,
                StrNomRessource(FBaseViVur, TypeGenreRessource::Responsable, responsable),
                responsable);
        c.RessourceAEvaluer = {TypeGenreRessource::Responsable, responsable};
        AppliquerDirectes(ncContrainteDeRessource, AValeurs, domaine);
        // RencontresDeResponsable takes no session, so CousinsPlaces does the narrowing to the
        // current one.
        AppliquerSurCousinsDuNiveau(ncContrainteDeCousin, AValeurs, domaine,
                                    CousinsPlaces(liens.RencontresDeResponsable(responsable)));
    }
    // Validation comes after the last guardian, so that it covers what every level has put into
    // the values.
    AValeurs.ValiderSurContexte();
    if (tracer)
        EcrireLigneTrace(u"FIN APPLICATION CONTRAINTES rencontre "_s + QString::number(ARencontre));
}

std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseViVur &ABase) {
    auto jeu = std::make_unique<TJeuDeContraintesRencontres>(
        ABase, std::make_unique<TContexteContraintes>(InfoGrilleRencontres()), TypeDiagnostics());
    // A braced list would copy its elements, which unique_ptr forbids. The fold moves them one by
    // one into the vector and keeps the order of the arguments.
    const auto liste = [](auto... AContraintes) {
        std::vector<std::unique_ptr<TContrainte>> l;
        (l.push_back(std::move(AContraintes)), ...);
        return l;
    };
    jeu->AjouterContraintes(
        ncContrainteDeCours,
        liste(std::make_unique<TContrainteHorsGrille>(ABase),
              std::make_unique<TContrainteChevauchementHeures>(ABase),
              std::make_unique<TContrainteIndisponibilitesSessionRencontre>(ABase)));
    jeu->AjouterContraintes(
        ncContrainteDeRessource,
        liste(std::make_unique<TContrainteIndisponibilitesRessourceRencontre>(ABase)));
    // This level runs once for the teacher and once per guardian link, each time with that
    // person's own list of cousins.
    jeu->AjouterContraintes(
        ncContrainteDeCousin,
        liste(std::make_unique<TContrainteNonSimultaneiteRessourceRencontre>(ABase),
              std::make_unique<TContrainteSuccessionRencontre>(ABase),
              std::make_unique<TContrainteQualiteRessourceRencontre>(ABase)));
    return jeu;
}
