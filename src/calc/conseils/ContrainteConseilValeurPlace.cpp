/*
 * Measures, for a candidate start place, how many free start places follow one another on either
 * side of it for one teacher or staff member. ContribuerCousinageFixe marks in PlacesOccupees the
 * starts that would overlap an occupation, and CalculerValeur walks outwards from the candidate
 * over those marks. The marks must therefore be complete before a value is computed.
 */
#include "calc/conseils/ContrainteConseilValeurPlace.h"

#include "calc/conseils/DiagnosticPlaceConseil.h"

namespace EvaluationConseils {

TContrainteConseilValeurPlace::TContrainteConseilValeurPlace(TContexteEval &AContexte,
                                                             TRessourceEvaluee *ARessource)
    : TContrainteCousins(AContexte, ARessource, true),
      PlacesOccupees(size_t(AContexte.Grille.NbCases()), false) {}

void TContrainteConseilValeurPlace::ContribuerCousinageFixe(const TCousinage &ACousinage) {
    const TypeGrille f = FenetreSuperposition(Contexte->Grille, ACousinage.CoordCousin,
                                              ACousinage.DureeCousin, int32_t(Contexte->Duree));
    if (f.EstVide()) return;
    TypeCoordGrille p = f.CoordDebut;
    do PlacesOccupees[size_t(Contexte->Grille._Lineariser(p))] = true;
    while (CoordSuivante(f, p));
}

bool TContrainteConseilValeurPlace::Libre(const TypeCoordGrille &ACoord) const {
    // A negative rank counts as not free: this ends both walks of CalculerValeur at the edges of
    // the day.
    const int32_t i = Contexte->Grille._Lineariser(ACoord);
    return i >= 0 && !PlacesOccupees[size_t(i)];
}

void TContrainteConseilValeurPlace::CalculerValeur(const TypeCoordGrille &ACoord,
                                                   TValeurPlace &AValeur) {
    const TypeGrille &g = Contexte->Grille;
    // With starts 0 to 9 in the day, 3 occupied and the candidate at 6, avant is 2 (5 and 4),
    // apres is 3 (7 to 9) and fin is true, since 6 + 3 reaches 9.
    uint32_t avant = 0, apres = 0;
    while (Libre({ACoord.Jour, ACoord.Horaire - int32_t(avant) - 1})) ++avant;
    while (Libre({ACoord.Jour, ACoord.Horaire + int32_t(apres) + 1})) ++apres;
    // The run after stopped at the grid's edge rather than at an occupation.
    const bool fin = ACoord.Horaire + int32_t(apres) >= g.CoordFin().Horaire;
    static_cast<TValeurPlaceConseil &>(AValeur).AjouterTrous(avant, apres, fin);
}

void TMetaContrainteConseilValeurPlace::GenererContraintes(TListeContraintes &AContraintes,
                                                           TContexteEval &AContexte) {
    for (TRessourceEvaluee *r : AContexte.RessourcesEvaluees()) {
        const TypeGenreRessourceEx g = static_cast<TRessourceEvalueeConseil *>(r)->GenreEx();
        if (g != ProfesseurEx && g != PersonnelEx) continue;
        auto c = std::make_unique<TContrainteConseilValeurPlace>(AContexte, r);
        c->Declarer();
        AContraintes.push_back(std::move(c));
    }
}

} // namespace EvaluationConseils
