/*
 * Finds which kinds of rows still refer to a country by pairing each usage bit with a deferred
 * search, then running the searches the caller's mask asks for.
 */
#include "school/requetes/RequetesPays.h"

#include "school/classes/Eleve.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"

#include <functional>
#include <utility>

uint8_t TRequetesPays::UtilisationsDuPays(uint32_t APays, uint8_t AUtilisations) const {
    const std::pair<uint8_t, std::function<bool()>> recherches[] = {
        {UtilisationPaysNaissanceEleve,
         [&] { return !FEleves.ElevesDePaysNaissance(APays).isEmpty(); }},
        {UtilisationPaysAdresseEleve, [&] { return !FEleves.ElevesDePays(APays).isEmpty(); }},
        {UtilisationPaysNaissanceEleveGEP,
         [&] { return !FElevesGEP.ElevesGEPDePaysNaissance(APays).isEmpty(); }},
        {UtilisationPaysAdresseResponsable,
         [&] { return FResponsables.ResponsablesDePays(APays).Count() > 0; }},
        {UtilisationPaysAdresseProfesseur,
         [&] { return !FProfesseurs.ProfesseursDePays(APays).IsEmpty(); }},
    };
    uint8_t r = 0;
    // The mask is tested before the call, so an unasked search costs nothing. A mask of 6, with
    // pupils living in the country but none born there, gives 4.
    for (const auto &[drapeau, recherche] : recherches)
        if ((AUtilisations & drapeau) && recherche()) r |= drapeau;
    return r;
}
