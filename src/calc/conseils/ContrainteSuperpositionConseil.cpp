/*
 * Detects the starts at which a council would overlap another occupation of one of its resources.
 * ContribuerCousinageFixe computes the symptoms of an occupation once, stores them in FSymptomes
 * and references their rank on every start of the overlap window. CalculerDiagnostic reads them
 * back by that rank, while CalculerValeur only counts the occupations met. The council subclass
 * supplies the symptoms and says which overlaps are direct obstacles.
 */
#include "calc/conseils/ContrainteSuperpositionConseil.h"

#include "calc/conseils/ContexteConseil.h"
#include "calc/conseils/DiagnosticPlaceConseil.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/requetes/RequetesCoursGenantsConseil.h"

#include <algorithm>
#include <iterator>

namespace EvaluationConseils {

// --- TContrainteSuperposition ---

void TContrainteSuperposition::ContribuerCousinageFixe(const TCousinage &ACousinage) {
    const TypeGrille f = FenetreSuperposition(Contexte->Grille, ACousinage.CoordCousin,
                                              ACousinage.DureeCousin, int32_t(Contexte->Duree));
    // Leaving before the list is added means that an occupation out of reach of the grid takes no
    // rank in FSymptomes.
    if (f.EstVide()) return;
    const TypeSymptomes symptomes = SymptomesCousinage(ACousinage);
    TSymptomesCousinage &liste = FSymptomes.emplace_back();
    // From the top: the council symptoms are the highest values, and the walk stops at the
    // last member found.
    TypeSymptomes reste = symptomes;
    for (int32_t n = KNombreSymptomes - 1; n >= 0 && !reste.EstVide(); --n)
        if (reste.Contient(TypeSymptome(n))) {
            // Excluded even when the list is full, so that the walk can still end early. Since it
            // goes down from the highest value, the symptoms dropped for lack of room are the
            // lowest ones.
            reste.Exclure(TypeSymptome(n));
            if (liste.Nombre < std::size(liste.Valeurs))
                liste.Valeurs[liste.Nombre++] = TypeSymptome(n);
        }
    // Puts the symptoms back in ascending order, the order in which CalculerDiagnostic adds them.
    std::reverse(liste.Valeurs, liste.Valeurs + liste.Nombre);
    const uint32_t rang = uint32_t(FSymptomes.size() - 1);
    const bool direct = EstGenantDirect(ACousinage);
    TypeCoordGrille p = f.CoordDebut;
    do {
        if (direct)
            Contexte->AjouterGenantDirect(p, ACousinage.NumeroCousin(Contexte->Numero),
                                          ACousinage.GetDomaineCousinage(p.Jour));
        // All the starts of the window share the one list through its rank, so FSymptomes must
        // keep its order as long as the references are in use.
        ReferencerCousinage(p, ACousinage, rang);
    } while (CoordSuivante(f, p));
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                                  TDiagnosticPlace &ADiag) {
    for (const TInfoPlace *i = Infos->GetInfo(ACoord); i && !ADiag.Complet();
         i = i->FInfoSuivante) {
        if (i->Domaine.EstDisjoint(ADiag.DomaineDiag())) continue;
        const TCousinage &k = *i->Cousinage;
        // The symptoms are added for the same-day weeks, so a cousinage that has none is passed
        // over.
        if (k.DomaineCousinageMemeJour.EstVide()) continue;
        const TSymptomesCousinage &l = FSymptomes[i->Reference];
        for (uint8_t n = 0; n < l.Nombre; ++n) ADiag.AjouterCousinageMemeJour(l.Valeurs[n], k);
    }
}

// --- TContrainteSuperpositionConseil ---

bool TContrainteSuperpositionConseil::EstGenantDirect(const TCousinage &ACousinage) const {
    const auto &k = static_cast<const TCousinageConseil &>(ACousinage);
    // The overlap is a direct obstacle only if the resource is mandatory on both sides, in this
    // council and in the other occupation.
    return k.RessourceEvalueeConseil()->EstObligatoire() && k.EstCousineObligatoire;
}

TypeSymptomes
TContrainteSuperpositionConseil::SymptomesCousinage(const TCousinage &ACousinage) const {
    const auto &k = static_cast<const TCousinageConseil &>(ACousinage);
    const auto &contexte = ContexteConseilDe(*Contexte);
    const bool evalueeObligatoire = k.RessourceEvalueeConseil()->EstObligatoire();
    const uint32_t c = k.NumeroCousin(Contexte->Numero);
    // The symptoms add up rather than exclude one another. A locked council whose resource is
    // mandatory on both sides gives four: occupied, mandatory for the evaluated, mandatory for the
    // cousin, and locked. An ordinary course gives one, or two when it has priority and the
    // evaluated resource is mandatory.
    TypeSymptomes r;
    if (!k.EstCoursGenant) {
        r.Inclure(TypeSymptome::DiagConseilOccupe);
        if (evalueeObligatoire) r.Inclure(TypeSymptome::DiagConseilOccupeObligatoire_Evaluee);
        if (k.EstCousineObligatoire) r.Inclure(TypeSymptome::DiagConseilOccupeObligatoire_Cousine);
        const TypeCours *x = contexte.BaseXi().XiCours->Get(c);
        // A course row that is not found only loses the locked symptom; the others stay.
        if (c && x && x->Etat == Impose) r.Inclure(TypeSymptome::DiagConseilOccupeVerrouille);
    } else if (c) {
        if (contexte.BaseXi().RequetesCoursGenantsConseil->PrioriteCoursGenant(
                c, contexte.Session()) == pcgObligatoire) {
            r.Inclure(TypeSymptome::DiagConseilCoursGenantPrioritaire);
            if (evalueeObligatoire)
                r.Inclure(TypeSymptome::DiagConseilObligatoireCoursGenantPrioritaire);
        } else
            r.Inclure(TypeSymptome::DiagConseilCoursGenant);
    }
    return r;
}

void TContrainteSuperpositionConseil::CalculerValeur(const TypeCoordGrille &ACoord,
                                                     TValeurPlace &AValeur) {
    auto &v = static_cast<TValeurPlaceConseil &>(AValeur);
    for (const TInfoPlace *i = Infos->GetInfo(ACoord); i; i = i->FInfoSuivante) {
        // Each referenced occupation counts for one, whatever its weeks or symptoms, and councils
        // are totalled apart from ordinary courses.
        if (static_cast<const TCousinageConseil *>(i->Cousinage)->EstCoursGenant)
            v.CumulerCours(1);
        else
            v.CumulerConseils(1);
    }
}

void TMetaContrainteSuperpositionConseil::GenererContraintes(TListeContraintes &AContraintes,
                                                             TContexteEval &AContexte) {
    for (TRessourceEvaluee *r : AContexte.RessourcesEvaluees()) {
        // Resources of another category get no constraint here, so their occupations add neither
        // symptoms nor counts.
        if (r->GetCategorie() != cParSuperposition) continue;
        auto c = std::make_unique<TContrainteSuperpositionConseil>(AContexte, r);
        c->Declarer();
        AContraintes.push_back(std::move(c));
    }
}

} // namespace EvaluationConseils
