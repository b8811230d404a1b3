/*
 * Creates the table object for the breaks and attaches to it the manager that provides the two
 * initial ones. The manager works out a place for each from the grid's half-board period, looks
 * the break up by origin, and creates it only if it is missing.
 */
#include "stored/horaires/NetRecreation.h"

#include "school/parametres/ParametresGrille.h"

#include "data/net/NetBase.h"

#include <utility>

// With AVerificationSeule true nothing is created, but breaks that already exist are still
// registered as initial.
void TGestionnaireArticlesInitiauxRecreation::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiRecreation || !b->ParametresGrille) return;
    TXiRecreation &recreations = *b->XiRecreation;
    const uint32_t debut = b->ParametresGrille->GetDebutDemiPension();
    const uint32_t fin = b->ParametresGrille->GetFinDemiPension();
    const uint32_t places = b->ParametresGrille->GetPlacesParJour();
    // Unsigned, as the grid's places are: a half-board period past the day's end wraps.
    const std::pair<TypeOrigineCreationRecre, uint32_t> initiales[] = {
        {OCR_Matin, debut / 2}, {OCR_ApresMidi, fin + (places - fin) / 2}};
    // With half-board from place 8 to 12 in a day of 20 places, the morning break gets 8 / 2 = 4
    // and the afternoon one 12 + (20 - 12) / 2 = 16.
    for (const auto &paire : initiales) {
        const auto &origine = paire.first;
        const auto &place = paire.second;
        // 0 means that no break has this origin. A break found here keeps its own label and place.
        uint32_t numero = recreations.NumeroDOrigine(origine);
        if (!numero && !AVerificationSeule)
            numero = Essayer([&] {
                // The row operation of the break service's creation (IServiceRecreation.Creer).
                TypeRecreation r = recreations.Defaut();
                r.Libelle = LibelleRecreationInitiale(origine);
                r.Place = place;
                r.Active = false;
                // The next call finds the break by this origin; without it, another one would be
                // created each time.
                r.OrigineCreation = origine;
                return recreations.Creer(r);
            });
        // Still 0 when the break is missing and only a check was asked for, so there is nothing to
        // register.
        if (numero) recreations.AjouterRecreationInitiale(numero);
    }
}

TNetXi *TInstanciateurRecreation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetRecreation>(), TXiRecreation::ClassType(),
                                      QStringLiteral("RECREATION"), TypeVersion{24, 0, 0, 0},
                                      ATaille, AOption, false);
    // Comes after the creation because it needs the table object; the manager is given the same
    // stored name.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiRecreation::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxRecreation>(
                                             ABase.BaseXi(), QStringLiteral("RECREATION")));
    return net;
}
