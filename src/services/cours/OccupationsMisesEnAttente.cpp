/*
 * Walks from resources to courses to places of the day, without changing the base. Relations over
 * the domain yield course numbers, and those courses are then filtered by state and spread over
 * the day's counters. The result has one counter per place of a day, whatever day of the cycle a
 * course waits on.
 */
#include "services/cours/OccupationsMisesEnAttente.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

QList<int32_t> OccupationsMisesEnAttenteParPlace(const TBaseViVur &ABase, TypeDomaine ADomaine,
                                                 const TypeEnsemblesRessources &ARessources) {
    const uint32_t parJour = ABase.ParametresGrille->GetPlacesParJour();
    QList<int32_t> r(qsizetype(parJour), 0);
    // Leaving here also protects the modulo below from a division by zero.
    if (parJour == 0) return r;
    using G = TypeGenreRessource;
    const TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    const TXiPartieDeClasse &parties = *ABase.XiPartieDeClasse;
    // Gathering numbers in a set lets a course reached through several resources, or through a
    // class and its part, count once.
    TypeEnsembleCardinal cours;
    const auto ajouter = [&](G AGenre, uint32_t ARessource) {
        for (uint32_t n : relations.RelationsDeRessourceSurDomaine(AGenre, ARessource, ADomaine))
            cours.Add(relations.GetExistant(n).NumeroCours);
    };
    for (const G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle,
                          G::Personnel, G::Materiel})
        for (uint32_t ressource : ARessources[genre].Items()) {
            ajouter(genre, ressource);
            if (genre == G::Classe)
                for (uint32_t p : parties.PartiesDeLaClasse(ressource))
                    ajouter(G::PartieDivision, p);
            if (genre == G::PartieDivision)
                if (const uint32_t classe = parties.GetNumeroClasse(ressource))
                    ajouter(G::Classe, classe);
        }
    const TXiCours &table = *ABase.XiCours;
    for (uint32_t c : cours.Items()) {
        if (!table.Existe(c)) continue;
        const TypeCours &k = table.GetExistant(c);
        const TypeEtatCours etat = table.GetEtat(c);
        if (etat != EnEchec && etat != APoser) continue;
        uint32_t place = k.PlaceMiseEnAttente;
        // A child's Place is an offset from its father's: father on hold at 20 and child Place 2
        // give 22.
        if (k.Parente == CoursFils) {
            place = table.GetPlaceMiseEnAttente(k.NumeroCoursPere);
            if (place != TXiCours::PlaceAucune) place += k.Place;
        }
        if (place == TXiCours::PlaceAucune) continue;
        // With 10 places a day, place 27 and length 5 give 7 to 10, so counters 7, 8 and 9 rise.
        const uint32_t debut = place % parJour;
        const uint32_t fin = std::min(debut + k.Duree, parJour);
        for (uint32_t p = debut; p < fin; ++p) ++r[qsizetype(p)];
    }
    return r;
}
