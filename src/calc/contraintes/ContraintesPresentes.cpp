/*
 * Reduces the base to a compact summary of the constraint kinds in use, then turns that summary
 * into the set of diagnostics that go with them. The search only sets bits and adds kinds, so one
 * teacher, class or rule is enough to switch a kind on, and the order of the visits does not
 * matter. The second function reads nothing but the summary. Bit numbers are literals on both
 * sides, so a change to one function must be matched in the other.
 */
#include "calc/contraintes/ContraintesPresentes.h"

#include "calc/contraintes/ContrainteCours.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesRessources.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresSite.h"
#include "school/professeurs/Professeur.h"

namespace {

// The shift is done in unsigned int and then narrowed to the 16-bit field, so a bit number must
// stay within 0 to 15.
constexpr uint16_t Bit(int32_t ABit) { return uint16_t(1u << ABit); }

// Days and hours must both be set for the same end of the day: 2 days with 0 hours at the start,
// and 0 days with 1 hour at the end, give false.
bool JoursEcourtes(const TypeContraintesRessource &C) {
    return (C.JoursEcourtesAuPlusTotGarantis > 0 && C.NombreHeuresEcourteesAuPlusTot > 0) ||
           (C.JoursEcourtesAuPlusTardGarantis > 0 && C.NombreHeuresEcourteesAuPlusTard > 0);
}

// A maximum of 8 counts as no limit here, so 7, or even 0, makes the result true.
bool DemiJourneesTravaillees(const TypeContraintesRessource &C) {
    return C.TravailEnDemiJournee || C.MaxMatinsTravailles != 8 || C.MaxApresMidisTravailles != 8;
}

} // namespace

TypeContraintesPresentes ChercherContraintesPresentes(TBaseViVur &ABase) {
    TypeContraintesPresentes r;
    const uint32_t matiereVide = ABase.XiMatiere->NumeroMatiereVide();
    const TXiContrainteMatiereClasse &regles = *ABase.XiContrainteMatiereClasse;
    for (const uint32_t n : regles.TousLesNumeros()) {
        const TypeContrainteMatiereClasse *c = regles.Get(n);
        // Rules without a class are left out, and so are the kinds that the enumeration orders
        // after Rien; adding a kind there would hide it from the summary.
        if (!c || c->NumeroClasse == 0 || c->Incompatibilite > Rien) continue;
        // When matiereVide is 0 the comparison is dropped, so a rule with a subject number of 0 is
        // not skipped by accident.
        if (matiereVide && (c->NumeroMatiere1 == matiereVide || c->NumeroMatiere2 == matiereVide))
            continue;
        r.IncompatibilitesPresentes.Inclure(c->Incompatibilite);
    }
    const TRequetesContraintes &contraintes = *ABase.RequetesContraintes;
    for (const uint32_t p : ABase.XiProfesseur->TousLesNumeros()) {
        if (!ABase.XiProfesseur->EstProfesseurReel(p)) continue;
        const TypeContraintesRessource c =
            contraintes.ContraintesDeRessource(TypeGenreRessource::Professeur, p);
        if (c.MaxHeuresParJour != 0) r.ContraintesRessources |= Bit(0);
        if (c.MaxHeuresMatin > 0 || c.MaxHeuresApresMidi > 0) r.ContraintesRessources |= Bit(1);
        if (c.JoursLibresGarantis != 0) r.ContraintesRessources |= Bit(2);
        if (c.DemiJoursLibresGarantis != 0) r.ContraintesRessources |= Bit(3);
        if (DemiJourneesTravaillees(c)) r.ContraintesRessources |= Bit(4);
        if (JoursEcourtes(c)) r.ContraintesRessources |= Bit(5);
    }
    const uint32_t classeVide = ABase.XiClasse->NumeroClasseVide();
    for (const uint32_t k : ABase.XiClasse->TousLesNumeros()) {
        if (k == classeVide) continue;
        const TypeContraintesRessource c =
            contraintes.ContraintesDeRessource(TypeGenreRessource::Classe, k);
        if (c.MaxHeuresParJour != 0) r.ContraintesRessources |= Bit(6);
        if (c.MaxHeuresMatin > 0 || c.MaxHeuresApresMidi > 0) r.ContraintesRessources |= Bit(7);
        if (DemiJourneesTravaillees(c)) r.ContraintesRessources |= Bit(8);
        // Bit 11 and not 9, because 9 and 10 are taken by the weight limits below.
        if (JoursEcourtes(c)) r.ContraintesRessources |= Bit(11);
    }
    TParametresCalculateur &calcul = *ABase.ParametresCalculateur;
    if (calcul.GetInfosPoidsLimiteJournee() > 0) r.ContraintesRessources |= Bit(9);
    if (calcul.GetInfosPoidsLimiteMatin() > 0 || calcul.GetInfosPoidsLimiteApMidi() >= 1)
        r.ContraintesRessources |= Bit(10);
    if (ABase.ParametresGrille->GetActivationDemiPension()) r.OptionsPresentes |= 1;
    if (ABase.ParametresSite->EstActif()) r.OptionsPresentes |= 2;
    return r;
}

TypeDiagnostics DiagnosticsDesContraintesPresentes(const TypeContraintesPresentes &AContraintes) {
    TypeDiagnostics r;
    // True as soon as one listed bit is set, which lets a teacher's limit and a class's limit
    // share a diagnostic.
    const auto a = [&](std::initializer_list<int32_t> ABits) {
        for (const int32_t b : ABits)
            if (AContraintes.ContraintesRessources & Bit(b)) return true;
        return false;
    };
    const TypeIncompatibilitesMatiereClasse &i = AContraintes.IncompatibilitesPresentes;
    // Tests for at least one kind in common, whereas i.Contient further down asks for one precise
    // kind.
    const auto contient = [&](TypeIncompatibilitesMatiereClasse AGenres) {
        return !(i * AGenres).EstVide();
    };
    // Day and half-day limits are not told apart: a teacher's daily maximum alone (value 1) brings
    // in the diagnostics of both. With a class's shortened days as well, the value is 1 + 2048 =
    // 2049 and DiagJoursEcourtesGarantis joins them.
    if (a({0, 1, 6, 7}))
        r = r + DiagnosticsDesIntervalles({{DiagMaximumHoraireRessourceJourneeAB,
                                            DiagMaximumHoraireRessourceMatinOuSoirQ}});
    if (a({2, 3})) r.Inclure(DiagPlageHoraireGarantie);
    if (a({4, 8})) r.Inclure(DiagDemiJourneeTravaillee);
    if (a({5, 11})) r.Inclure(DiagJoursEcourtesGarantis);
    if (a({9, 10}))
        r = r + TypeDiagnostics{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir};
    if (contient(IncompatibilitesDeDistance))
        r = r + TypeDiagnostics{
                    DiagMatieresIncompatiblesJournee,   DiagMatieresIncompatiblesMatin,
                    DiagMatieresIncompatiblesSoir,      DiagMatieresIncompatiblesMatinOuSoir,
                    DiagMatieresIncompatiblesDeuxJours, DiagMatieresEcartDj};
    if (contient(IncompatibilitesMaxHeures))
        r = r + DiagnosticsDesIntervalles(
                    {{DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ}});
    if (i.Contient(SuccessionInterdite)) r.Inclure(DiagSuccessionMatiere);
    if (i.Contient(OrdreHebdo)) r.Inclure(DiagOrdreHebdo);
    if (i.Contient(SuccessionImposee))
        r = r + TypeDiagnostics{DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee};
    if (AContraintes.OptionsPresentes & 1)
        r = r + TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
                                DiagDemiPensionPasDeServiceSeul};
    if (AContraintes.OptionsPresentes & 2)
        r = r + TypeDiagnostics{DiagSitesIncompatiblesHeureTransition,
                                DiagSitesIncompatiblesDureeTrajet,
                                DiagSitesIncompatiblesNbTransitionsJour,
                                DiagSitesIncompatiblesNbTransitionsHebdo};
    return r;
}
